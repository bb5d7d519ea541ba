#pragma once

#include "engine/gui/GuiControl.h"

// Moves its content within the content's parent, the viewport, by dragging (with inertia and a soft stop at the ends)
// and by the mouse wheel. Content smaller than the viewport rests where its pivot says. A GuiClip does the clipping;
// disabling this component locks the content in place.
class GuiScroll : public GuiControl {
 public:
  static void Describe(Schema<GuiScroll>& schema);

  Ref<GuiRect> Viewport() const { return Content->ParentRect(); }
  // 0 shows the left or the bottom of the content, 1 the right or the top. A value outside is pulled back when the
  // frame ends.
  float HorizontalPosition() const { return PositionOn(0); }
  float VerticalPosition() const { return PositionOn(1); }
  void SetHorizontalPosition(float position) { SetPositionOn(0, position); }
  void SetVerticalPosition(float position) { SetPositionOn(1, position); }
  void StopMovement();
  bool IsMoving() const { return IsDragged || IsCoasting; }
  // Scrolls as little as it takes to show something of the content whole.
  void Reveal(Ref<GuiRect> item);

  void EachFrame() override;
  void WhenDisabled() override;

  Ref<GuiRect> Content;
  bool Horizontal = false, Vertical = true;
  Ref<GuiRect> Thumb;  // shows the visible share within its parent, and hides when all is visible
  Signal<> OnScrolled;

 protected:
  void Settle() override;
  void WhenPressed(const TouchPoint&) override { Velocity = {0, 0}; }
  bool TakesDrag(Vec2 travel) const override;
  void BeginDrag(const TouchPoint& touch) override;
  void Drag(const TouchPoint& touch) override;
  void EndDrag(const TouchPoint& touch) override;
  bool TurnWheel(Vec2 notches) override;

 private:
  // Where the content's low edge is and may be, in the viewport's space.
  struct Travel {
    float Edge, Lowest, Highest;
    float Excess() const { return Edge - Math::Clamp(Edge, Lowest, Highest); }
  };

  bool Scrolls(int axis) const { return Content && (axis == 0 ? Horizontal : Vertical); }
  Travel TravelOn(int axis) const;
  float PositionOn(int axis) const;
  void SetPositionOn(int axis, float position);
  void Shift(int axis, float distance);
  void Coast(float seconds);
  void ShowThumb();

  Vec2 Velocity{0};
  Vec2 DraggedThisFrame{0};
  bool IsDragged = false, IsCoasting = false;
};
