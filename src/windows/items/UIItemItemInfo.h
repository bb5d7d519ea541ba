#pragma once

#include "engine/Core.h"

class GuiLabel;
class GuiRect;
class UIItemCompareBar;
class UIItemIcon;
class UIItemWeapon;
class UserChar;
class UserItemData;
struct ItemInfo;
struct ShopItemInfo;
struct WeaponInfo;

// The body of the item info: name, kind and wear, icon and description for an item; the gun, its magazine and five
// stat bars for a weapon; or a shop's service.
class UIItemItemInfo : public Component {
 public:
  static void Describe(Schema<UIItemItemInfo>& schema);

  void ResetUI();
  bool SetData(Shared<UserChar> userCharData, Shared<UserItemData> userData);
  bool SetData(Shared<UserChar> userCharData, const std::string& itemID, int num, int quality);
  bool Set(Shared<UserChar> userCharData, const std::string& itemID, int num, int quality);
  void UpdateItem();
  void UpdateWeapon();
  void UpdateTitle();
  void SetCompare(Shared<UserChar> userCharData, Shared<const ItemInfo> itemData, int quality);
  void SetCompare(Ref<UIItemCompareBar> compareBar, const std::string& title, float cur, float max);
  void SetShop(Shared<const ShopItemInfo> shopItemData);

  Ref<GuiRect> Body;
  Ref<SceneNode> InfoItem, InfoWeapon;
  Ref<GuiLabel> Title, SubTitle;
  Ref<UIItemIcon> ItemIcon;
  Ref<GuiLabel> ItemDesc;
  Ref<UIItemWeapon> Weapon;
  Ref<GuiLabel> BulletCount;
  Ref<UIItemCompareBar> CompareDamage, CompareFireRate, CompareControl, CompareRange, CompareWeaponLv;
  Shared<const ItemInfo> ItemData;
  Shared<const WeaponInfo> WeaponData;
  Shared<UserItemData> UserData;
  int StackCount = 0;
  int Quality = 0;
  Shared<UserChar> UserCharData;  // whose mastery the bars use; kept by ResetUI
};
