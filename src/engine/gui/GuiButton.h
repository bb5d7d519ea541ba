#pragma once

#include "engine/gui/GuiControl.h"

// Clicks when a finger that pressed it lifts while still on it.
class GuiButton : public GuiControl {
 public:
  GuiButton() { Transition = GuiTransition::Tint; }
  static void Describe(Schema<GuiButton>& schema);

  Signal<> OnClick;

 protected:
  void WhenTapped() override { OnClick(); }
};
