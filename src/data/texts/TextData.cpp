/*
 * Turns text keys into text of the player's language, which is read from the options at each call,
 * so a change of language shows in the next lookup.
 */
#include "data/texts/TextData.h"

#include "data/DataManager.h"
#include "foundation/tables/DefineTable.h"
#include "player/USER.h"
#include "player/UserOption.h"

DEFINE_TABLE(std::string, TextData) {
  COLUMNS(Index);
  COLUMNS(Kor, Eng, Jpn, Cht, Idn, Frc, Deu, Rus, Tha, Esp, Prt, Vnm).Multiline().Required();
}

const TextDataTable* STRING::GetTable() { return DataManager::Find<TextDataTable>(); }

std::string STRING::Get(std::string_view key) {
  // Indexed by the numeric value of the language option: 0 gives Kor, 2 gives Jpn. The order must
  // follow that enumeration, or texts appear in the wrong language.
  static constexpr std::string TextData::* kByLanguage[] = {
      &TextData::Kor, &TextData::Eng, &TextData::Jpn, &TextData::Cht, &TextData::Idn, &TextData::Frc,
      &TextData::Deu, &TextData::Rus, &TextData::Tha, &TextData::Esp, &TextData::Prt, &TextData::Vnm};

  // An empty key skips the table, and an absent table is treated like an absent row.
  const TextDataTable* table = key.empty() ? nullptr : GetTable();
  const Shared<const TextData> row = table ? table->GetData(key) : nullptr;
  if (!row) return std::string(key);
  const auto language = static_cast<size_t>(USER::Option()->Language);
  return language < std::size(kByLanguage) ? (*row).*kByLanguage[language] : std::string(key);
}
