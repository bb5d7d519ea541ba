/*
 * Gives the label the whole text at once and then raises its count of visible characters, so
 * typing never changes the layout.
 */
#include "ui/widgets/TextTypewriter.h"

#include "engine/text/RichText.h"

REGISTER_COMPONENT(TextTypewriter);

void TextTypewriter::Describe(Schema<TextTypewriter>& schema) { FIELDS(Speed); }

void TextTypewriter::Play(const std::string& data, float delay) {
  Txt()->Text = Data = data;
  Txt()->VisibleCharacters = Index = 0;
  Length = RichText::Length(data);
  TypingAmount = 0;
  NextTyping = Clock::PreciseRealNow();
  DelayTyping = NextTyping + delay;
}

void TextTypewriter::EachFrame() {
  if (!IsTyping() || Clock::PreciseRealNow() <= DelayTyping || Clock::PreciseRealNow() < NextTyping) return;
  // Counted from now, so a frame shows one character at most, however high Speed is.
  NextTyping = Clock::PreciseRealNow() + 1 / Speed;
  if (++Index >= Length) return ForceDone();
  Txt()->VisibleCharacters = Index;
  TypingAmount = static_cast<float>(Index) / static_cast<float>(Length);
}

void TextTypewriter::ForceDone() {
  // Set before the callback, which may call Play to start the next text.
  TypingAmount = 1;
  Txt()->Text = Data;
  Txt()->VisibleCharacters = -1;
  CallEndTyping();
}
