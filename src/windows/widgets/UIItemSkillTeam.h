#pragma once

#include "engine/Core.h"

class GuiLabel;
class GuiToggle;
class TeamChar;
class UIChar;

// A squad tab of the skill window: the portrait, and the name with the points left to spend.
class UIItemSkillTeam : public Component {
 public:
  static void Describe(Schema<UIItemSkillTeam>& schema);

  void Set(Ref<TeamChar> c);
  void UpdateName();

  Ref<UIChar> Char;
  Ref<GuiLabel> Name;
  Ref<TeamChar> MyChar;
  Ref<GuiToggle> MyToggle;  // its own node's when left out
};
