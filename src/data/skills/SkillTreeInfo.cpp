/*
 * Maps the skill tree table and finds a single cell by its tree, column and row.
 */
#include "data/skills/SkillTreeInfo.h"

#include "foundation/tables/DefineTable.h"

DEFINE_TABLE(int, SkillTreeInfo) {
  COLUMNS(Index);
  COLUMNS(SkillTreeID).Required();
  COLUMNS(TreeNum, StepNum).Positive();
  COLUMNS(IsConnect, RequireLv);
  COLUMNS(RequireSkillID, RequireSkillLv).Row("SkillInfo");
  COLUMNS(SkillID).Row("SkillInfo").Required();
}

SKILL_TREE_INFO::Row SKILL_TREE_INFO::Get(std::string_view id, int treeNum, int stepNum) {
  return First([&](const SkillTreeInfo& row) {
    // The three values together pick the cell, and the first match wins. An empty id finds
    // nothing.
    return !id.empty() && row.SkillTreeID == id && row.TreeNum == treeNum && row.StepNum == stepNum;
  });
}
