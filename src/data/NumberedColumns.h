#pragma once

// For the accessors' .cpp files: reading families of numbered columns (Reward1ID, Reward2ID...).

#include "data/items/OptionData.h"

// The column at `index`, from 0; outside the family, an empty text or 0.
template <class T, class... Rest>
T Nth(int index, const T& first, const Rest&... rest) {
  const T* const family[] = {&first, &rest...};
  return index >= 0 && index < std::ssize(family) ? *family[index] : T{};
}

// The option columns of a row, empty slots included. Stats are summed many times a frame, so Sum allocates nothing.
template <int Count>
struct OptionSlots {
  float Sum(eOptionType type) const {
    if (type == eOptionType::None) return 0;
    float sum = 0;
    for (const OptionData& slot : Slots) {
      if (slot.OptionType == type) sum += slot.Value;
    }
    return sum;
  }

  std::vector<OptionData> List() const {
    std::vector<OptionData> options;
    for (const OptionData& slot : Slots) OptionDataExtension::AddData(options, slot.OptionType, slot.Value);
    return options;
  }

  OptionData Slots[Count];
};

template <class Record>
OptionSlots<4> FourOptionsOf(const Record& row) {
  return {{{row.Option1Type, row.Option1Value},
           {row.Option2Type, row.Option2Value},
           {row.Option3Type, row.Option3Value},
           {row.Option4Type, row.Option4Value}}};
}
