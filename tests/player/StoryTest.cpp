/*
 * Runs missions, talk and goals against small tables that the fixtures write themselves, so each
 * outcome follows from rows in sight. The mission tests act through MissionManager and read the
 * outcome back through USER, often after dropping the live data, which shows what was saved. A
 * mission completes by a count, by talk or after a wait, and such a wait lasts only as long as the
 * loaded save. The goal tests use a UserGoal of their own, where a level is first reached by
 * counting and then taken with LevelUp.
 */
#include "player/USER.h"
#include "player/UserData.h"
#include "player/inventory/UserInventory.h"
#include "player/save/User.h"
#include "player/squad/UserChar.h"
#include "player/story/MissionManager.h"
#include "player/story/UserGoal.h"
#include "player/story/UserStory.h"
#include "support/EngineTest.h"
#include "support/TableRows.h"

namespace {

using enum eStoryStepState;

// Puts the story rows in again after every restart, so that missions in the reloaded save find
// their entries.
class Missions : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    UseStory();
  }
  void StartAgain() {
    Restart();
    UseStory();
  }
  static Ref<MissionManager> Story() { return MissionManager::Inst(); }
  // Records all the kills in one call, so Kill(5) is a single count of 5 and not five counts.
  static void Kill(double count) { Story()->RecordMissionCount(eMissionType::TypeKill, "Wilder", count); }
  static int Exp() { return USER::GetLeader()->Exp; }

 private:
  static void UseStory() {
    // The `defaults` entry fills in what a row leaves out, and `like` copies another row. A
    // mission therefore pays 100 Exp unless its row says otherwise. Levels cost 100000, so the
    // leader's Exp never rolls over and shows directly how many rewards were paid.
    UseRows(R"(
      CharLvInfo: [{CharLv: 0, Exp: 100000}, {CharLv: 1, Exp: 100000}]
      MissionInfo:
        - defaults: {MissionName: TXT_MISSION_M0001, MsgDelay: 1, MIssionCount: 1, RewardEXP: 100}
        - {MissionID: Cull, MissionType: TypeKill, MissionValue: Wilder, MIssionCount: 3, FocusNPCID: "1001&1002",
           CompleteMonologueID: Once, CompleteRadioID: Call, NextMissionID: Rest}
        - {MissionID: Rest, MissionType: Sleeping, EndStoryStepID: Camp, StoryStepState: End}
        - {MissionID: Raid, MissionType: TypeKill, MissionValue: Wilder, IsWMissionA: true, WMissionAID: Dam}
        - {MissionID: Chat, MissionType: Talking, MissionValue: "4001"}
        - {MissionID: Sweep, MissionType: TypeKill, MissionValue: Wilder, MIssionCount: 3}
        - {MissionID: Purge, like: Sweep}
        - {MissionID: Stray, MissionType: TypeKill, MissionValue: Wilder}
      MonologueInfo:
        - {MonologueID: Once, StoryStepID: All, IsLimit: true, StringID1: TXT_MONO_SP0010}
        - {MonologueID: Late, StoryStepID: Camp, StoryStepState: End, IsAddMission: true, MissionID: Chat,
           StringID1: TXT_MONO_SP0010}
      RadioInfo: [{RadioID: Call, DialogueID: Gift}]
      DialogueInfo:
        - {DialogueID: Gift, CharID: "4001", Lines: TXT_DLG_RESCUE_01, IsAuto: true, NextDialogueID: End,
           IsRescue: true, RewardExp: 40, RewardItem1ID: "50001", RewardItem1Count: 2})");
  }
};

TEST_F(Missions, AChainIsCountedResumedAndCompleted) {
  Kill(5);  // Nothing waits for these.
  ASSERT_TRUE(Story()->AcceptMission("Cull"));
  ASSERT_TRUE(Story()->AcceptMission("Raid"));
  EXPECT_FALSE(Story()->AcceptMission("NoSuchMission"));
  EXPECT_EQ(USER::GetMissionNPCList(), (std::vector<std::string>{"1001", "1002"}));
  Kill(2);
  // Cull asks for Wilder, so this one changes nothing: the ratio below is still 2 of 3.
  Story()->RecordMissionCount(eMissionType::TypeKill, "Scavenger");

  StartAgain();
  EXPECT_FLOAT_EQ(USER::GetMissionRatio("Cull"), 2.f / 3);
  // The third kill completes Cull, whose row then leads on to Rest and sets off a monologue and a
  // radio call.
  Kill(1);
  User::Clear();  // Accepting the next mission has saved.
  EXPECT_TRUE(USER::IsCompleteMission({"Cull"}));
  EXPECT_EQ(USER::GetStoryStepState("Rest"), Start);
  EXPECT_EQ(USER::GetStoryStepState("Raid"), Start) << "a world mission counts only while it is played";
  EXPECT_EQ(Exp(), 100);
  EXPECT_EQ(USER::Story()->WaitRadios().size(), 1u);
  // Completing Cull has already shown it, and IsLimit lets it be shown only once, even after a
  // reload.
  EXPECT_FALSE(Story()->ShowMonologue("Once"));
  EXPECT_FALSE(Story()->AcceptMission("Cull"));

  // Once completed, a call that is shown again must not return to the waiting list.
  USER::Story()->CompleteRadio("Call");
  Story()->ShowRadio("Call");
  EXPECT_TRUE(USER::Story()->WaitRadios().empty());
}

