#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// What a publisher configures: keys, addresses, ids. The sources are content/settings/*.yaml, and a setting is named
// by its file and its path of keys: `Tables: {Key: ...}` in Security.yaml is "Security.Tables.Key".
// Asking for a setting that the pack lacks logs an error and gives an empty value.
namespace Settings {

// The resource that the packer writes: one flat JSON object.
inline constexpr std::string_view ResourcePath = "Settings";

bool Has(std::string_view name);
std::string Text(std::string_view name);
double Number(std::string_view name);
// Written as hexadecimal digits, in quotes.
std::vector<uint8_t> Bytes(std::string_view name);

}  // namespace Settings
