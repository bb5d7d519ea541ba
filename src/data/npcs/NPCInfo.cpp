/*
 * Binds the NPC rows and reads from them the body for a grade, the use of a map icon and the
 * upgrade target.
 */
#include "data/npcs/NPCInfo.h"

#include "data/NumberedColumns.h"
#include "data/common/SpriteInfo.h"
#include "foundation/tables/DefineTable.h"

DEFINE_TABLE(std::string, NPCInfo) {
  COLUMNS(NPCID);
  COLUMNS(NPCName).TextKey();
  COLUMNS(Class, IsInteraction, ShowName, IsSurvivor);
  COLUMNS(NPCMapIcon).Sprite();
  COLUMNS(MapIconScale);
  COLUMNS(NPCIcon).Sprite();
  COLUMNS(MoveRadius, MoveCenter);
  // The target is another row of this same table.
  COLUMNS(UpgradeTarget).Row("NPCInfo");
  COLUMNS(Scale).Positive();
  COLUMNS(Height, NPCResourceType, StartGrade, UpgradeMax, NPCResource0, NPCResource1, NPCResource2, NPCResource3,
          NPCResource4, NPCResource5, NPCEffect1, NPCEffect2, NPCEffect3, NPCEffect4, NPCEffect5, StatID, WeaponID,
          ActiveSkillID);
}

std::string NPC_INFO::GetResource(const Row& data, int grade) {
  // This is no clamp to the nearest end: with grades 1 to 3, both 0 and 4 become 1.
  if (grade < data->StartGrade || grade > data->UpgradeMax) grade = data->StartGrade;
  return Nth(grade, data->NPCResource0, data->NPCResource1, data->NPCResource2, data->NPCResource3, data->NPCResource4,
             data->NPCResource5);
}

bool NPC_INFO::UseMapIcon(const Row& data) { return SPRITE_INFO::Valid(data->NPCMapIcon); }

std::string NPC_INFO::GetUpgradeTarget(std::string_view id) {
  const Row row = Get(id);
  // An unknown id gives the same empty text as an NPC without a target.
  return row ? row->UpgradeTarget : std::string();
}
