/*
 * Maps the buff table and answers whether a monster's rank lets it take a buff.
 */
#include "data/skills/BuffInfo.h"

#include "foundation/tables/DefineTable.h"

DEFINE_TABLE(std::string, BuffInfo) {
  COLUMNS(BuffID);
  COLUMNS(IsBuff, CanElite, CanBoss, CanMachine);
  COLUMNS(BuffIcon).Sprite();
  COLUMNS(UseRotation);
  COLUMNS(BuffEffect).Effect();
  COLUMNS(BuffSound).Sound();
  COLUMNS(BuffColor, Option1Type, Option2Type, Option3Type, IsStun);
}

bool BUFF_INFO::ConfirmMonster(std::string_view id, eMonsterType monsterType) {
  const Row row = Get(id);
  if (row && monsterType == eMonsterType::Boss) return row->CanBoss;
  if (row && monsterType == eMonsterType::Elite) return row->CanElite;
  // Ranks other than Boss and Elite end here whatever the row says; CanMachine is not consulted.
  return true;
}
