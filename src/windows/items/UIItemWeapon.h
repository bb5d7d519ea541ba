#pragma once

#include "data/Enums.h"
#include "engine/core/OrderedMap.h"

class GuiButton;
class UIGun;
class UIItemSlot;
class UserItemData;
struct WeaponInfo;

// A weapon with its eight part slots and a picture of the gun as it is built.
class UIItemWeapon : public Component {
 public:
  static void Describe(Schema<UIItemWeapon>& schema);

  // An owned weapon, with the parts on it.
  void Set(Shared<UserItemData> item);
  // A weapon that is not owned, with the listed parts in its slots; the picture shows it bare.
  void Set(Shared<const WeaponInfo> weaponData, const std::vector<std::string>& tuningParts);
  void Clear();
  void UpdateSlot(const std::string& bulletID, bool isEquipBullet);
  void UpdateTexture();
  bool IsPossible(eTuningPartSlot slot) const;
  Shared<UserItemData> GetUserItem(eTuningPartSlot slot) const;
  // One stat summed over the parts shown; the bullet never counts.
  template <class T>
  T GetValue(eOptionType optionType) const;
  int Quality() const;

  Ref<GuiButton> Btn;
  Ref<UIGun> Gun;
  Ref<UIItemSlot> Slot_Mag, Slot_Stock, Slot_Grip, Slot_Sight, Slot_Laser, Slot_Light, Slot_Muzzle, Slot_Bullet;
  Shared<UserItemData> Item;
  Shared<const WeaponInfo> WeaponData;
  std::vector<std::string> TuningPartIDs;
  OrderedMap<eTuningPartSlot, Ref<UIItemSlot>> DicSlot;  // the bullet is not in it

 private:
  void InitSlots();
  float SumValue(eOptionType optionType) const;
};

template <>
float UIItemWeapon::GetValue<float>(eOptionType optionType) const;
template <>
int UIItemWeapon::GetValue<int>(eOptionType optionType) const;
