#include "ui/UIPopupProgress.h"

void UIPopupProgress::Clear() { NotBuilt(); }

Ref<UIPopupProgress> UIPopupProgress::Play(const std::string&, Rgba, bool, float, Callback<>) {
  NotBuilt();
  return nullptr;
}
