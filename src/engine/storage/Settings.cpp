/*
 * Looks settings up by name in one JSON object, parsed from the pack at the first request. The
 * typed getters share Read, which takes a conversion that gives none for a value of the wrong
 * form, logs the failure and falls back on an empty value.
 */
#include "engine/storage/Settings.h"

#include <charconv>

#include "engine/Core.h"
#include "engine/storage/Resources.h"

namespace {

PerRun<std::optional<Json>> Loaded;

const Json& All() {
  // Without the resource the object is empty, so each setting asked for is reported as missing.
  if (!*Loaded) Loaded = Json::Parse(Resources::Read(Settings::ResourcePath, "json").value_or("{}"));
  return **Loaded;
}

// The message leaves the value out: it may be a key.
template <class Convert>
auto Read(std::string_view name, const char* expected, Convert convert) {
  const Json* value = All().Find(name);
  const auto result = value ? convert(*value) : std::nullopt;
  if (!result) Log::Error("the setting {0} is missing, or is not {1}", name, expected);
  return result.value_or(typename decltype(result)::value_type{});
}

std::optional<std::vector<uint8_t>> ParseHex(const Json& value) {
  if (!value.IsText() || value.AsText().size() % 2 != 0) return {};
  std::vector<uint8_t> bytes(value.AsText().size() / 2);
  const char* digits = value.AsText().data();
  for (uint8_t& byte : bytes) {
    // Exactly two digits must be used up: "0aFF" gives 10 and 255, while "0g" stops after one
    // digit and the whole text is refused.
    if (std::from_chars(digits, digits + 2, byte, 16).ptr != digits + 2) return {};
    digits += 2;
  }
  return bytes;
}

}  // namespace

namespace Settings {

bool Has(std::string_view name) { return All().Has(name); }

std::string Text(std::string_view name) {
  // Only a list is refused; other values go through ToText.
  return Read(name, "a text", [](const Json& v) { return v.IsList() ? std::nullopt : std::optional(v.ToText()); });
}

double Number(std::string_view name) {
  return Read(name, "a number",
              [](const Json& v) { return v.IsNumber() ? std::optional(v.AsDouble()) : std::nullopt; });
}

std::vector<uint8_t> Bytes(std::string_view name) { return Read(name, "hexadecimal text", ParseHex); }

}  // namespace Settings
