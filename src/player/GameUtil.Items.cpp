/*
 * Sorts items into classes and works out which places they take on a weapon or on the wearer's
 * skeleton. The class tests compare positions in the enums, so the order of the entries is part of
 * the logic. For looks, GetSlotType handles whole items and passes a tuning part through GetSlot
 * to PartSlot, which counts onward from the gun slot that WeaponSlots gives. No state is kept
 * between calls.
 */
#include "player/GameUtil.Items.h"

#include "data/items/ItemInfo.h"
#include "data/texts/TextData.h"

namespace {

// Both ends are included, and the enum's values between them must be consecutive. If `first` lies
// after `last`, the list is empty.
template <class E>
std::vector<E> Span(E first, E last) {
  std::vector<E> values;
  for (int value = static_cast<int>(first); value <= static_cast<int>(last); ++value) {
    values.push_back(static_cast<E>(value));
  }
  return values;
}

// `isMain` matters only for one-handed and two-handed guns, which have a second slot for a weapon
// that is not the main one. A knife fills both hand slots at once.
std::vector<eSlotType> WeaponSlots(eWeaponHandType handType, bool isMain) {
  using enum eSlotType;
  switch (handType) {
    case eWeaponHandType::Gun_1H:
      return {isMain ? Gun_1H : Gun_1H_S};
    case eWeaponHandType::Gun_2H:
      return {isMain ? Gun_2H : Gun_2H_S};
    case eWeaponHandType::Gun_UH:
      return {Gun_UH};
    case eWeaponHandType::Gun_RL:
      return {Gun_RL};
    case eWeaponHandType::Knife:
      return {Knife_L, Knife_R};
    default:
      return {};
  }
}

// Adds the part's place in the order, plus one, to the gun's slot. A stock on a main two-handed
// gun has place 2 and so gets Gun_2H + 3; on the other gun it gets Gun_2H_S + 3. The entries of
// eSlotType after each gun must therefore keep exactly these orders.
eSlotType PartSlot(eTuningPartSlot partSlot, bool isMain, eWeaponHandType handType) {
  using enum eTuningPartSlot;
  // The slots of a gun's parts follow the gun's own, in these orders.
  std::vector<eTuningPartSlot> order;
  if (handType == eWeaponHandType::Gun_UH) order = {Mag, Laser, Light};
  if (handType == eWeaponHandType::Gun_1H || handType == eWeaponHandType::Gun_2H) {
    order = {Mag, Grip, Stock, Laser, Light, Sight, Muzzle};
  }
  const auto place = std::find(order.begin(), order.end(), partSlot);
  // Leaving here covers weapons without an order as well as parts that do not show, such as a grip
  // on a Gun_UH. Past this point WeaponSlots returns a slot for sure, so front() below is valid.
  if (place == order.end()) return eSlotType::None;
  return static_cast<eSlotType>(static_cast<int>(WeaponSlots(handType, isMain).front()) + 1 + (place - order.begin()));
}

}  // namespace

