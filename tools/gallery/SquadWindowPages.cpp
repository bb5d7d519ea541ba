/*
 * Shows the skill, goal and formation windows for a crew whose progress is written straight into
 * the player's records. StageCrew runs before any window is opened, so the windows find the levels
 * and skills already in place. The previews are switched on again after some windows open, since
 * the pictures need them drawing.
 */
#include "combat/TeamChar.h"
#include "combat/previews/CharRTManager.h"
#include "data/chars/CharInfo.h"
#include "data/missions/GoalInfo.h"
#include "data/skills/SkillTreeInfo.h"
#include "engine/render/Screen.h"
#include "gallery/Gallery.h"
#include "player/USER.h"
#include "player/UserData.h"
#include "player/squad/UserChar.h"
#include "player/story/UserGoal.h"
#include "support/Skirmish.h"
#include "ui/framework/UIWindowManager.h"
#include "windows/squad/UIWindowFormation.h"
#include "windows/squad/UIWindowFormationChange.h"
#include "windows/squad/UIWindowGoal.h"
#include "windows/squad/UIWindowSkill.h"

namespace {

// Four members, the leader seasoned with a few skills learnt.
void StageCrew(Skirmish& field) {
  field.Begin({"10001", "10003", "10005", "10006"});
  field.StopWorldClock();
  CharRTManager::Inst()->InitTeams();
  const Shared<UserChar> leader = USER::GetLeader();
  leader->Level = 9;
  // Starts from no learnt skills, so the loop below decides alone what is known.
  leader->ResetSkill();
  // The first steps of each tree, while points are left over to show.
  for (int step = 1; step <= 2; ++step) {
    // The steps are the outer loop, so every branch gets its first step before any gets its
    // second. A step is passed over when its row is missing, the level is too low or only 3 points
    // remain, and learnt only if the skill it requires is confirmed.
    for (int tree = 1; tree <= SKILL_TREE_INFO::kBranches; ++tree) {
      const auto row = SKILL_TREE_INFO::Get(leader->Data()->SkillID, tree, step);
      if (!row || leader->RemainSkillPoint() <= 3 || leader->Level < row->RequireLv) continue;
      if (leader->ConfirmSkill(row->RequireSkillID, row->RequireSkillLv)) leader->UpSkillLevel(row->SkillID);
    }
  }
  // Slots 2, 3 and 4 get levels 3, 4 and 5, so each member can be told apart.
  for (int slot = 2; slot <= 4; ++slot) USER::GetTeam(slot)->Level = slot + 1;
  for (const Ref<ICharRT>& preview : CharRTManager::Inst()->List) preview->GetSceneObject()->SetActive(true);
}

}  // namespace

GALLERY_PAGE(WindowSkill) {
  Skirmish field;
  StageCrew(field);
  UIWindowManager::Show<UIWindowSkill>();
  gallery.Wait(0.5);
  for (const Ref<ICharRT>& preview : CharRTManager::Inst()->List) preview->GetSceneObject()->SetActive(true);
  gallery.ShootSizes("Leader");
  UIWindowManager::Find<UIWindowSkill>()->OnTeam(2);
  gallery.Wait(0.3);
  gallery.ShootSizes("Member");
}

GALLERY_PAGE(WindowGoal) {
  Skirmish field;
  StageCrew(field);
  // One goal claimed twice, one ready to claim, one on its way, one complete.
  const auto goals = USER::Data()->Goal;
  int shown = 0;
  for (const auto& goal : goals->DataList) {
    // Goals without data or with fewer than three levels are left untouched and take none of the
    // four places.
    if (!goal->Data || goal->Data->GoalMaxLv < 3) continue;
    const double need = GOAL_INFO::GetGoalCount(goal->Data, 3);
    const int levels[] = {2, 0, 1, goal->Data->GoalMaxLv};
    // With a need of 50 for level 3, the four counts are 30, 50, 15 and 5000. Each pairs with the
    // level at the same index.
    const double counts[] = {need * 0.6, need, need * 0.3, need * 100};
    if (shown >= 4) {
      // Once four goals are set up, the remaining eligible ones are closed.
      goal->Level = UserGoalData::Closed;
      continue;
    }
    goal->Level = levels[shown];
    // Set straight on the record, which makes no remark of its own.
    Shared<UserGoalCount> counted = goals->GetCount(goal->Data->GoalType);
    if (!counted) {
      counted = MakeShared<UserGoalCount>();
      counted->Type = goal->Data->GoalType;
      goals->CountList.push_back(counted);
    }
    // Goals of the same type share one count, so it is only ever raised, never lowered by a later
    // goal.
    counted->Count = std::max(counted->Count, counts[shown]);
    ++shown;
  }
  UIWindowManager::Show<UIWindowGoal>();
  gallery.Wait(0.5);
  gallery.ShootSizes("Goals");
}

GALLERY_PAGE(WindowFormation) {
  Skirmish field;
  StageCrew(field);
  Skirmish::SetFormation("1002");
  UIWindowManager::Show<UIWindowFormation>();
  gallery.Wait(0.5);
  for (const Ref<ICharRT>& preview : CharRTManager::Inst()->List) preview->GetSceneObject()->SetActive(true);
  gallery.ShootSizes("Wedge");
  // The formation window is not closed first, so the leader's choice opens while it is still up.
  UIWindowManager::Find<UIWindowFormationChange>()->ShowChangeLeader();
  gallery.Wait(0.5);
  gallery.ShootSizes("ChangeLeader");
}
