/*
 * Keeps a number between Min and Max and shows it through the anchors of Fill and Handle. A press
 * or a drag goes to MoveTo, which turns the point into a fraction of the track and sets the value
 * from it; Refresh brings the anchors in line.
 */
#include "engine/gui/GuiSlider.h"

REGISTER_COMPONENT(GuiSlider);

void GuiSlider::Describe(Schema<GuiSlider>& schema) {
  schema.Inherit<GuiControl>();
  FIELDS(Min, Max, WholeNumbers, Fill, Handle, OnChanged);
  schema.Field("Value", &GuiSlider::Stored);
}

float GuiSlider::Allowed(float value) const {
  // NaN becomes Min. Rounding comes before the clamp, so the result cannot leave the range.
  return std::isnan(value) ? Min : Math::Clamp(WholeNumbers ? Math::Round(value) : value, Min, Max);
}

void GuiSlider::SetValue(float value) {
  const float before = Stored;
  SetValueSilently(value);
  // Compares what was stored, not what was asked for, so dragging on beyond an end raises nothing.
  if (Stored != before) OnChanged(Stored);
}

void GuiSlider::Refresh() {
  GuiControl::Refresh();
  const float x = Fraction();
  if (Fill && Fill->AnchorMax().x != x) Fill->SetAnchors(Fill->AnchorMin(), {x, Fill->AnchorMax().y});
  if (Handle && Handle->AnchorMin().x != x) Handle->SetAnchors({x, Handle->AnchorMin().y}, {x, Handle->AnchorMax().y});
}

void GuiSlider::Drag(const TouchPoint& touch) {
  MoveTo(touch.Position);
  GuiControl::Drag(touch);
}

void GuiSlider::MoveTo(Vec2 point) {
  const Ref<GuiRect> track = Handle ? Handle->ParentRect() : Rect();
  const Rect2 bounds = track->Bounds();
  const float x = track->GetNode().PointToLocal(ToVec3(point)).x;
  SetValue(Math::Blend(Min, Max, Math::BlendFraction(bounds.x, bounds.Right(), x)));
}
