/*
 * Cuts a text into pages of at most maxLine wrapped lines and types them into a label one by one.
 * Load comes first; PlayPage takes a page off the front, so HasMore must be true before each call
 * and then tells of the pages after it.
 */
#include "windows/story/PagedText.h"

#include "data/Enums.h"
#include "foundation/Extension.Gui.h"
#include "presentation/FontManager.h"

void PagedText::Load(Ref<GuiLabel> label, const std::string& text, int maxLine) {
  TypeWritter.Kill();
  Pages.clear();
  Contents = label;
  label->Font = FontManager::CurFont();
  label->LineSpacing = label->Font == FontManager::Inst()->GetFont(eLanguage::KOR) ? 1.7f : 1.2f;
  label->Wrap = true;
  for (const std::string& paragraph : Strings::Split(text, '\n')) {
    label->Text = paragraph;
    // The line number restarts with each paragraph: with maxLine 3, seven lines make pages of 3, 3
    // and 1.
    for (int number = 0; const std::string& line : Extension::GetLineStrings(label)) {
      number++ % maxLine == 0 ? Pages.push_back(line) : void(Pages.back() += "\n" + line);
    }
  }
  // Even a text without lines gets a page, so the first PlayPage has one to take.
  if (Pages.empty()) Pages.emplace_back();
  label->Wrap = false;
}

void PagedText::PlayPage(float secondsPerCharacter, Ease ease, Callback<> typed) {
  const std::string page = std::move(Pages.front());
  Pages.pop_front();
  // This belongs to the label's window, so it lives as long as the label does.
  const auto done = [this, typed] {
    LastClickTime = Clock::PreciseRealNow();
    typed();
  };
  TypeWritter = Tween::Reveal(Contents, page, secondsPerCharacter * static_cast<float>(Strings::Length(page)))
                    .With(ease)
                    .Unscaled()
                    .Then({Contents, done});
}

bool PagedText::TakeTap() {
  constexpr double LeastGap = 0.2;
  if (Clock::PreciseRealNow() - LastClickTime < LeastGap) return false;
  LastClickTime = Clock::PreciseRealNow();
  return true;
}
