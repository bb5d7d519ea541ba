#pragma once

#include "engine/gui/GuiControl.h"

class GuiToggle;

// Keeps at most one of its toggles on. They are somewhere below its node, and may be hidden.
class GuiToggleGroup : public Component {
 public:
  static void Describe(Schema<GuiToggleGroup>& schema);

  std::vector<Ref<GuiToggle>> Toggles() const;

  bool AllowAllOff = false;  // whether a tap may turn off the one that is on; code always may
};

// A check box or a tab.
class GuiToggle : public GuiControl {
 public:
  GuiToggle() { Transition = GuiTransition::Tint; }
  static void Describe(Schema<GuiToggle>& schema);

  bool IsOn() const { return On; }
  // On a real change, turns the rest of its group off and then raises OnChanged, whether or not it is shown.
  void SetOn(bool on);
  // The same with no signal from any toggle.
  void SetOnSilently(bool on);
  // Group, or else the one on its parent.
  Ref<GuiToggleGroup> EffectiveGroup() const;

  void WhenEnabled() override;

  Ref<GuiToggleGroup> Group;
  Ref<SceneNode> Check, Uncheck;  // shown while it is on, and while it is off
  Signal<bool> OnChanged;

 protected:
  void WhenTapped() override;
  // Shows Check or Uncheck as it stands; every change of state already does.
  void ShowMarks();

 private:
  void Change(bool on, bool signals);

  bool On = false;
};
