#pragma once

#include <optional>
#include <string>
#include <vector>

#include "data/Enums.h"

// One bonus to one stat. A stat is its base value plus the bonuses of its type from every source.
struct OptionData {
  // Nothing for the type None.
  static std::optional<OptionData> Create(eOptionType optionType, float value) {
    if (optionType == eOptionType::None) return std::nullopt;
    return OptionData{optionType, value};
  }

  bool operator==(const OptionData&) const = default;

  eOptionType OptionType = eOptionType::None;
  float Value = 0;
};

namespace OptionDataExtension {

// Skips the type None, but keeps a value of 0.
inline void AddData(std::vector<OptionData>& list, eOptionType optionType, float value) {
  if (const auto option = OptionData::Create(optionType, value)) list.push_back(*option);
}

// Sums into any map from eOptionType to float.
template <class Map>
void AddValue(Map& map, eOptionType optionType, float value) {
  map[optionType] += value;
}

}  // namespace OptionDataExtension

// One stat on two sides of a comparison.
struct OptionCompareData {
  // Nothing for the type None, or when neither side has the stat.
  static std::optional<OptionCompareData> Create(eOptionType optionType, float owner, float target) {
    if (optionType == eOptionType::None || (owner == 0 && target == 0)) return std::nullopt;
    return OptionCompareData{optionType, owner, target};
  }

  float Value() const { return Owner - Target; }
  bool IsNew() const { return Target == 0; }

  eOptionType OptionType = eOptionType::None;
  float Owner = 0;
  float Target = 0;
};
