/*
 * Maps the active skill table, whose weapon, buff and debuff cells refer to other tables, and
 * derives a skill's enum type from its ID.
 */
#include "data/skills/ActiveSkillInfo.h"

#include "foundation/tables/DefineTable.h"

DEFINE_TABLE(std::string, ActiveSkillInfo) {
  COLUMNS(ActiveSkillID);
  COLUMNS(ActiveSkillName, ActiveSkillDECS).TextKey().Required();
  COLUMNS(ActiveSkillIcon).Sprite();
  COLUMNS(ActiveAni);
  COLUMNS(ActiveFx).Effect();
  COLUMNS(ActiveSound).Sound();
  COLUMNS(ActiveColor, IsExtraWeapon);
  COLUMNS(SkillWeaponID).Row("WeaponInfo");
  COLUMNS(FireTime, CoolTime, IsBuff, IsSquadBuff);
  COLUMNS(BuffID).Row("BuffInfo");
  COLUMNS(BuffValue1, BuffValue2, BuffValue3, BuffDuration, IsChangeTracer, TracerType, IsDeBuff, DeBuffRange);
  COLUMNS(DebuffID).Row("BuffInfo");
  COLUMNS(DeBuffValue1, DeBuffValue2, DeBuffValue3, DeBuffDuration, IsRecovery, RecoveryHP, RecoveryTime);
}

// Renaming an ID in the table or an enumerator in the code breaks the match, and the skill then
// counts as None. `data` is read unchecked, so it must hold a row.
eActiveSkillType ACTIVE_SKILL_INFO::GetActiveSkillType(const Row& data) {
  return EnumFromName<eActiveSkillType>(data->ActiveSkillID).value_or(eActiveSkillType::None);
}
