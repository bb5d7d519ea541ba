#include "ui/controls/UIFillButton.h"

void UIFillButton::Describe(Schema<UIFillButton>&) {}
void UIFillButton::TargetGraphic::Describe(Schema<TargetGraphic>&) {}
void UIFillButton::StartFill(float, ::Callback<>) { NotBuilt(); }
void UIFillButton::StartFill(float, float) { NotBuilt(); }
void UIFillButton::ResetFill() { NotBuilt(); }
void UIFillButton::SetFill(float) { NotBuilt(); }
void UIFillButton::SetAction(float, ::Callback<>) { NotBuilt(); }
void UIFillButton::EnableBtn(bool) { NotBuilt(); }
void UIFillButton::SetInteractable(bool) { NotBuilt(); }
void UIFillButton::SetAlpha(float) { NotBuilt(); }
void UIFillButton::WhenStarted() {}
void UIFillButton::EachFrame() {}

void UIControlFillButton::Describe(Schema<UIControlFillButton>&) {}
void UIControlFillButton::SetLabel(const std::string&) { NotBuilt(); }
void UIControlFillButton::SetCount(int, int) { NotBuilt(); }
void UIControlFillButton::SetFillCount(int, int) { NotBuilt(); }
void UIControlFillButton::UpdateTimer() {}
