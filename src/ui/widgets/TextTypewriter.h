#pragma once

#include "engine/gui/GuiLabel.h"

// Reveals a text on its node's label a character at a time, on real time. Colour tags take no time, and the
// characters appear where the whole text puts them.
class TextTypewriter : public Component {
 public:
  static void Describe(Schema<TextTypewriter>& schema);

  // `callEnd` runs whenever a text is complete.
  void Init(Callback<> callEnd) { CallEndTyping = std::move(callEnd); }
  void Play(const std::string& data, float delay = 0);
  void ForceDone();
  void ResetText() { Txt()->Text.clear(); }
  bool IsTyping() const { return TypingAmount < 1; }
  void EachFrame() override;

  float Speed = 1;  // Characters a second.
  float TypingAmount = 1;

 private:
  Ref<GuiLabel> Txt() const { return GetNode().Get<GuiLabel>(); }

  std::string Data;
  int Index = 0, Length = 0;
  double NextTyping = 0;
  double DelayTyping = 0;  // Real time before which nothing is typed.
  Callback<> CallEndTyping;
};
