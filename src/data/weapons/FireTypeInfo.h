#pragma once

#include "data/TableAccessor.h"
#include "data/items/OptionData.h"

// A fire mode of the squad or of a monster, and the bonuses while it is in use.
struct FireTypeInfo {
  std::string FireTypeID;
  bool IsCharUse = false;    // offered to the player
  std::string FireTypeName;  // text key
  std::string Icon;
  std::string DECS;
  std::string BustTypeID;  // the burst pattern; without one, fire is automatic
  eOptionType Option1Type{}, Option2Type{}, Option3Type{};
  float Option1Value = 0, Option2Value = 0, Option3Value = 0;
};

using FireTypeInfoTable = DataParser<std::string, FireTypeInfo>;

struct FIRE_TYPE_INFO : TableAccessor<FireTypeInfoTable> {
  static Rows GetList(bool isCharUse);
  static std::vector<OptionData> GetOptions(const Row& row);
  static float GetValue(const Row& row, eOptionType optionType);
};
