#pragma once

#include "engine/anim/Tween.h"

// A long text typed into a label a page at a time, on real time. Every paragraph starts on a new page.
class PagedText {
 public:
  void Load(Ref<GuiLabel> label, const std::string& text, int maxLine);
  bool HasMore() const { return !Pages.empty(); }
  // `typed` runs when the page is whole.
  void PlayPage(float secondsPerCharacter, Ease ease, Callback<> typed);
  bool IsTyping() const { return TypeWritter.IsPlaying(); }
  void CompletePage() const { TypeWritter.Complete(); }
  // False for a tap that comes too soon after the last one, or after a page was finished, to be meant.
  bool TakeTap();

 private:
  Ref<GuiLabel> Contents;
  std::deque<std::string> Pages;
  Tween TypeWritter;
  double LastClickTime = 0;
};
