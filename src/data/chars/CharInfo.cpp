/*
 * Lays out the columns of the squad table and answers small questions about its rows. The lookups
 * by id accept one without a row and fall back to 0 or an empty text, while GetSub starts from a
 * row already in hand.
 */
#include "data/chars/CharInfo.h"

#include "data/chars/CharSubInfo.h"
#include "data/texts/TextData.h"
#include "foundation/tables/DefineTable.h"

DEFINE_TABLE(std::string, CharInfo) {
  COLUMNS(CharID).Row("CharSubInfo");
  COLUMNS(Name).TextKey().Required();
  COLUMNS(FullName, Icon, Description, Class, Gender, MonsterSubType);
  COLUMNS(Scale).Positive();
  COLUMNS(MoveRadius, MoveCenter);
  COLUMNS(JobName).TextKey();
  COLUMNS(ActiveSkillID).Row("ActiveSkillInfo");
  COLUMNS(SkillID).Row("SkillTreeInfo", "SkillTreeID").Required();
  COLUMNS(Damage, DamageBonus);
  COLUMNS(Health).Positive();
  COLUMNS(Control, Mobility, Defense, DamageReduction, HeadShotDamage, HeadShotDefense, BlockPointMax, BlockPointDP,
          BlockPointRecovery, FireRate, ReloadSpeed, Range, ProjectileSpeed, Tough, ResistKnockBack, StatusEffectResist,
          EXP, RecuperativePower);
  COLUMNS(ItemSet).Row("ItemInfo");
}

// `data` must hold a row, as it is read unchecked; the result follows the CharID that both tables
// share.
Shared<const CharSubInfo> CHAR_INFO::GetSub(const Row& data) { return CHAR_SUB_INFO::Get(data->CharID); }

int CHAR_INFO::GetHP(std::string_view id) {
  const Row row = Get(id);
  return row ? row->Health : 0;
}

// Goes through the text table, because the column holds a key and not the name.
std::string CHAR_INFO::GetName(std::string_view id) {
  const Row row = Get(id);
  return row ? STRING::Get(row->Name) : std::string();
}
