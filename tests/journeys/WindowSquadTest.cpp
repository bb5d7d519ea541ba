#include "combat/TeamChar.h"
#include "data/chars/CharInfo.h"
#include "data/missions/GoalInfo.h"
#include "data/texts/TextData.h"
#include "journeys/WindowJourney.h"
#include "player/UserData.h"
#include "player/squad/UserChar.h"
#include "player/story/UserGoal.h"
#include "player/story/UserTutorial.h"
#include "windows/squad/UIWindowFormationChange.h"
#include "windows/squad/UIWindowGoal.h"
#include "windows/squad/UIWindowSkill.h"
#include "windows/widgets/UIItemChar.h"
#include "windows/widgets/UIItemSkill.h"
#include "world/CameraFollow.h"
#include "world/MinimapCamera.h"

namespace {

class WindowSquad : public WindowJourney {
 protected:
  // Fills the squad to four with the first characters outside it but the newcomer.
  static void FillSquad(const std::string& newcomer) {
    std::vector<std::string> spare;
    for (const auto& id : CHAR_INFO::GetAllCharIDs()) {
      if (!USER::IsTeam(id) && id != newcomer) spare.push_back(id);
    }
    std::ranges::sort(spare);
    for (int slot = 1; slot <= 4; ++slot) {
      if (USER::GetTeam(slot)) continue;
      // One already met waits in camp, and is simply called up.
      USER::UnlockChar(spare.front(), slot)->TeamSlot = slot;
      spare.erase(spare.begin());
      CharManager::Inst()->CreateTeamChar(slot, true, true);
    }
    CharManager::Inst()->UpdateMemberFollow();
  }
  static std::vector<std::string> Standing() {
    std::vector<std::string> ids;
    for (const auto& c : CharManager::Inst()->Teams) ids.push_back(c->CharID());
    return ids;
  }
  void TapButtonOf(Ref<SceneNode> node) {
    const auto button = node->Get<GuiButton>();
    ASSERT_TRUE(button) << node->Name;
    const auto at = GuiProbe::TouchPointOf(button);
    ASSERT_TRUE(at) << node->Name << " cannot be touched";
    Tap(*at);
    Step(2);
  }
};

// A crew member met in the field joins in the leader's place: the newcomer leads, with the cameras and the squad
// behind, the old leader goes back to camp; a skill raised and a goal claimed show in the newcomer's stats.
TEST_F(WindowSquad, ANewcomerTakesTheLeadersPlaceAndTheSquadFollowsWithTheStatsChanged) {
  EnterWorld();
  // The first aid kit by the wreck brings the leader round, and with that the squad's buttons.
  UseNPC("1001");
  ASSERT_TRUE(StepUntil([] { return !USER::Tutorial()->IsWeakness(); }, 10));
  Wait(3);
  // Ines waits by the pond north of the camp.
  const std::string oldLeader = USER::GetLeader()->CharID, newcomer = "10003";
  FillSquad(newcomer);
  const auto before = Standing();
  ASSERT_EQ(before.size(), 4u);
  USER::UnlockChar(newcomer, 0);  // met before, and so known by sight
  WorldMain::Inst()->MoveMap("Zone_X11Y14", Vec3(20, 9, 0));
  ASSERT_TRUE(StepUntil([] { return BgManager::CurMapID() == "Zone_X11Y14" && !WorldMain::Inst()->IsLoading; }, 30));
  Step(10);
  const Ref<NPC> survivor = BgManager::GetNPC(newcomer);
  ASSERT_TRUE(survivor) << "Ines is not by the pond";
  ASSERT_TRUE(WalkTo(Vec2(survivor->GetNode().Position()) - Vec2(1.2f, 0)));
  Step(5);
  ASSERT_TRUE(InteractionManager::Inst()->NearObj);
  Tap(ActionButton());
  ASSERT_TRUE(Opens<UIWindowFormationChange>());
  const auto change = UIWindowManager::Find<UIWindowFormationChange>();
  ASSERT_EQ(change->Items.size(), 4u) << "anyone in the squad can make room";
  Screenshot("Squad_WhoMakesRoom");
  ExpectCleanTexts();

  // The leader's portrait, touched twice.
  const auto leaderPortrait = change->Items[0];
  const auto at = GuiProbe::TouchPointOf(leaderPortrait->GetNode().Get<GuiButton>());
  ASSERT_TRUE(at);
  Tap(*at);
  Tap(*at);
  ASSERT_TRUE(Closes<UIWindowFormationChange>());
  Step(2);
  EXPECT_EQ(USER::GetLeader()->CharID, newcomer);
  EXPECT_EQ(USER::GetTeamSlot(oldLeader), 0) << "the old leader is back in camp";
  EXPECT_THAT(Standing(), testing::ElementsAre(newcomer, before[1], before[2], before[3]));
  EXPECT_FALSE(BgManager::GetNPC(newcomer)) << "Ines has joined, not stayed";
  const Ref<TeamChar> leader = CharManager::LeaderInst();
  ASSERT_EQ(leader->CharID(), newcomer);
  EXPECT_EQ(CameraFollow::Inst()->Player, leader->NodeRef());

  // A skill point goes into the second tree's first skill, which hardens the newcomer.
  const Shared<UserChar> member = USER::GetLeader();
  member->Level = 3;
  const int health = leader->MaxHP;
  TapControl("UIWindowWorldHud/Skill");
  ASSERT_TRUE(Opens<UIWindowSkill>());
  const auto skills = UIWindowManager::Find<UIWindowSkill>();
  ASSERT_GT(skills->SkillTree.size(), 1u);
  TapButtonOf(skills->SkillTree[1]->NodeRef());
  TapControl(STRING::Get("TXT_SKILL_RAISE"));
  Screenshot("Squad_SkillRaised");
  ExpectCleanTexts();
  EXPECT_EQ(member->RemainSkillPoint(), member->TotalSkillPoint() - 1);
  TapControl("UIWindowSkill/Close");
  ASSERT_TRUE(Closes<UIWindowSkill>());
  EXPECT_GT(leader->MaxHP, health);

  // A goal reached is claimed once, however often its button is touched, and the squad moves faster for it.
  const auto goals = USER::Data()->Goal;
  const auto survey = std::ranges::find_if(goals->DataList, [](const auto& g) { return g->Data->GoalID == "Survey"; });
  ASSERT_NE(survey, goals->DataList.end());
  USER::RecordGoalCount((*survey)->Data->GoalType, GOAL_INFO::GetGoalCount((*survey)->Data, 1));
  const float mobility = leader->GetMobility();
  TapControl("UIWindowWorldHud/Goal");
  ASSERT_TRUE(Opens<UIWindowGoal>());
  const auto goalWindow = UIWindowManager::Find<UIWindowGoal>();
  const auto cell =
      std::ranges::find_if(goalWindow->LayoutItemList, [&](const auto& c) { return c->UserData == *survey; });
  ASSERT_NE(cell, goalWindow->LayoutItemList.end());
  TapButtonOf((*cell)->Reward);
  if ((*cell)->Reward->IsActiveInTree()) TapButtonOf((*cell)->Reward);
  EXPECT_EQ((*survey)->Level, 1);
  EXPECT_FALSE((*cell)->Reward->IsActiveInTree());
  Screenshot("Squad_GoalClaimed");
  ExpectCleanTexts();
  TapControl("UIWindowGoal/Close");
  ASSERT_TRUE(Closes<UIWindowGoal>());
  EXPECT_GT(leader->GetMobility(), mobility);

  // Off down the track: the cameras stay on the new leader, and the squad keeps up.
  const Vec2 start = LeaderPos();
  ASSERT_TRUE(WalkTo(start + Vec2(-8, 0)));
  Wait(2);
  EXPECT_EQ(CameraFollow::Inst()->Player, leader->NodeRef());
  EXPECT_EQ(MinimapCamera::Inst()->Player, leader->NodeRef());
  for (const auto& c : CharManager::Inst()->Teams) {
    EXPECT_LT(Math::Distance(Vec2(c->GetNode().Position()), LeaderPos()), 4) << c->CharID() << " fell behind";
  }
  Screenshot("Squad_WalkedOff");

  // Back in the camp, the old leader waits by the fire, and the newcomer is out with the squad, not beside it.
  GoToCamp();
  const Ref<NPC> waiting = BgManager::GetNPC(oldLeader);
  ASSERT_TRUE(waiting) << "the old leader is not in the camp";
  EXPECT_TRUE(waiting->Char) << "the old leader stands there without a figure";
  EXPECT_FALSE(BgManager::GetNPC(newcomer));
  Screenshot("Squad_OldLeaderInCamp");
}

}  // namespace
