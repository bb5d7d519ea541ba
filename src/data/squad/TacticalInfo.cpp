/*
 * Maps the tactical support table and picks the cells that belong to a grade. The columns numbered
 * Lv1 to Lv5 are chosen with Nth, which counts from 0, while grades and levels count from 1.
 * Summons and strikes share the same rows, and IsSummon decides which set of IDs applies.
 */
#include "data/squad/TacticalInfo.h"

#include "data/NumberedColumns.h"
#include "data/texts/TextData.h"
#include "foundation/tables/DefineTable.h"

DEFINE_TABLE(std::string, TacticalInfo) {
  COLUMNS(TacticalID).Row("NPCInfo");
  COLUMNS(TacticalName).TextKey();
  COLUMNS(ButtonIcon, ChargeIcon).Sprite();
  COLUMNS(CoolTime);
  COLUMNS(MaxCharge).Positive();
  COLUMNS(WMissionOpen, ActiveAni, ActiveFx);
  COLUMNS(Sound).Sound();
  COLUMNS(SoundDelay, StartDelay);
  COLUMNS(ChargeItem1ID, ChargeItem1Count, ChargeItem2ID, ChargeItem2Count, ChargeItem3ID, ChargeItem3Count)
      .Row("ItemInfo");
  COLUMNS(IsSummon, SummonDuration);
  COLUMNS(SummonLv1ID, SummonLv2ID, SummonLv3ID, SummonLv4ID, SummonLv5ID).Row("MonsterInfo");
  COLUMNS(WeaponLv1ID, WeaponLv2ID, WeaponLv3ID, WeaponLv4ID, WeaponLv5ID).Row("WeaponInfo");
  COLUMNS(Lv1DECS, Lv2DECS, Lv3DECS, Lv4DECS, Lv5DECS).TextKey();
}

std::string TACTICAL_INFO::GetName(const Row& data) { return data ? STRING::Get(data->TacticalName) : std::string(); }

std::string TACTICAL_INFO::GetDesc(const Row& data, int grade) {
  // Grade 1 takes index 0, Lv1DECS, and grade 5 takes index 4, Lv5DECS. The row is read unchecked
  // here, so `data` must hold one.
  return STRING::Get(Nth(grade - 1, data->Lv1DECS, data->Lv2DECS, data->Lv3DECS, data->Lv4DECS, data->Lv5DECS));
}

ItemCounts TACTICAL_INFO::GetChargeItems(const Row& data) {
  // The three price columns are passed on as ID and count pairs, so each ID must stay beside its
  // own count.
  return CountItems({{data->ChargeItem1ID, data->ChargeItem1Count},
                     {data->ChargeItem2ID, data->ChargeItem2Count},
                     {data->ChargeItem3ID, data->ChargeItem3Count}});
}

std::string TACTICAL_INFO::GetSpawnID(const Row& data, int level) {
  if (!data) return {};
  const TacticalInfo& row = *data;
  // Only one family of columns is read: at level 3 a summon gives SummonLv3ID and a strike
  // WeaponLv3ID, even if the other cell is filled too.
  if (row.IsSummon) {
    return Nth(level - 1, row.SummonLv1ID, row.SummonLv2ID, row.SummonLv3ID, row.SummonLv4ID, row.SummonLv5ID);
  }
  return Nth(level - 1, row.WeaponLv1ID, row.WeaponLv2ID, row.WeaponLv3ID, row.WeaponLv4ID, row.WeaponLv5ID);
}
