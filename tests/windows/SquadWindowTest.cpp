#include <bit>

#include "combat/CharManager.h"
#include "combat/Enums.h"
#include "combat/TeamChar.h"
#include "data/chars/CharInfo.h"
#include "data/missions/GoalInfo.h"
#include "data/skills/AbilityInfo.h"
#include "data/skills/SkillTreeInfo.h"
#include "data/squad/FormationInfo.h"
#include "data/texts/TextData.h"
#include "engine/gui/GuiButton.h"
#include "engine/gui/GuiLabel.h"
#include "engine/gui/GuiRect.h"
#include "player/USER.h"
#include "player/UserData.h"
#include "player/UserOption.h"
#include "player/squad/UserChar.h"
#include "player/story/UserGoal.h"
#include "support/GameTest.h"
#include "support/GuiProbe.h"
#include "ui/MESSAGE.h"
#include "ui/UIWindowWorldHud.h"
#include "ui/framework/UIWindowManager.h"
#include "ui/widgets/UIString.h"
#include "windows/squad/UIWindowFormation.h"
#include "windows/squad/UIWindowFormationChange.h"
#include "windows/squad/UIWindowGoal.h"
#include "windows/squad/UIWindowSkill.h"
#include "windows/widgets/UIItemChar.h"
#include "windows/widgets/UIItemFormationTeam.h"
#include "windows/widgets/UIItemSkill.h"
#include "windows/widgets/UIItemSkillInfo.h"
#include "world/CameraFollow.h"

