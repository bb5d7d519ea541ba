#pragma once

#include "data/TableAccessor.h"

// How a stat is named and its value written wherever a bonus is shown.
struct AbilityInfo {
  eOptionType OptionType{};
  std::string Name;         // text key
  std::string ValueFormat;  // as "{0:+0.#;-0.#}%"
  float ValueRate = 0;      // applied before the format: 100 for a share shown in percent
  std::string Icon;
};

using AbilityInfoTable = DataParser<eOptionType, AbilityInfo>;

struct ABILITY_INFO : TableAccessor<AbilityInfoTable> {
  // All of these are empty for a stat without a row.
  static std::string GetName(eOptionType type);
  static std::string GetIcon(eOptionType type);
  static std::string GetValueFormat(const Row& data) { return data ? data->ValueFormat : std::string(); }
  // "Defense +5%", or without the name "+5%".
  static std::string ToString(const Row& data, float value, bool useName = true);
  static std::string ToString(eOptionType optionType, float value, bool useName = true) {
    return ToString(Get(optionType), value, useName);
  }
};
