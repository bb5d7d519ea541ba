#pragma once

#include "engine/Core.h"

class GuiLabel;
enum class eLanguage;

// Small text tools.
namespace Util {

// Leading empty values leave no trace.
std::string CreateSplitString(const std::vector<std::string>& values, char sp);
// The parts that are not empty, joined with "/".
std::string PathCombine(std::vector<std::string> pathArray);
// Removes up to ten "[...]" tags.
std::string RemoveColorTag(std::string str);
// What fits into `maxLine` lines (any number, if 0) of the label's font, and the rest.
std::array<std::string, 2> WrapText(Ref<GuiLabel> label, std::string_view text, float maxLineWidth, int maxLine);
inline std::string ConvertVector3ToString(Vec3 v) { return Format("({0}, {1}, {2})", v.x, v.y, v.z); }
// The three-letter code that names the language's flag.
std::string GetLanguageFlag(eLanguage type);

// By exact name, or as a number. A failure gives the value 0.
template <NamedEnum T>
bool EnumParse(std::string_view value, T& type) {
  const auto number = Strings::ParseInteger(value);
  const std::optional<T> parsed = number ? static_cast<T>(*number) : EnumFromName<T>(value);
  type = parsed.value_or(T{});
  return parsed.has_value();
}
// In rising order of value.
template <NamedEnum T>
std::vector<T> GetEnumArray() {
  std::vector<T> values = EnumValues<T>();
  std::ranges::stable_sort(values);
  return values;
}
// The text of each, in order.
template <class T>
std::vector<std::string> ToStringByArray(std::span<const T> array) {
  std::vector<std::string> texts;
  for (const T& value : array) texts.push_back(Format("{0}", value));
  return texts;
}
template <class T>
std::vector<std::string> ToStringByArray(const std::vector<T>& array) {
  return ToStringByArray(std::span<const T>(array));
}
// The members of an object of data from outside, in its own order.
inline std::vector<std::pair<std::string, Json>> CastDict(const Json& dictionary) {
  std::vector<std::pair<std::string, Json>> entries;
  for (const auto& [key, value] : dictionary.Members()) entries.emplace_back(key, value);
  return entries;
}
// The same, typed. A null value is the type's empty one; a value of another kind throws.
template <class TValue>
OrderedMap<std::string, TValue> ConvertDic(const Json& dictionary) {
  OrderedMap<std::string, TValue> typed;
  for (const auto& [key, value] : dictionary.Members()) FromJson(typed[key], value);
  return typed;
}
template <Described T>
T DeepClone(const T& source) {
  T copy;
  CopyValue(copy, source);
  return copy;
}

}  // namespace Util
