/*
 * Runs a timed fill by counting UpdateTime up to Duration and drawing the part still to run on the
 * fill image. A Duration above zero is what marks a fill as running: the StartFill overloads set
 * it, the frame step advances towards it, and ResetFill clears it and restores the normal colours.
 * The derived button reads the same two values to write a countdown or a count on its labels.
 */
#include "ui/controls/UIFillButton.h"

#include "engine/gui/GuiButton.h"
#include "engine/gui/GuiImage.h"
#include "engine/gui/GuiLabel.h"

REGISTER_COMPONENT(UIFillButton);
REGISTER_COMPONENT(UIControlFillButton);

void UIFillButton::TargetGraphic::Describe(Schema<TargetGraphic>& schema) { FIELDS(Target, NormalColor, DisableColor); }

void UIFillButton::Describe(Schema<UIFillButton>& schema) {
  FIELDS(TargetGraphics, ImgIcon, ImgFill, ActiveFill, ActiveTimer, Btn);
}

void UIFillButton::WhenStarted() {
  if (!Btn) Btn = GetNode().Get<GuiButton>();
  if (ImgFill) ImgFill->GetNode().SetActive(IsFilling() || ActiveFill);
}

void UIFillButton::StartFill(float duration, ::Callback<> callback) {
  SetInteractable(false);
  if (ImgFill) {
    ImgFill->GetNode().SetActive(true);
    ImgFill->SetFillAmount(1);
  }
  Callback = std::move(callback);
  UpdateTime = 0;
  Duration = duration;
}

// With cur 3 and max 10 the image starts at 0.7 and 7 seconds remain.
void UIFillButton::StartFill(float cur, float max) {
  if (ImgFill) {
    ImgFill->GetNode().SetActive(true);
    // A zero or broken maximum ends the fill on the next frame rather than drawing NaN.
    ImgFill->SetFillAmount(max > 0 ? 1 - cur / max : 0);
  }
  Duration = max;
  UpdateTime = cur;
}

void UIFillButton::ResetFill() {
  // UpdateTime stays as it was, so RemainTime() is zero or below from here on and a countdown
  // label updated now goes blank.
  Duration = 0;
  SetInteractable(true);
  if (ImgFill) {
    ImgFill->GetNode().SetActive(ActiveFill);
    ImgFill->SetFillAmount(0);
  }
}

void UIFillButton::SetFill(float value) {
  if (ImgFill) ImgFill->SetFillAmount(1 - value);
}

void UIFillButton::SetAction(float duration, ::Callback<> callback) {
  ActionTime = duration;
  ActionCallback = std::move(callback);
}

void UIFillButton::EnableBtn(bool enabled) {
  // The world may switch input off before the button's first frame.
  if (!Btn) Btn = GetNode().Get<GuiButton>();
  if (Btn) Btn->Interactable = enabled;
  if (ImgFill) ImgFill->GetNode().SetActive(enabled && ActiveFill);
  SetInteractable(enabled);
}

void UIFillButton::SetInteractable(bool interactable) {
  for (const TargetGraphic& graphic : TargetGraphics) {
    if (graphic.Target) graphic.Target->Color = interactable ? graphic.NormalColor : graphic.DisableColor;
  }
}

void UIFillButton::SetAlpha(float a) {
  for (const Ref<GuiImage>& image : {ImgIcon, ImgFill}) {
    if (image) image->Color.a = a;
  }
}

void UIFillButton::EachFrame() {
  if (Duration <= 0) return;
  // Held at Duration, so a long frame cannot push the fill below 0 or the remaining time below
  // zero.
  UpdateTime = std::min(UpdateTime + Clock::Delta(), Duration);
  SetFill(UpdateTime / Duration);
  if (ActiveTimer) UpdateTimer();
  if (UpdateTime >= Duration) {
    // The reset comes before the callback; the other way round it would wipe out a fill that the
    // callback starts.
    ResetFill();
    // Copied first: the callback may start the next fill with another.
    const ::Callback<> done = Callback;
    done();
  }
  // Taken out of the member as it is called, so the action runs once and not on every later frame.
  if (ActionCallback && UpdateTime >= ActionTime) ActionCallback.Take()();
}

void UIControlFillButton::Describe(Schema<UIControlFillButton>& schema) {
  schema.Inherit<UIFillButton>();
  FIELDS(Label, TM_Label);
}

void UIControlFillButton::SetLabel(const std::string& label) {
  for (const Ref<GuiLabel>& text : {Label, TM_Label}) {
    if (text) text->Text = label;
  }
}

void UIControlFillButton::SetCount(int cur, int max) { SetLabel(Format("{0}/{1}", cur, max)); }

void UIControlFillButton::SetFillCount(int cur, int max) {
  SetFill(max > 0 ? static_cast<float>(cur) / static_cast<float>(max) : 0);
  SetCount(cur, max);
}

void UIControlFillButton::UpdateTimer() {
  // Rounded up, so 2.1 seconds left shows 3 and the text goes blank only when the time is used up.
  const int seconds = Math::CeilToInt(RemainTime());
  SetLabel(seconds > 0 ? std::to_string(seconds) : std::string());
}
