/*
 * Keeps a countdown tied to the server's clock and animates a looping gauge. The countdown derives
 * the remaining time from its end time on each running frame instead of subtracting frame times,
 * so errors don't add up.
 */
#include "windows/camp/UIItemTimer.h"

#include "engine/gui/GuiImage.h"
#include "engine/gui/GuiLabel.h"
#include "foundation/Util.Scene.h"
#include "foundation/Util.Time.h"
#include "player/online/Server.h"

REGISTER_COMPONENT(UIItemTimer);
REGISTER_COMPONENT(UIItemWait);

namespace {

constexpr float kWaitCycle = 2, kWaitRest = 0.5f;

}  // namespace

void UIItemTimer::Describe(Schema<UIItemTimer>& schema) { FIELDS(Timer); }

void UIItemTimer::Set(int64_t endTime, Callback<> endCallback) {
  EndTime = endTime;
  EndCallback = std::move(endCallback);
  UpdateRemain();
  GetNode().SetActive(true);
}

void UIItemTimer::Clear() {
  GetNode().SetActive(false);
  EndCallback = {};
  EndTime = 0;
  RemainTime = 0;
}

void UIItemTimer::EachFrame() {
  if (RemainTime <= 0) return;
  UpdateRemain();
  // Reached on the frame in which the time falls from above zero to zero; the early return above
  // keeps later frames from calling back again.
  if (RemainTime <= 0) EndCallback.Take()();
}

void UIItemTimer::UpdateRemain() {
  // Subtracted as integers first, so no precision is lost: an end 90500 ms ahead gives 90.5
  // seconds, and a past end gives 0.
  RemainTime = std::max(static_cast<float>(static_cast<double>(EndTime - SERVER::UtcNow()) * 0.001), 0.0f);
  if (Timer) Timer->Text = Util::GetTimeText_HMS(RemainTime, true);
}

void UIItemWait::Describe(Schema<UIItemWait>& schema) { FIELDS(Fill); }

void UIItemWait::Set(bool value) {
  Value = value;
  // Without this a second Set(true) would leave two loops driving the same Fill.
  StopAllRoutines();
  if (Value && Fill) StartRoutine(Loop());
}

Routine UIItemWait::Loop() {
  float elapsed = 0;
  while (true) {
    if (elapsed >= kWaitCycle) {
      elapsed = 0;
      Fill->SetFillAmount(1);
      co_await RealSeconds{kWaitRest};
    }
    Fill->SetFillAmount(elapsed / kWaitCycle);
    co_await NextFrame{};
    elapsed += Clock::RealDelta();
  }
}
