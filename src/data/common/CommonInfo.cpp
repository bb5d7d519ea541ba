/*
 * Looks up a number by id and converts it to the type asked for.
 */
#include "data/common/CommonInfo.h"

#include <cmath>
#include <limits>

#include "foundation/tables/DefineTable.h"

DEFINE_TABLE(std::string, CommonInfo) { COLUMNS(CommonID, Value); }

template <class T>
T COMMON_INFO::GetValue(std::string_view id) {
  const Row row = Get(id);
  if (!row) return 0;
  if constexpr (std::is_integral_v<T>) {
    const double rounded = std::nearbyint(static_cast<double>(row->Value));
    // Tested before the cast, which is undefined for a value that int cannot hold.
    const bool fits = rounded >= std::numeric_limits<T>::min() && rounded <= std::numeric_limits<T>::max();
    return fits ? static_cast<T>(rounded) : 0;
  } else {
    return row->Value;
  }
}

// The template's body is in this file, so a type needs a line here to be usable elsewhere.
template int COMMON_INFO::GetValue<int>(std::string_view);
template float COMMON_INFO::GetValue<float>(std::string_view);
template double COMMON_INFO::GetValue<double>(std::string_view);
