#pragma once

#include "engine/gui/GuiControl.h"

// Picks a number by the place of a finger, from left to right.
class GuiSlider : public GuiControl {
 public:
  GuiSlider() { Transition = GuiTransition::Tint; }
  static void Describe(Schema<GuiSlider>& schema);

  // Always within the range, and rounded when WholeNumbers.
  float Value() const { return Allowed(Stored); }
  // Raises OnChanged on a real change.
  void SetValue(float value);
  void SetValueSilently(float value) { Stored = Allowed(value); }
  // 0 to 1.
  float Fraction() const { return Math::BlendFraction(Min, Max, Value()); }

  float Min = 0, Max = 1;
  bool WholeNumbers = false;
  Ref<GuiRect> Fill;    // reaches from the left of its parent to the value
  Ref<GuiRect> Handle;  // travels the width of its parent
  Signal<float> OnChanged;

 protected:
  void Refresh() override;
  void WhenPressed(const TouchPoint& touch) override { MoveTo(touch.Position); }
  bool TakesDrag(Vec2) const override { return true; }
  void Drag(const TouchPoint& touch) override;

 private:
  float Allowed(float value) const;
  void MoveTo(Vec2 point);

  float Stored = 0;
};
