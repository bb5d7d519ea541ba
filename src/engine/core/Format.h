#pragma once

#include <concepts>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/core/Enum.h"

// One argument of a format. A float stays a float, so that it prints in its short form.
struct FormatArg {
  template <std::integral T>
  FormatArg(T value) : Value(static_cast<int64_t>(value)) {}
  template <NamedEnum E>
  FormatArg(E value) : Value(EnumName(value)) {}
  FormatArg(bool value) : Value(value ? "True" : "False") {}
  FormatArg(float value) : Value(value) {}
  FormatArg(double value) : Value(value) {}
  FormatArg(std::string value) : Value(std::move(value)) {}
  FormatArg(std::string_view value) : Value(std::string(value)) {}
  FormatArg(const char* value) : Value(value) {}

  std::variant<int64_t, float, double, std::string> Value;
};

std::string FormatList(std::string_view format, std::span<const FormatArg> args);

// Fills "{index[,width][:style]}" places; "{{" and "}}" are braces. Styles: "D2", "F1", "N0", "X2", "R", and
// pictures such as "00", "0.##", "#,##0" and "+0;-0" (the second for negative numbers). Formats come from data, so a
// bad place is left as written.
template <class... Args>
std::string Format(std::string_view format, const Args&... args) {
  if constexpr (sizeof...(Args) == 0) {
    return FormatList(format, {});
  } else {
    const FormatArg list[] = {FormatArg(args)...};
    return FormatList(format, list);
  }
}

// Whether a format written in the code fills its places from `count` arguments and uses every one: each place is
// "{index[,width][:style]}" with an index below `count`, and a brace that starts no place is doubled.
constexpr bool FitsArguments(std::string_view format, size_t count) {
  uint64_t used = 0;
  for (size_t i = 0; i < format.size(); ++i) {
    const char c = format[i];
    if (c == '}') {
      if (i + 1 >= format.size() || format[i + 1] != '}') return false;
      ++i;
      continue;
    }
    if (c != '{') continue;
    if (i + 1 < format.size() && format[i + 1] == '{') {
      ++i;
      continue;
    }
    size_t at = i + 1, index = 0, digits = 0;
    for (; at < format.size() && format[at] >= '0' && format[at] <= '9'; ++at, ++digits) {
      index = index * 10 + static_cast<size_t>(format[at] - '0');
    }
    if (digits == 0 || digits > 2 || index >= count) return false;
    if (at < format.size() && format[at] == ',') {
      size_t width = 0;
      ++at;
      if (at < format.size() && format[at] == '-') ++at;
      for (; at < format.size() && format[at] >= '0' && format[at] <= '9'; ++at) ++width;
      if (width == 0) return false;
    }
    if (at < format.size() && format[at] == ':') {
      while (at < format.size() && format[at] != '}' && format[at] != '{') ++at;
    }
    if (at >= format.size() || format[at] != '}') return false;
    used |= uint64_t{1} << index;
    i = at;
  }
  return count >= 64 || used == (uint64_t{1} << count) - 1;
}

// A format written in the code for these arguments, checked as it is compiled: a place that would print as written,
// such as "{}", or an argument that no place prints, does not compile.
template <class... Args>
struct CheckedFormat {
  template <class Literal>
    requires std::convertible_to<const Literal&, std::string_view>
  consteval CheckedFormat(const Literal& text) : Text(text) {
    if (!FitsArguments(Text, sizeof...(Args))) throw "the format's places do not fit its arguments";
  }
  std::string_view Text;
};

// One value in one style, as "{0:style}" would print it.
std::string FormatValue(const FormatArg& value, std::string_view style = {});
