#pragma once

#include "engine/Core.h"

class GuiToggle;
class TeamChar;
class UIChar;

// A squad member's portrait tab in the item info.
class UIItemItemInfoTeam : public Component {
 public:
  static void Describe(Schema<UIItemItemInfoTeam>& schema);

  void Set(Ref<TeamChar> c);

  Ref<UIChar> Char;
  Ref<GuiToggle> MyToggle;
  Ref<TeamChar> MyChar;
};
