/*
 * Turns a number into a drawn amount, either a width of Max times the value, which is not clamped,
 * or a count of lit dots.
 */
#include "ui/widgets/Gauges.h"

#include "foundation/Extension.Gui.h"
#include "foundation/Util.Scene.h"

REGISTER_COMPONENT(UIFillWidth);
REGISTER_COMPONENT(UIDotProgress);

void UIFillWidth::Describe(Schema<UIFillWidth>& schema) { FIELDS(Fill, Max, Value); }

void UIFillWidth::SetFill(float value) {
  Value = value;
  if (Fill) Extension::SetWidth(Fill->Rect(), Max * Value);
}

void UIDotProgress::Describe(Schema<UIDotProgress>& schema) { FIELDS(Progress, IsFloor); }

void UIDotProgress::SetValue(float value) {
  // Both sides are clamped, so going from 1 to 1.2 counts as no change.
  if (std::exchange(mValue, Math::Clamp01(value)) != Math::Clamp01(value)) OnChangeValue();
}

void UIDotProgress::OnChangeValue() {
  // With 5 dots and a value of 0.5 this is 50 / 20 = 2.5: IsFloor lights 2 dots, otherwise 3.
  const float dots = mValue * 100 / (100 / static_cast<float>(Count()));
  const int lit = IsFloor ? Math::FloorToInt(dots) : Math::CeilToInt(dots);
  for (int i = 0; i < Count(); ++i) Util::SetActive(Progress[i], i < lit);
}
