/*
 * Follows each finger from landing to lift with a Finger record, which names the control that was
 * pressed and the one being dragged. A touch that lands on no control gets no record, and its
 * later phases are ignored. Once a finger has travelled far enough, the drag goes to the first
 * control outward that takes it. After the touches, FollowPointer updates the hover and hands out
 * the wheel.
 */
#include "engine/gui/GuiTouches.h"

#include "engine/gui/GuiCanvas.h"

namespace {

constexpr float DragThreshold = 10;  // canvas units

PerRun<Ref<GuiTouches>> Instance;

// The first control from `control` outward that `accepts`.
template <class Accepts>
Ref<GuiControl> FirstOutward(Ref<GuiControl> control, const Accepts& accepts) {
  // `accepts` is asked of usable controls only, and may itself do the work, as TurnWheel does; the
  // walk ends at the first that returns true.
  while (control && !(control->IsUsable() && accepts(*control))) {
    control = GuiControl::AtOrAbove(control->GetNode().Parent());
  }
  return control;
}

}  // namespace

void GuiTouches::Describe(Schema<GuiTouches>& schema) { schema.Order(-10000); }

void GuiTouches::Ensure() {
  if (*Instance) return;
  const Ref<SceneNode> node = SceneNode::Create("GuiTouches");
  node->KeepAcrossScenes();
  Instance = node->Add<GuiTouches>();
}

void GuiTouches::EachFrame() {
  for (const TouchPoint& touch : std::vector(Input::Touches())) {
    const auto finger =
        std::find_if(Fingers.begin(), Fingers.end(), [&](const Finger& known) { return known.Id == touch.FingerId; });
    if (touch.Phase == TouchPhase::Began) {
      Begin(touch);
    } else if (finger != Fingers.end()) {
      // A touch can move and end in the same frame, so its last movement is handed on before the
      // end.
      if (touch.Delta != Vec2(0)) Move(*finger, touch);
      if (!touch.IsOver()) continue;
      // Copied and removed before End calls the controls, so the record is gone from Fingers by
      // the time their code runs.
      const Finger lifted = *finger;
      Fingers.erase(finger);
      End(lifted, touch);
    }
  }
  FollowPointer();
}

void GuiTouches::Begin(const TouchPoint& touch) {
  const Ref<GuiControl> control = GuiCanvas::ControlAt(touch.Position);
  if (!control) return;
  Fingers.push_back({touch.FingerId, touch.Position, control, nullptr});
  if (Selected) Selected->IsSelected = false;
  Selected = control;
  control->IsSelected = true;
  control->Press(touch);
}

void GuiTouches::Move(Finger& finger, const TouchPoint& touch) {
  const Vec2 travel = touch.Position - finger.Start;
  // Touch positions are pixels, hence the scale: at 2 pixels a unit the finger must travel more
  // than 20.
  if (!finger.Dragged && Math::Length(travel) > DragThreshold * GuiCanvas::ScreenScale()) {
    finger.Dragged = FirstOutward(finger.Pressed, [&](const GuiControl& control) { return control.TakesDrag(travel); });
    // The press stands, and the next movement asks again with the whole travel since the start.
    if (!finger.Dragged) return;
    // A list that starts to scroll takes the finger away from the button in it.
    if (finger.Pressed != finger.Dragged) std::exchange(finger.Pressed, nullptr)->Release(touch, /*isTap=*/false);
    if (finger.Dragged) finger.Dragged->BeginDrag(touch);
  }
  if (finger.Dragged && finger.Dragged->IsUsable()) finger.Dragged->Drag(touch);
}

void GuiTouches::End(const Finger& finger, const TouchPoint& touch) {
  if (finger.Pressed) {
    const bool isTap =
        touch.Phase == TouchPhase::Ended && !finger.Dragged && GuiCanvas::ControlAt(touch.Position) == finger.Pressed;
    finger.Pressed->Release(touch, isTap);
  }
  if (finger.Dragged) finger.Dragged->EndDrag(touch);
}

void GuiTouches::FollowPointer() {
  const Vec2 pointer = Input::PointerPosition(), wheel = Input::Wheel();
  // Skips the search for a control while the pointer and the wheel are still.
  if (std::exchange(LastPointer, pointer) == pointer && wheel == Vec2(0)) return;
  const Ref<GuiControl> under = GuiCanvas::ControlAt(pointer);
  if (Hovered) Hovered->IsHovered = false;
  Hovered = under;
  if (Hovered) Hovered->IsHovered = true;
  if (wheel != Vec2(0)) FirstOutward(under, [&](GuiControl& control) { return control.TurnWheel(wheel); });
}
