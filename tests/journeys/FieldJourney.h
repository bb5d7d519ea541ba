#pragma once

#include "combat/CharManager.h"
#include "engine/gui/GuiCanvas.h"
#include "engine/gui/GuiControl.h"
#include "engine/gui/GuiRect.h"
#include "support/GameTest.h"
#include "support/GuiProbe.h"
#include "ui/UIWindowControl.h"
#include "ui/controls/MobileJoystick_UI.h"
#include "world/WorldMain.h"

// The field played as a player plays it: the stick under one finger, the action button under another.
class FieldJourney : public GameTest {
 protected:
  static constexpr int StickFinger = 1;

  static Vec2 LeaderPos() { return CharManager::LeaderPos(); }
  static Ref<WorldMain> Conductor() { return WorldMain::Inst(); }
  static Vec2 PosOf(Ref<Component> thing) { return thing->GetNode().Position(); }
  static Vec2 StickHome() {
    return UIWindowControl::This->MoveCtrl->NodeRef()->Get<GuiRect>()->ScreenBounds().Center();
  }
  // Throws when a player could not touch it: a window or a talk lies over it.
  static Vec2 ActionButton() {
    const auto point = GuiProbe::TouchPointOf(UIWindowControl::This->ControlBtn->Get<GuiControl>());
    if (!point) throw std::runtime_error("the action button is covered");
    return *point;
  }
  // Pushes the held stick towards `goal`.
  void Steer(Vec2 goal) {
    MoveTo(StickHome() + Math::Normalize(goal - LeaderPos()) * 90.f * GuiCanvas::ScreenScale(), StickFinger);
  }
  // On the stick, as a player steers, until the leader stands there.
  [[nodiscard]] bool WalkTo(Vec2 goal, double seconds = 60) {
    Press(StickHome(), StickFinger);
    const bool arrived = StepUntil(
        [&] {
          Steer(goal);
          return Math::Distance(goal, LeaderPos()) < 0.4f;
        },
        seconds);
    Release(StickFinger);
    return arrived;
  }
};
