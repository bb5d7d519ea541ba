/*
 * Maps the stat table and turns a stat with its raw value into display text, falling back to an
 * empty string without a row.
 */
#include "data/skills/AbilityInfo.h"

#include "data/texts/TextData.h"
#include "foundation/tables/DefineTable.h"
#include "player/GameUtil.Story.h"

DEFINE_TABLE(eOptionType, AbilityInfo) {
  COLUMNS(OptionType);
  COLUMNS(Name).TextKey().Required();
  COLUMNS(ValueFormat, ValueRate);
  COLUMNS(Icon).Sprite();
}

std::string ABILITY_INFO::GetName(eOptionType type) {
  const Row row = Get(type);
  return row ? STRING::Get(row->Name) : std::string();
}

std::string ABILITY_INFO::GetIcon(eOptionType type) {
  const Row row = Get(type);
  return row ? row->Icon : std::string();
}

std::string ABILITY_INFO::ToString(const Row& data, float value, bool useName) {
  if (!data) return {};
  // The rate comes before the format: 0.05 at rate 100 becomes 5, which "{0:+0.#;-0.#}%" writes as
  // "+5%".
  const std::string shown = GameUtil::ConvertCulture(Format(data->ValueFormat, data->ValueRate * value));
  return useName ? STRING::Get(data->Name) + ' ' + shown : shown;
}
