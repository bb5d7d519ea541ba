#pragma once

#include "engine/Core.h"

class GuiImage;
class GuiLabel;
class TeamChar;
class UIChar;
class UIItemBuff;

// One squad tab of the inventory: the portrait, HP and shield, and the buffs.
class UIItemInventoryTeam : public Component {
 public:
  static void Describe(Schema<UIItemInventoryTeam>& schema);

  void Set(Ref<TeamChar> c);
  void UpdateInfo();
  void UpdateShield();
  void UpdateHP();
  void UpdateBuff();
  bool IsEqual(const std::string& charID) const;

  Ref<UIChar> Char;
  Ref<GuiImage> Shield, HP;
  Ref<GuiLabel> HPText;
  Ref<SceneNode> RectShield;
  std::vector<Ref<UIItemBuff>> Buffs;
  Ref<TeamChar> MyChar;
};
