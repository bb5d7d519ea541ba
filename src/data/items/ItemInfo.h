#pragma once

#include "data/TableAccessor.h"
#include "data/items/OptionData.h"

// A kind of item: gear, a tuning part, ammunition, a material, food or a tool. Columns marked Q0, Q1 and Q2 (or plain,
// Q1 and Q2) hold the value for each quality that a copy of the item can have.
struct ItemInfo {
  std::string ItemID;
  std::string Name;   // text key
  int ItemGrade = 0;  // an eItemGrade; for a tuning part also which of the weapon's looks for it is shown, from 1
  int ItemQuality = 0;
  eItemType ItemType{};
  eItemSubType ItemSubType{};
  int TuningPartsGrade = 0;  // of a magazine: which of the weapon's magazine sizes applies
  int Order = 0;             // in lists sorted by type
  bool IsOpen = false;
  bool IsFailDrop = false;  // may be lost at a game over
  bool IsDrop = false;      // may be thrown away
  std::string Resource;     // its look on the wearer; for a skin item, a row of the skin table
  std::string Icon;
  std::string Description;  // text key; see ITEM_INFO::GetDesc
  bool IsDisassemble = false;
  bool IsAdPlus = false;  // disassembly offers a bonus for an advert
  bool IsStack = false;
  int StackMax = 0;
  int Durability = 0;        // when new; 0 for an item that does not wear
  float DurabilityRate = 0;  // lost at each step of wear
  float ShieldQ0BlockRate = 0, ShieldQ1BlockRate = 0, ShieldQ2BlockRate = 0;

  eOptionType Option1Type{}, Option2Type{}, Option3Type{}, Option4Type{}, Option5Type{};
  float Option1Q0Value = 0, Option1Q1Value = 0, Option1Q2Value = 0;
  float Option2Q0Value = 0, Option2Q1Value = 0, Option2Q2Value = 0;
  float Option3Q0Value = 0, Option3Q1Value = 0, Option3Q2Value = 0;
  float Option4Q0Value = 0, Option4Q1Value = 0, Option4Q2Value = 0;
  float Option5Q0Value = 0, Option5Q1Value = 0, Option5Q2Value = 0;

  bool ActiveLaserSight = false;
  float LightValue = 0;  // the size of a light's spot, in hundredths of a unit
  float NightRangeMax = 0;
  float NightControl = 0;  // what a light takes off the night's control penalty
  bool ActiveNightVision = false;
  eTracerType TracerType{};  // of a bullet

  // Recovery items.
  eAnimClipType UseAnimation{};
  std::string UseSound;
  int RecoveryHP = 0, RecoveryQ1HP = 0, RecoveryQ2HP = 0;  // per tick
  int RecoveryTime = 0;                                    // ticks
  std::string BuffID, BuffTypeID;
  float BuffValue1 = 0, BuffQ1Value1 = 0, BuffQ2Value1 = 0;
  float BuffValue2 = 0, BuffQ1Value2 = 0, BuffQ2Value2 = 0;
  float BuffValue3 = 0, BuffQ1Value3 = 0, BuffQ2Value3 = 0;
  float DeBuffDuration = 0;  // of that buff, in seconds

  std::string GainMonologueID;
};

using ItemInfoTable = DataParser<std::string, ItemInfo>;

// A lookup by an id without a row gives None, 0, false or no text. A quality outside 0 to 2 has the value 0.
struct ITEM_INFO : TableAccessor<ItemInfoTable> {
  static eItemType GetItemType(std::string_view id);
  static eItemSubType GetItemSubType(std::string_view id);
  static int GetItemGrade(std::string_view id);
  static bool IsOpen(std::string_view id);
  static std::string GetResource(const Row& row) { return row ? row->Resource : std::string(); }
  static std::string GetResource(std::string_view id) { return GetResource(Get(id)); }
  static std::string GetIcon(const Row& row) { return row ? row->Icon : std::string(); }
  static std::string GetIcon(std::string_view id) { return GetIcon(Get(id)); }
  static std::string Icon(const Row&) { return {}; }

  static bool IsWeapon(const Row& row) { return row && row->ItemType == eItemType::Weapon; }
  static bool IsTuningParts(const Row& row) { return row && row->ItemType == eItemType::TuningParts; }
  static bool IsBullet(const Row& row) { return IsTuningParts(row) && row->ItemSubType == eItemSubType::Bullet; }
  static bool IsGrenade(const Row& row) { return row && row->ItemType == eItemType::Grenade; }
  static bool UseStack(const Row& row) { return row && row->IsStack; }
  static bool UseDurability(const Row& row) { return row && row->Durability > 0; }
  // Whether copies of the item differ in quality, and whether a dropped one draws its quality.
  static bool UseQuality(const Row& row);
  static bool UseQuality(std::string_view id) { return UseQuality(Get(id)); }
  static bool UseDropQuality(const Row& row);
  static bool UseDropQuality(std::string_view id) { return UseDropQuality(Get(id)); }

  static std::string GetName(const Row& row, int quality = 0, bool enableGradeColor = false);
  static std::string GetName(std::string_view id, int quality = 0, bool enableGradeColor = false) {
    return GetName(Get(id), quality, enableGradeColor);
  }
  // `name` marked with its quality and, when asked, in the colour of its grade.
  static std::string Decorate(std::string name, int quality, int grade, bool enableGradeColor);
  // The description and a line for each thing the item does. A recovery item's description is a format: {0} ticks,
  // {1} HP a tick, {2} the buff's seconds, {3} and {4} its first two values as percentages.
  static std::string GetDesc(const Row& row, int quality);

  // The value of option slot `index`, 1 to 5.
  static float GetValue(const Row& row, int index, int quality);
  // The sum over the slots of one type.
  template <class T = float>
  static T GetValue(const Row& row, eOptionType optionType, int quality) {
    static_assert(std::is_floating_point_v<T>);
    return SumOptions(row, optionType, quality);
  }
  static bool Contains(const Row& row, eOptionType optionType);
  static std::vector<OptionData> GetOptions(const Row& row, int quality);
  static float GetShieldBlockRate(const Row& row, int quality);
  static int GetRecoveryHP(const Row& row, int quality);
  static float GetBuffValue(const Row& row, int valueNum, int quality);

  static bool HasItemType(const Rows& rows, eItemType itemType);
  // Whether every one of the ids is among the rows; false for no ids.
  static bool HasItem(const Rows& rows, const std::vector<std::string>& itemIDs);

  static eWeaponHandType GetHandType(const Row& row);
  // The skeleton slots that the item's look takes on its wearer.
  static std::vector<eSlotType> GetSlotType(const Row& row, bool isMain, eWeaponHandType ownerHandType);
  // The three bullets that can run out.
  static Rows GetAllBullets();

 private:
  static float SumOptions(const Row& row, eOptionType optionType, int quality);
};
