#pragma once

#include "engine/gui/GuiControl.h"

// Hands each finger to the control that it landed on, and the mouse wheel to the one under the pointer, before any
// other component's frame. The first canvas makes it.
class GuiTouches final : public Component {
 public:
  static void Describe(Schema<GuiTouches>& schema);
  static void Ensure();

  void EachFrame() override;

 private:
  struct Finger {
    int Id = 0;
    Vec2 Start;
    Ref<GuiControl> Pressed;
    Ref<GuiControl> Dragged;
  };

  void Begin(const TouchPoint& touch);
  void Move(Finger& finger, const TouchPoint& touch);
  void End(const Finger& finger, const TouchPoint& touch);
  void FollowPointer();

  std::vector<Finger> Fingers;
  Ref<GuiControl> Hovered, Selected;
  Vec2 LastPointer;
};
