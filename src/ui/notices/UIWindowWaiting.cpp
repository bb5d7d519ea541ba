/*
 * Runs a gauge that fills over and over in real time until the window is closed, by its caller or
 * by its own timer. Show blanks the text and stops every routine, the timer included. SHOW
 * therefore opens the window first and sets the text and the closing time after.
 */
#include "ui/notices/UIWindowWaiting.h"

#include "engine/gui/GuiImage.h"
#include "engine/gui/GuiLabel.h"
#include "foundation/Util.Scene.h"

REGISTER_COMPONENT(UIWindowWaiting);

void UIWindowWaiting::Describe(Schema<UIWindowWaiting>& schema) {
  schema.Inherit<UIWindow>();
  FIELDS(Desc, Fill);
}

Ref<UIWindowWaiting> UIWindowWaiting::SHOW(const std::string& desc, float closeTime) {
  const auto window = UIWindowManager::Show<UIWindowWaiting>();
  window->SetDesc(desc);
  window->SetCloseTime(closeTime);
  return window;
}

void UIWindowWaiting::Show() {
  Desc->Text.clear();
  UIWindow::Show();
  // Without this, a Show on an open window would leave two RunGauge loops writing to Fill.
  StopAllRoutines();
  StartRoutine(RunGauge());
}

void UIWindowWaiting::SetDesc(const std::string& desc) {
  Desc->Text = desc;
  Util::SetActive(Desc, !desc.empty());
}

void UIWindowWaiting::SetCloseTime(float closeTime) {
  // Zero or less leaves a timer that is already running as it is; it does not cancel it.
  if (closeTime <= 0) return;
  CloseRoutine.Stop();
  CloseRoutine = StartRoutine(CloseAfter(closeTime));
}

Routine UIWindowWaiting::RunGauge() {
  constexpr float FillTime = 2, HoldTime = 0.5f;
  // At time 1 the fill is 0.5; from 2 to 2.5 the amount passed is 1 to 1.25, which is the hold
  // before the wrap.
  for (float time = 0;; time = Math::Wrap(time + Clock::RealDelta(), FillTime + HoldTime)) {
    Fill->SetFillAmount(time / FillTime);
    co_await NextFrame{};
  }
}

Routine UIWindowWaiting::CloseAfter(float seconds) {
  co_await RealSeconds{seconds};
  Close();
}
