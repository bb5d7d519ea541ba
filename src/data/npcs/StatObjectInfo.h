#pragma once

#include "data/TableAccessor.h"
#include "data/items/OptionData.h"

// The bonuses that a training facility of one grade gives the whole squad.
struct StatObjectInfo {
  int Index = 0;
  std::string NPCID;
  int Grade = 0;
  eOptionType Option1Type{}, Option2Type{}, Option3Type{}, Option4Type{};
  float Option1Value = 0, Option2Value = 0, Option3Value = 0, Option4Value = 0;
};

using StatObjectInfoTable = DataParser<int, StatObjectInfo>;

struct STAT_OBJECT_INFO : TableAccessor<StatObjectInfoTable> {
  // Gathers IDList, once.
  static void Init();
  // The NPCs that have rows here; empty until Init.
  static const std::vector<std::string>& IDList();

  static Row Get(std::string_view npcID, int grade);
  static float GetValue(const Row& data, eOptionType optionType);
  static std::vector<OptionData> GetOptions(const Row& data);
  // One line for each bonus, every line ended.
  static std::string GetOptionString(const Row& data);
};
