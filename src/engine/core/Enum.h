#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

// Declares an enumeration whose names are known at run time: NAMED_ENUM(eSpec, NONE, LOW, HIGH = 3);
// Explicit values must be plain integer literals.
#define NAMED_ENUM(Name, ...)                                                      \
  enum class Name { __VA_ARGS__ };                                                 \
  [[maybe_unused]] constexpr const char* EnumSource(Name) { return #__VA_ARGS__; } \
  static_assert(true)

// The same, inside a class.
#define NAMED_MEMBER_ENUM(Name, ...)                                     \
  enum class Name { __VA_ARGS__ };                                       \
  friend constexpr const char* EnumSource(Name) { return #__VA_ARGS__; } \
  static_assert(true)

template <class E>
concept NamedEnum = std::is_enum_v<E> && requires(E value) { EnumSource(value); };

// The names and values of one enumeration, in declaration order. Names are case-sensitive.
class EnumTable {
 public:
  struct Entry {
    std::string Name;
    int Value;
  };

  explicit EnumTable(std::string_view source);
  std::optional<int> ValueOf(std::string_view name) const;
  // The number as text when no name has that value.
  std::string NameOf(int value) const;

  std::vector<Entry> Entries;
};

template <NamedEnum E>
const EnumTable& EnumTableOf() {
  static const EnumTable table(EnumSource(E{}));
  return table;
}

template <NamedEnum E>
std::string EnumName(E value) {
  return EnumTableOf<E>().NameOf(static_cast<int>(value));
}

template <NamedEnum E>
std::optional<E> EnumFromName(std::string_view name) {
  const auto value = EnumTableOf<E>().ValueOf(name);
  return value ? std::optional(static_cast<E>(*value)) : std::nullopt;
}

template <NamedEnum E>
std::vector<E> EnumValues() {
  std::vector<E> values;
  for (const auto& entry : EnumTableOf<E>().Entries) values.push_back(static_cast<E>(entry.Value));
  return values;
}
