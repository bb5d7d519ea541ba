/*
 * Counts by moving Cur towards Next in a coroutine and writing the label at each step, while a
 * second coroutine may pop the node's scale. Init shows a value at once; Set counts to one.
 */
#include "ui/widgets/UICountText.h"

#include "foundation/Util.Time.h"
#include "player/GameUtil.Story.h"

REGISTER_COMPONENT(UICountText);
REGISTER_COMPONENT(UICountLabel);

void UICountText::Describe(Schema<UICountText>& schema) { FIELDS(Value, IgnoreTimeScale, ScaleCurve); }

Ref<UICountText> UICountText::Init(double count, const std::string& format) {
  Format = format;
  Cur = Next = count;
  UpdateValue();
  return this;
}

Ref<UICountText> UICountText::SetScaleEffect(bool isScaleEffect) {
  IsScaleEffect = isScaleEffect;
  return this;
}

Ref<UICountText> UICountText::SetType(Type type) {
  MyType = type;
  return this;
}

std::string UICountText::GetCurValue() const {
  if (MyType == Type::Symbol) return GameUtil::ConvertSymbolNumber(Math::ToInt64(Cur));
  return MyType == Type::Timer ? Util::GetTimeText_MS(Cur) : ::Format(Format, static_cast<float>(Cur));
}

void UICountText::Set(double count, float playTime) {
  Next = count;
  if (Cur == count) return;
  ResetLabel();
  // Only an active component can run the count; otherwise the new value is shown at once.
  if (IsActiveAndEnabled()) return void(StartRoutine(_Play(playTime)));
  Cur = Next;
  UpdateValue();
}

void UICountText::ResetLabel() {
  StopAllRoutines();
  // The pop may have been stopped halfway, so the scale is put back by hand.
  GetNode().SetLocalScale(Vec3(1));
}

Routine UICountText::_Play(float playTime) {
  if (IsScaleEffect) StartRoutine(_Scaling(playTime * 0.3f));
  const double start = Cur, gap = Next - Cur;
  for (float t = 0; t < playTime; t += DeltaTime()) {
    // Truncating the change keeps the steps whole in both directions: halfway from 10 to 15 shows
    // 12, and halfway from 10 to 5 shows 8.
    Cur = start + std::trunc(gap * t / playTime);
    UpdateValue();
    co_await NextFrame{};
  }
  // The loop ends short of the full gap, so the exact value is set here. A playTime of 0 skips the
  // loop and lands here directly.
  Cur = Next;
  UpdateValue();
}

Routine UICountText::_Scaling(float playTime) {
  for (float t = 0; t < playTime; t += DeltaTime()) {
    GetNode().SetLocalScale(Vec3(ScaleCurve.Evaluate(t / playTime)));
    co_await NextFrame{};
  }
  GetNode().SetLocalScale(Vec3(1));
}
