#pragma once

#include "data/TableAccessor.h"

// One cell of a character's skill tree.
struct SkillTreeInfo {
  int Index = 0;
  std::string SkillTreeID;       // named by CharInfo::SkillID
  int TreeNum = 0, StepNum = 0;  // column and row in the skill window, from 1
  bool IsConnect = false;        // a line is drawn to this cell
  int RequireLv = 0;             // of the character
  std::string RequireSkillID;
  int RequireSkillLv = 0;
  std::string SkillID;
};

using SkillTreeInfoTable = DataParser<int, SkillTreeInfo>;

struct SKILL_TREE_INFO : TableAccessor<SkillTreeInfoTable> {
  // The cells of the skill window; every tree fills them all.
  static constexpr int kBranches = 3;
  static constexpr int kSteps = 4;

  static Rows Get(std::string_view id) { return Where(&SkillTreeInfo::SkillTreeID, id); }
  static Row Get(std::string_view id, int treeNum, int stepNum);
};
