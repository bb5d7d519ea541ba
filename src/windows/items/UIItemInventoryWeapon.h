#pragma once

#include <map>

#include "engine/Core.h"

class GuiImage;
class GuiLabel;
class GuiToggle;
class TeamChar;
class UIItemWeapon;
class UserItemData;
struct WeaponInfo;

// The weapon panel of the inventory: tabs for the main and the sub weapon, the name with the mastery level, its
// progress, the bonus of the weapon level, and the wear.
class UIItemInventoryWeapon : public Component {
 public:
  static void Describe(Schema<UIItemInventoryWeapon>& schema);

  void Set(Ref<TeamChar> teamChar, const std::vector<Shared<UserItemData>>& userItems, ::Callback<> updateCallback);
  void OnTab(int weaponSlot);
  void OnTab(Ref<GuiToggle> toggle);
  void OnTabMainWeapon();
  void UpdateInfo(Shared<UserItemData> item);
  void UpdateWeapon(Shared<UserItemData> item);
  void UpdateDurability();
  void Clear();
  void OnWeaponClick();

  // The first tab that is on; 0 when none is.
  int CurTab() const;
  Shared<UserItemData> CurItem() const;

  void WhenStarted() override;

  std::vector<Ref<GuiToggle>> Tabs;
  Ref<UIItemWeapon> Weapon;
  Ref<GuiLabel> Name;
  Ref<GuiImage> Lv;
  Ref<GuiLabel> ExpRate, Desc, Durability;
  Ref<TeamChar> MyChar;
  std::map<int, Shared<UserItemData>> Items;  // 0 the main weapon, 1 the sub
  Shared<const WeaponInfo> CurWeaponData;
  ::Callback<> UpdateCallback;

 private:
  void UpdateLineSpacing();
};