namespace GameUtil {

// A new item type placed between Weapon and TuningParts becomes gear by its position alone, and
// IsEtc turns with it.
bool IsGear(eItemType type) { return type >= eItemType::Weapon && type <= eItemType::TuningParts; }

bool IsEtc(eItemType type) { return !IsGear(type); }

// Bullet is the upper end of the range and so counts as a part, in step with the list that
// GetSubTypes gives for TuningParts.
bool IsTuningParts(eItemSubType subType) { return subType >= eItemSubType::Mag && subType <= eItemSubType::Bullet; }

bool IsTuningPossible(eItemType type) { return type == eItemType::Weapon; }

bool UseWeaponResources(eItemType type) {
  return type == eItemType::Weapon || type == eItemType::Shield || type == eItemType::TuningParts;
}

// The slot is looked at for weapons only; other gear can be taken off whatever slot is passed.
bool UseUnequip(eItemType type, int slot) { return type == eItemType::Weapon ? slot == 1 : IsGear(type); }

bool UseQuality(eItemType type) { return UseDropQuality(type) || type == eItemType::Recovery; }

// Tests just the one exception. Material passes here as well, so the overload for the item type
// has to be asked too.
bool UseQuality(eItemSubType subType) { return subType != eItemSubType::HealingTool; }

// This range ends at Skin, while IsGear's ends at TuningParts, so moving an enum entry can change
// one answer and not the other.
bool UseDropQuality(eItemType type) { return type >= eItemType::Weapon && type <= eItemType::Skin; }

eTuningPartSlot GetSlot(eItemSubType subType, eWeaponType weaponType) {
  using enum eTuningPartSlot;
  switch (subType) {
    case eItemSubType::Mag:
      return Mag;
    case eItemSubType::ForeGrip:
      return Grip;
    case eItemSubType::Stock:
      return Stock;
    case eItemSubType::LaserPointer:
      return Laser;
    case eItemSubType::Light:
      // With the default weapon type the light gets its own place; the handgun rule works only
      // when the caller passes HG.
      return weaponType == eWeaponType::HG ? Laser : Light;
    case eItemSubType::Sight:
      return Sight;
    case eItemSubType::Suppressor:
    // Both subtypes share one place, so a weapon cannot have a separate place for each.
    case eItemSubType::MuzzleBrake:
      return Muzzle;
    case eItemSubType::Bullet:
      return Bullet;
    default:
      return None;
  }
}

// Bullet is listed under both TuningParts and Bullet, so a subtype alone does not always tell the
// item type. A type without a case gives an empty list.
std::vector<eItemSubType> GetSubTypes(eItemType type) {
  using enum eItemSubType;
  switch (type) {
    case eItemType::Weapon:
      return Span(AR, HG);
    case eItemType::Shield:
      return {Shield};
    case eItemType::Head:
      return {Head};
    case eItemType::Body:
      return {Body};
    case eItemType::Armor:
      return {Armor};
    case eItemType::Gloves:
      return {Gloves};
    case eItemType::Shoes:
      return {Shoes};
    case eItemType::Backpack:
      return {Backpack};
    case eItemType::Skin:
      return {Skin};
    case eItemType::TuningParts:
      return Span(Mag, Bullet);
    case eItemType::Bullet:
      return {Bullet};
    case eItemType::Grenade:
      return {Grenade};
    case eItemType::Material:
      return {Material};
    case eItemType::CookingMaterial:
      return {CookingMaterial};
    case eItemType::Recovery:
      return {Food, Drink, HealingTool};
    case eItemType::RepairTool:
      return {RepairTool};
    case eItemType::ETC:
      return {ETC};
    default:
      return {};
  }
}

std::string GetItemSubTypeText(eItemSubType subType) {
  return STRING::ToStringData(Strings::Upper(Format("TXT_ITEMSUBTYPE_{0}", subType)));
}

std::vector<eSlotType> GetSlotType(const Shared<const ItemInfo>& data, bool isMain, eWeaponHandType ownerHandType) {
  using enum eSlotType;
  // Null data is treated as type None and gives an empty list, like any type without a case.
  switch (data ? data->ItemType : eItemType::None) {
    case eItemType::Weapon:
      return WeaponSlots(ITEM_INFO::GetHandType(data), isMain);
    case eItemType::Shield:
      return {Shield};
    case eItemType::Head:
      return {Scope_On, Scope_Off, Helmet};
    case eItemType::Armor:
      return {Gear};
    case eItemType::Gloves:
      return {L_Hand, R_Hand, R_Finger, UH_Hand};
    case eItemType::Shoes:
      return {L_Foot, R_Foot};
    case eItemType::Backpack:
      return {Backpack};
    case eItemType::TuningParts:
      // The list has one entry even when the part does not show; that entry is then None, which
      // callers must expect.
      return {PartSlot(GetSlot(data->ItemSubType), isMain, ownerHandType)};
    default:
      return {};
  }
}

bool GetPartSlotType(eItemType type, eTuningPartSlot partSlot, bool isMain, eWeaponHandType ownerHandType,
                     eSlotType& slotType) {
  const bool isPart = type == eItemType::TuningParts;
  // The output is written in both cases, so no old value survives a false result. A true result
  // can still come with None.
  slotType = isPart ? PartSlot(partSlot, isMain, ownerHandType) : eSlotType::None;
  return isPart;
}

}  // namespace GameUtil
