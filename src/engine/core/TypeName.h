#pragma once

#include <string_view>

// The name of a class as it is written in the code; pools and singletons find their templates by it.
template <class T>
constexpr std::string_view TypeName() {
  const std::string_view signature = __PRETTY_FUNCTION__;
  std::string_view name = signature.substr(signature.find("T = ") + 4);
  name.remove_suffix(1);
  constexpr std::string_view Unnamed = "(anonymous namespace)::";
  if (name.starts_with(Unnamed)) name.remove_prefix(Unnamed.size());
  return name;
}
