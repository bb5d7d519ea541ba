/*
 * Binds the animated bodies and finds one by NPC and grade.
 */
#include "data/npcs/NPCAnimInfo.h"

#include "foundation/tables/DefineTable.h"

DEFINE_TABLE(int, NPCAnimInfo) {
  COLUMNS(Index);
  COLUMNS(NPCID).Row("NPCInfo").Required();
  COLUMNS(Grade);
  COLUMNS(SkeletonID).Row("SkeletonInfo").Required();
  COLUMNS(Layer, AnimShadow, Idle, Idle_RX);
}

NPC_ANIM_INFO::Row NPC_ANIM_INFO::Get(std::string_view id, int grade) {
  // The grade must match exactly; there is no fallback to a lower one.
  return First([&](const NPCAnimInfo& row) { return !id.empty() && row.NPCID == id && row.Grade == grade; });
}
