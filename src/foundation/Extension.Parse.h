#pragma once

#include "engine/Core.h"

// Values from their text forms, as tables, maps and saves write them. Nothing here depends on the locale.
namespace Extension {

// A malformed vector, rectangle, or array of booleans or enumeration values.
struct ConversionError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// The scalar readers give 0 for a text that is malformed or out of range. A "%" anywhere scales a real by 0.01.
int ToInt32(std::string_view text);
int64_t ToInt64(std::string_view text);
float ToSingle(std::string_view text);
// Also takes thousands separators, a trailing sign, a currency sign, and parentheses for a negative number.
double ToDouble(std::string_view text);
// "True" in any letter case.
bool ToBool(std::string_view text);
// An HTML colour; otherwise clear.
Rgba ToColor(std::string_view text);
// The component class of that name, or null.
const ComponentType* ToType(std::string_view text);

// The value of that exact name; anything else, a number too, is the value 0.
template <NamedEnum E>
E ToEnum(std::string_view text) {
  return EnumFromName<E>(text).value_or(E{});
}
template <NamedEnum E>
E ToEnum(int value) {
  for (const EnumTable::Entry& entry : EnumTableOf<E>().Entries) {
    if (entry.Value == value) return static_cast<E>(value);
  }
  return E{};
}

// "(x, y)", "(x, y, z)" and "(x, y, width, height)". A text that is not in parentheses is zero; a missing or malformed
// number inside them throws.
Vec2 ToVector2(std::string_view text);
Vec3 ToVector3(std::string_view text);
Rect2 ToRect(std::string_view text);

// Keeps empty parts: an empty text is one empty item.
std::vector<std::string> ToStringArray(std::string_view text, char separator);
// These have no items when the first part is empty.
std::vector<int> ToInt32Array(std::string_view text, char separator);
std::vector<int64_t> ToInt64Array(std::string_view text, char separator);
std::vector<float> ToFloatArray(std::string_view text, char separator);
std::vector<bool> ToBoolArray(std::string_view text, char separator);
// These skip empty parts.
std::vector<Vec2> ToVector2Array(std::string_view text, char separator);
std::vector<Vec3> ToVector3Array(std::string_view text, char separator);
std::vector<int> ToEnumValues(const EnumTable& names, std::string_view text, char separator);

// Each part is a name or a number; any other throws.
template <NamedEnum E>
std::vector<E> ToEnumArray(std::string_view text, char separator) {
  std::vector<E> values;
  for (int value : ToEnumValues(EnumTableOf<E>(), text, separator)) values.push_back(static_cast<E>(value));
  return values;
}

}  // namespace Extension