TEST_F(Missions, ACountDuringTheWaitCompletesOnlyOnce) {
  // The row of Rest names Camp at End, so with this step set the mission starts its wait as soon
  // as it is accepted.
  USER::SaveStoryStep("Camp", End);
  Story()->AcceptMission("Rest");
  Story()->RecordMissionCount(eMissionType::Sleeping);
  Wait(3);
  // Both the count and the end of the wait could complete the mission. Exp of 100 and not 200
  // shows that the reward was paid once.
  EXPECT_EQ(Exp(), 100);
}

TEST_F(Missions, AWaitEndsWithItsSaveAndIsResumedByTheWorld) {
  USER::SaveStoryStep("Camp", End);
  Story()->AcceptMission("Rest");
  Wait(1);
  // Takes the running wait away with the data that it belongs to, so nothing is completed behind
  // the back of the next save.
  User::Clear();
  Wait(3);
  EXPECT_EQ(Exp(), 0);

  // The wait starts over at its full length: the second already spent does not count, so the
  // mission is open at 1.9 and done by 2.1.
  Story()->ResumeWaits();
  Wait(1.9);
  EXPECT_EQ(USER::GetStoryStepState("Rest"), Start);
  Wait(0.2);
  EXPECT_EQ(USER::GetStoryStepState("Rest"), End);
  EXPECT_EQ(Exp(), 100);
}

// A target of several is a total of the shared counter: taken up when the counter already stands there, the mission
// completes after the wait, and so does one whose wait a quit cut short, once the world resumes.
TEST_F(Missions, AMissionTakenUpWithItsTotalAlreadyMadeCompletes) {
  ASSERT_TRUE(Story()->AcceptMission("Cull"));
  // Brings the shared Wilder counter to 3, just what Sweep asks for. Completing Cull does not set
  // it back.
  Kill(3);
  ASSERT_TRUE(USER::IsCompleteMission({"Cull"}));
  ASSERT_TRUE(Story()->AcceptMission("Sweep"));
  ASSERT_TRUE(Story()->AcceptMission("Stray"));
  Wait(1.9);
  EXPECT_EQ(USER::GetStoryStepState("Sweep"), Start);
  Wait(0.2);
  EXPECT_EQ(USER::GetStoryStepState("Sweep"), End) << "its three were killed for the mission before it";
  EXPECT_EQ(USER::GetStoryStepState("Stray"), Start) << "one that asks for a single kill asks for a new one";
  Kill(1);
  EXPECT_EQ(USER::GetStoryStepState("Stray"), End);
  // Cull, Sweep and Stray at 100 each. Rest was taken up after Cull but has paid nothing, because
  // Camp is not at End.
  EXPECT_EQ(Exp(), 300);

  // The counter now stands at 4 against a target of 3, so a total already passed is as good as one
  // just met.
  ASSERT_TRUE(Story()->AcceptMission("Purge"));
  StartAgain();
  Wait(3);
  EXPECT_EQ(USER::GetStoryStepState("Purge"), Start);
  Story()->ResumeWaits();
  Wait(2.1);
  EXPECT_EQ(USER::GetStoryStepState("Purge"), End);
}

TEST_F(Missions, TalkStartsAndCompletesMissionsAndItsRewardsAreSaved) {
  // Late asks for Camp at End, so it is refused until that step is saved. Once shown, it hands out
  // the mission Chat.
  EXPECT_FALSE(Story()->ShowMonologue("Late"));
  USER::SaveStoryStep("Camp", End);
  EXPECT_TRUE(Story()->ShowMonologue("Late"));
  // Gift is spoken by 4001, the very value that Chat waits for, so this talk completes the mission
  // and also pays its own rewards.
  Story()->ShowDialogue(nullptr, "", "Gift", false);

  User::Clear();
  EXPECT_TRUE(USER::IsCompleteMission({"Chat"}));
  // 100 for the mission and 40 from the dialogue row.
  EXPECT_EQ(Exp(), 140);
  EXPECT_EQ(USER::Inventory()->GetTotalCount("50001", eStorageType::All), 2);
  // The dialogue is marked IsRescue, which counts one survivor towards the goals.
  EXPECT_EQ(USER::Data()->Goal->GetCount(eGoalType::Survivor)->Count, 1);
}

