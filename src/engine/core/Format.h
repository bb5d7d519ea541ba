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

// One value in one style, as "{0:style}" would print it.
std::string FormatValue(const FormatArg& value, std::string_view style = {});