namespace {

class SquadWindow : public GameTest {
 protected:
  static Shared<const SkillTreeInfo> FirstCell(const Shared<UserChar>& member) {
    return SKILL_TREE_INFO::Get(member->Data()->SkillID, 1, 1);
  }
};

TEST_F(SquadWindow, RaisingASkillSpendsOnePointAndSurvivesARestart) {
  EnterWorld();
  const Shared<UserChar> leader = USER::GetLeader();
  leader->ResetSkill();
  leader->Level = 3;
  const auto row = FirstCell(leader);
  ASSERT_TRUE(row);
  ASSERT_LE(row->RequireLv, 3);

  UIWindowWorldHud::Inst()->OnSkillUp();
  const auto window = UIWindowManager::Find<UIWindowSkill>();
  ASSERT_TRUE(window && window->IsShow()) << "the HUD's button opens it";
  EXPECT_EQ(window->SubTitle->Text, STRING::GetFormat("TXT_SKILL_SUB_TITLE", 2, 2));
  EXPECT_EQ(window->SelectedItem, window->SkillTree[0]) << "the first cell of the first tree is chosen";
  ExpectCleanTexts();

  TapControl(STRING::Get("TXT_SKILL_RAISE"));
  EXPECT_EQ(leader->GetSkillLevel(row->SkillID), 1);
  EXPECT_EQ(leader->RemainSkillPoint(), 1);
  EXPECT_EQ(window->SubTitle->Text, STRING::GetFormat("TXT_SKILL_SUB_TITLE", 1, 2));
  EXPECT_TRUE(window->SkillTree[0]->IsSelected()) << "the raised cell stays chosen";
  EXPECT_EQ(window->SkillTree[0]->Level, 1);

  // A double tap raises once per tap and never past the points there are.
  TapControl(STRING::Get("TXT_SKILL_RAISE"));
  EXPECT_EQ(leader->RemainSkillPoint(), 0);
  EXPECT_FALSE(GuiProbe::Shows(STRING::Get("TXT_SKILL_RAISE"))) << "no point left, no button";
  const int raised = leader->GetSkillLevel(row->SkillID);

  Restart();
  EXPECT_EQ(USER::GetLeader()->GetSkillLevel(row->SkillID), raised);
  EXPECT_EQ(USER::GetLeader()->RemainSkillPoint(), 0);
}

TEST_F(SquadWindow, AFreshMemberHasNoPointAndResetOpensNothingUntilOneIsSpent) {
  EnterWorld();
  const Shared<UserChar> leader = USER::GetLeader();
  leader->ResetSkill();
  leader->Level = 1;
  UIWindowManager::Show<UIWindowSkill>();
  const auto window = UIWindowManager::Find<UIWindowSkill>();
  EXPECT_EQ(window->SubTitle->Text, STRING::GetFormat("TXT_SKILL_SUB_TITLE", 0, 0));
  EXPECT_FALSE(window->Info->Action->GetNode().IsActiveInTree());
  window->OnResetSkill();
  EXPECT_FALSE(MESSAGE::IsShow()) << "nothing spent, nothing to give back";
}

// The active skill's caption keeps its word whole in every language: in Japanese "アクティブスキル" is drawn smaller
// on one line, where it broke after "アクティブス".
TEST_F(SquadWindow, TheActiveSkillsCaptionKeepsItsWordWhole) {
  EnterWorld();
  const auto window = UIWindowManager::Show<UIWindowSkill>();
  const Ref<SceneNode> caption = window->GetNode().FindChild("Frame/Body/Active/Caption");
  const Ref<GuiLabel> label = caption->Get<GuiLabel>();
  for (const eLanguage language : EnumValues<eLanguage>()) {
    USER::Option()->Language = language;
    caption->Get<UIString>()->UpdateText();
    Step();
    SCOPED_TRACE(EnumName(language) + " " + label->Text);
    EXPECT_LE(label->ShownLineCount(), std::ssize(Strings::Split(label->Text, ' ')));
    EXPECT_FALSE(label->Overflows());
  }
}

TEST_F(SquadWindow, AGoalIsClaimedOnceAndItsBonusJoinsTheSummary) {
  EnterWorld();
  const auto goals = USER::Data()->Goal;
  ASSERT_FALSE(goals->DataList.empty());
  const auto goal = goals->DataList.front();
  goal->Level = 0;
  const int need = GOAL_INFO::GetGoalCount(goal->Data, 1);
  ASSERT_GT(need, 0);
  USER::RecordGoalCount(goal->Data->GoalType, need + need / 2.0);

  UIWindowWorldHud::Inst()->OnGoal();
  const auto window = UIWindowManager::Find<UIWindowGoal>();
  ASSERT_TRUE(window && window->IsShow()) << "the HUD's button opens it";
  ASSERT_FALSE(window->LayoutItemList.empty());
  const Ref<LayoutItemGoal> cell = window->LayoutItemList.front();
  ASSERT_EQ(cell->UserData, goal) << "a claimable goal comes first";
  EXPECT_TRUE(cell->EnableLevelUp);
  EXPECT_EQ(cell->BarText->Text, Format("{0}/{0} (100%)", need)) << "the count past the need reads as the need";
  EXPECT_EQ(window->EffectText->Text, STRING::Get("TXT_GOAL_EFFECT_NONE")) << "nothing claimed yet, and it says so";
  ExpectCleanTexts();

  // Every level that the count has reached, one claim each, and then no more.
  const int count = static_cast<int>(goals->GetCount(goal->Data->GoalType)->Count);
  int reached = 0;
  while (reached < goal->Data->GoalMaxLv && GOAL_INFO::GetGoalCount(goal->Data, reached + 1) <= count) ++reached;
  for (int tap = 0; tap < reached + 2; ++tap) cell->OnReward();
  EXPECT_EQ(goal->Level, reached);
  EXPECT_FALSE(cell->EnableLevelUp);
  EXPECT_EQ(window->EffectText->Text,
            ABILITY_INFO::ToString(goal->Data->RewardOptionType, GOAL_INFO::GetTotalRewardValue(goal->Data, reached)));
  EXPECT_EQ(goals->GetOptionValue(goal->Data->RewardOptionType), GOAL_INFO::GetTotalRewardValue(goal->Data, reached));
}

// The lines said as the goals' window opens, and as a goal opens or is reached, call it by its title, in every
// language, so that the button it stands behind can be found from what the squad says.
TEST_F(SquadWindow, TheGoalsWindowIsCalledByItsTitleInTheSquadsLines) {
  EnterWorld();
  for (const eLanguage language : EnumValues<eLanguage>()) {
    SCOPED_TRACE(EnumName(language));
    USER::Option()->Language = language;
    const std::string title = STRING::Get("TXT_GOAL_TITLE");
    ASSERT_FALSE(title.empty());
    // A line may begin with the word or take it lowered or inflected, as "im Logbuch" and "в журнале" do: all but its
    // first letter is looked for.
    const std::string stem = title.substr(std::max(1, std::countl_one(static_cast<unsigned char>(title[0]))));
    for (const char* line : {"TXT_MONO_G1001", "TXT_MONO_G2001", "TXT_MONO_G3001", "TXT_MONO_G4001"}) {
      EXPECT_NE(STRING::Get(line).find(stem), std::string::npos) << line << " does not name " << title;
    }
  }
}

// The squad by slot, as saved and as standing in the field; both must hold each member once.
std::vector<std::string> Lineup() {
  std::vector<std::string> saved, standing;
  for (const auto& member : USER::GetTeams()) saved.push_back(member->CharID);
  for (const auto& c : CharManager::Inst()->Teams) standing.push_back(c->CharID());
  EXPECT_EQ(saved, standing) << "the field follows the saved squad";
  return saved;
}

// Fills the squad to four, and returns a fifth character who stands outside it.
std::string FillSquad() {
  std::vector<std::string> spare;
  for (const auto& id : CHAR_INFO::GetAllCharIDs()) {
    if (!USER::IsTeam(id)) spare.push_back(id);
  }
  std::ranges::sort(spare);
  for (int slot = 1; slot <= 4; ++slot) {
    if (USER::GetTeam(slot)) continue;
    USER::UnlockChar(spare.front(), slot);
    spare.erase(spare.begin());
    CharManager::Inst()->CreateTeamChar(slot, true, true);
  }
  USER::UnlockChar(spare.front(), 0);
  return spare.front();
}

bool CamerasOnLeader() { return CameraFollow::Inst()->Player == CharManager::LeaderInst()->NodeRef(); }

// In every formation, a full squad's dots in the diagram, names and all, stand clear of each other inside its well,
// as a line abreast's did not, each name over the next one's portrait.
// A follower's two orders are named at one size in every language, that at which the longer fits, where "Send to
// Camp" was drawn smaller than "Swap places" over it.
TEST_F(SquadWindow, AFollowersTwoOrdersAreNamedAtOneSizeInEveryLanguage) {
  EnterWorld();
  FillSquad();
  UIWindowWorldHud::Inst()->OnFormation();
  const auto window = UIWindowManager::Find<UIWindowFormation>();
  ASSERT_TRUE(window && window->IsShow());
  for (const eLanguage language : EnumValues<eLanguage>()) {
    USER::Option()->Language = language;
    for (const Ref<UIItemFormationTeam>& card : window->Teams) {
      if (!card->Team->IsActiveInTree()) continue;
      const Ref<GuiLabel> pos = card->Team->FindChild("Pos/Label")->Get<GuiLabel>();
      const Ref<GuiLabel> camp = card->Team->FindChild("Camp/Label")->Get<GuiLabel>();
      for (const Ref<GuiLabel>& label : {pos, camp}) label->GetNode().Get<UIString>()->UpdateText();
      card->Set(card->Data);
      Step();
      SCOPED_TRACE(EnumName(language) + " " + camp->Text);
      EXPECT_EQ(pos->ShownSize(), camp->ShownSize());
      EXPECT_FALSE(pos->Overflows() || camp->Overflows());
    }
  }
  ExpectCleanTexts();
}

TEST_F(SquadWindow, TheFormationsDiagramShowsEveryMembersDotClearOfTheOthersInsideItsWell) {
  EnterWorld();
  FillSquad();
  UIWindowWorldHud::Inst()->OnFormation();
  const auto window = UIWindowManager::Find<UIWindowFormation>();
  ASSERT_TRUE(window && window->IsShow());
  ASSERT_EQ(std::ssize(USER::GetTeams()), 4);
  const Rect2 well = window->CharNode->Parent()->Get<GuiRect>()->ScreenBounds();
  for (const auto& row : FORMATION_INFO::GetList(eFormationType::Normal)) {
    USER::Data()->FormationData = row;
    window->UpdateFormation();
    std::vector<Rect2> dots;
    for (const auto& dot : window->Chars) {
      if (dot->GetNode().IsActiveInTree()) dots.push_back(dot->GetNode().Get<GuiRect>()->ScreenBounds());
    }
    ASSERT_EQ(dots.size(), 4u) << row->FormationID;
    for (size_t i = 0; i < dots.size(); ++i) {
      const Rect2 inside = well.Grown(0.5f);
      EXPECT_TRUE(dots[i].x >= inside.x && dots[i].y >= inside.y && dots[i].Right() <= inside.Right() &&
                  dots[i].Top() <= inside.Top())
          << row->FormationID << ": dot " << i << " stands out of the well";
      for (size_t j = i + 1; j < dots.size(); ++j) {
        EXPECT_FALSE(dots[i].Grown(-0.5f).Overlaps(dots[j])) << row->FormationID << ": dots " << i << " and " << j;
      }
    }
  }
  ExpectCleanTexts();
}

TEST_F(SquadWindow, NewLeadersSwapsAndNewcomersKeepEveryMemberOnceAndTheCamerasOnTheLeader) {
  EnterWorld();
  const std::string newcomer = FillSquad();
  const auto start = Lineup();
  ASSERT_EQ(start.size(), 4u);

  UIWindowWorldHud::Inst()->OnFormation();
  const auto formation = UIWindowManager::Find<UIWindowFormation>();
  ASSERT_TRUE(formation && formation->IsShow()) << "the HUD's button opens it";
  EXPECT_EQ(formation->Formations.size(), FORMATION_INFO::GetList(eFormationType::Normal).size());
  ExpectCleanTexts();
  const auto change = UIWindowManager::Find<UIWindowFormationChange>();

  // An injured member cannot take the lead; the chooser stays.
  CharManager::Inst()->GetTeamChar(start[1])->SetInjuryType(eInjuryType::Seriously);
  change->ShowChangeLeader();
  ASSERT_TRUE(change->IsShow());
  ASSERT_EQ(change->Items.size(), 3u);
  change->Items[0]->OnClick();
  EXPECT_TRUE(change->IsShow());
  EXPECT_EQ(Lineup(), start);
  CharManager::Inst()->GetTeamChar(start[1])->SetInjuryType(eInjuryType::None);

  change->Items[2]->OnClick();
  EXPECT_FALSE(change->IsShow());
  EXPECT_TRUE(change->Items.empty()) << "the portraits go back to the pool";
  EXPECT_EQ(Lineup(), (std::vector<std::string>{start[3], start[1], start[2], start[0]}));
  EXPECT_TRUE(CamerasOnLeader());

  change->ShowChangePos(start[1]);
  ASSERT_EQ(change->Items.size(), 2u) << "neither the leader nor the member itself";
  change->Items[0]->OnClick();
  EXPECT_EQ(Lineup(), (std::vector<std::string>{start[3], start[2], start[1], start[0]}));

  // A newcomer who takes the leader's place leads at once, with the cameras; the old leader goes to camp.
  change->ShowChangeMember(newcomer);
  ASSERT_EQ(change->Items.size(), 4u);
  change->Items[0]->OnClick();
  EXPECT_EQ(Lineup(), (std::vector<std::string>{newcomer, start[2], start[1], start[0]}));
  EXPECT_EQ(USER::GetTeamSlot(start[3]), 0);
  EXPECT_TRUE(CamerasOnLeader());
  EXPECT_EQ(formation->Teams[0]->Data, USER::GetLeader()) << "the open formation window redraws";
}

TEST_F(SquadWindow, TheChooserIsAsWideAsItsPortraitsButNeverNarrowerThanItsText) {
  for (const auto& [count, width] : {std::pair{1, 496.0f}, {2, 496.0f}, {3, 496.0f}, {4, 648.0f}}) {
    EXPECT_EQ(UIWindowFormationChange::BodyWidth(count), width) << count;
  }
}

TEST_F(SquadWindow, ANewcomerToASquadOfOneOrAChooserWithoutCandidatesOpensNothing) {
  EnterWorld();
  ASSERT_EQ(USER::GetTeams().size(), 1u);
  const auto change = UIWindowManager::Find<UIWindowFormationChange>();
  change->ShowChangeMember("10002");
  EXPECT_FALSE(change->IsShow());
  change->ShowChangeLeader();
  EXPECT_FALSE(change->IsShow());
  WaitForText(STRING::Get("TXT_E_CHANGE_SQUAD"), 2);
}

}  // namespace