class Goals : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    UseRows(kRows);
    goals.Init();
    // Keeps the first two letters of each announcement's ID, so the order and number of lines
    // spoken can be checked as one short string.
    goals.Event_Monologue.Add({Unowned, [this](const std::string& id, const auto&) { spoken += id.substr(0, 2); }});
  }

  // Totals of 10 and 20 reach the two levels, which add 5 and 7 to Health.
  const std::string kRows = R"(
    GoalInfo:
      - defaults: {GoalName: TXT_GOAL_COOK, GoalMaxLv: 2, RewardOptionType: Health, Lv1GoalCount: 10, Lv2GoalCount: 20,
                   Lv1RewardValue: 5, Lv2RewardValue: 7}
      - {GoalID: Survey, GoalType: Exploring}
      - {GoalID: Cook, GoalType: Cooking})";
  UserGoal goals;
  std::string spoken;
};

TEST_F(Goals, OpenAreAnnouncedAndLevelUp) {
  EXPECT_TRUE(goals.GetData("Survey")->Valid());
  // Survey is open from the start, while Cook opens with the first count of its type.
  EXPECT_FALSE(goals.GetData("Cook")->Valid());
  goals.AddCount(eGoalType::Cooking, 9);
  EXPECT_TRUE(goals.GetData("Cook")->Valid());
  // 9 + 0.8 is 9.8, which is not rounded up to 10. The 0.4 that follows makes 10.2 and brings the
  // level within reach.
  goals.AddCount(eGoalType::Cooking, 0.8);
  EXPECT_EQ(goals.LevelUpCount, 0);
  goals.AddCount(eGoalType::Cooking, 0.4);
  EXPECT_EQ(goals.LevelUpCount, 1);
  EXPECT_EQ(spoken, "G2G3");
  // Reaching a level gives nothing yet: the bonus counts only after LevelUp has taken it.
  EXPECT_EQ(goals.GetOptionValue(eOptionType::Health), 0);

  goals.LevelUp("Cook");
  EXPECT_FALSE(goals.IsReward("Cook"));
  // 10.2 + 15 is 25.2, beyond the 20 of level 2.
  goals.AddCount(eGoalType::Cooking, 15);  // Past the next level, without landing on it.
  EXPECT_EQ(goals.LevelUpCount, 1);
  EXPECT_EQ(spoken, "G2G3");
  goals.LevelUp("Cook");
  // Cook is at its highest level by now, so this call changes nothing, and Health adds up to 5 + 7
  // = 12.
  goals.LevelUp("Cook");
  EXPECT_EQ(goals.LevelUpCount, 0);
  EXPECT_EQ(goals.GetOptions(), (std::vector<OptionData>{{eOptionType::Health, 12}}));
}

TEST_F(Goals, OutliveAnEmptyTableAndFollowAChangedOne) {
  goals.AddCount(eGoalType::Cooking, 12);
  goals.LevelUp("Cook");
  UseRows("GoalInfo: []");
  goals.Init();
  // Counted although no row is there to use it: 12 + 1 makes the 13 that the next table meets.
  goals.AddCount(eGoalType::Cooking, 1);
  // Without its row the level taken earlier gives no bonus, but it is not forgotten: Cook is back
  // at level 1 below.
  EXPECT_EQ(goals.GetOptionValue(eOptionType::Health), 0);

  UseRows(Strings::Replace(kRows, "Survey, GoalType: Exploring", "Bake, GoalType: Cooking"));
  goals.Init();
  EXPECT_EQ(goals.GetData("Cook")->Level, 1);
  EXPECT_FALSE(goals.GetData("Survey"));
  // Its type was counted before it came, and only a type's first count opens goals: it stays closed, and its level
  // within reach (13 of 10) is not offered.
  EXPECT_EQ(goals.GetData("Bake")->Level, -1);
  EXPECT_EQ(goals.LevelUpCount, 0);
  goals.AddCount(eGoalType::Cooking, 1);
  EXPECT_EQ(goals.GetData("Bake")->Level, -1);
  EXPECT_EQ(goals.LevelUpCount, 0);
}

}  // namespace
