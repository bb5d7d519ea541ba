/*
 * Draws the player's goals as a list of cells, claims the levels they have reached and adds up
 * what the claimed levels give. Show runs in a fixed order: Sort fills DataList and builds the
 * cells, UpdateEffect sums over that DataList, and the monologue is chosen from the EnableLevelUp
 * flags that UpdateInfo set in the cells. A claim starts in a cell's OnReward, which redraws that
 * cell and then has the window refresh; UpdateWin renews the sums but does not sort again.
 */
#include "windows/squad/UIWindowGoal.h"

#include <cmath>

#include "combat/CharManager.h"
#include "data/missions/GoalInfo.h"
#include "data/skills/AbilityInfo.h"
#include "data/texts/TextData.h"
#include "engine/gui/GuiImage.h"
#include "engine/gui/GuiLabel.h"
#include "foundation/Util.Random.h"
#include "foundation/Util.Scene.h"
#include "player/GameUtil.Story.h"
#include "player/USER.h"
#include "player/UserData.h"
#include "player/online/SocialServiceManager.h"
#include "player/story/MissionManager.h"
#include "presentation/sound/SoundManager.h"
#include "ui/NOTICE.h"

REGISTER_COMPONENT(LayoutItemGoal);
REGISTER_COMPONENT(UIWindowGoal);

void LayoutItemGoal::Describe(Schema<LayoutItemGoal>& schema) {
  schema.Inherit<BaseLayoutItem>();
  FIELDS(Name, Bar, BarText, Up, Reward, Done, UpValue, RewardValue);
  OPERATIONS(OnReward);
}

void LayoutItemGoal::Init(Ref<UIWindow> parentWin, Ref<SceneNode> parent, int index, Shared<UserGoalData> data) {
  BaseLayoutItem::Init(parentWin, parent, index, data);
  UserData = std::move(data);
  UserCount = UserData && UserData->Data ? USER::Data()->Goal->GetCount(UserData->Data->GoalType) : nullptr;
  UpdateInfo();
}

void LayoutItemGoal::UpdateInfo() {
  if (!UserData || !UserData->Data) return;
  const GoalInfo& row = *UserData->Data;
  const int level = UserData->Level;
  // A finished goal aims at its own level, so no level past the last is asked for: with GoalMaxLv
  // 10, level 9 aims at 10 and level 10 still at 10.
  const int target = level >= row.GoalMaxLv ? level : level + 1;
  const int count = UserCount ? static_cast<int>(std::floor(UserCount->Count)) : 0;
  const int need = GOAL_INFO::GetGoalCount(UserData->Data, target);
  // Decides which button shows, lets OnReward through and steers the window's monologue. The count
  // is rounded down first, so 4.9 does not meet a need of 5.
  EnableLevelUp = !UserData->IsMax() && count >= need;

  const std::string name = STRING::Get(row.GoalName);
  Name->Text = level <= 0 ? name : Format("{0} {1}", name, STRING::GetFormat("TXT_LV", level));
  // A level that asks for no count is reached: a full bar rather than a division by nothing.
  Bar->SetFillAmount(need > 0 ? static_cast<float>(count) / static_cast<float>(need) : 1.0f);
  // The count goes on past the level it reaches until that level is claimed: the bar reads no more than its need.
  BarText->Text = GameUtil::ConvertCulture(Format("{0}/{1} ({2}%)", need > 0 ? std::min(count, need) : count, need,
                                                  static_cast<int>(std::floor(Bar->FillAmount() * 100))));

  const bool max = UserData->IsMax();
  Util::SetActive(Done, max);
  Util::SetActive(Up, !max && !EnableLevelUp);
  Util::SetActive(Reward, !max && EnableLevelUp);
  if (max) return;
  const std::string bonus =
      ABILITY_INFO::ToString(row.RewardOptionType, GOAL_INFO::GetRewardValue(UserData->Data, target), true);
  // Written even while Up is hidden, because OnReward takes the text of its notice from here.
  UpValue->Text = bonus;
  if (EnableLevelUp) RewardValue->Text = bonus;
}

void LayoutItemGoal::OnReward() {
  if (!EnableLevelUp || !UserData || !UserData->Data) return;
  // Read before the claim redraws the cell.
  const std::string bonus = UpValue->Text;
  // Holds on to the claimed goal, so the reports below stay about it even if the window's refresh
  // gives this cell another.
  const Shared<UserGoalData> goal = UserData;
  USER::Data()->Goal->LevelUp(goal->ID);
  NOTICE::Show(bonus, 0, 0, 4);
  SoundManager::PlaySound("S_UI_BT_SKILLUP", 1);
  UpdateInfo();
  CharManager::Inst()->UpdateTeamStat();
  UpdateParentWin();

  const GoalInfo& row = *goal->Data;
  const auto social = SocialServiceManager::Inst();
  // Each level on the way counts towards the achievement, so that one half way there does not read 0 %.
  const auto report = [&](const std::string& id, int linkLv) {
    // Level 3 of 4 reports 75, and level 5 of 4 is held at 100. A linkLv of 0 is skipped before it
    // can divide.
    if (!id.empty() && linkLv > 0) social->ReportProgress(id, std::min(100.0, 100.0 * goal->Level / linkLv));
  };
  report(row.LinkID, row.LinkLv);
  report(row.LinkID2, row.LinkLv2);
}

void UIWindowGoal::Describe(Schema<UIWindowGoal>& schema) {
  schema.Inherit<UIWindowView>();
  FIELDS(EffectText);
}

void UIWindowGoal::Show() {
  UIWindow::Show();
  Sort();
  UpdateEffect();
  const bool claimable = std::ranges::any_of(LayoutItemList, [](const auto& cell) { return cell->EnableLevelUp; });
  const std::string monologue = claimable ? (Util::RandRange(0, 1) == 0 ? "G4001" : "G4002") : "G1001";
  MissionManager::Inst()->ShowMonologue(monologue);
}

void UIWindowGoal::Sort() {
  const auto goals = USER::Data()->Goal;
  DataList.clear();
  for (const auto& goal : goals->DataList) {
    // UpdateEffect and the partition below use goal and goal->Data unchecked, so empty entries
    // must be dropped here.
    if (goal && goal->Level >= 0 && goal->Data) DataList.push_back(goal);
  }
  // Keeps the order within both groups: of A, B, C, D with B and D claimable, the list becomes B,
  // D, A, C.
  std::ranges::stable_partition(DataList, [&](const auto& goal) { return goals->IsReward(goal->ID); });
  InitList(0, true, false);
}

void UIWindowGoal::UpdateEffect() {
  // Insertion order: a stat is listed where it first comes up.
  std::vector<std::pair<eOptionType, float>> sums;
  for (const auto& goal : DataList) {
    // Goals at level 0 are in the list but give nothing yet; counted, they would add a line and
    // keep the text below from being empty.
    if (goal->Level <= 0) continue;
    const float value = GOAL_INFO::GetTotalRewardValue(goal->Data, goal->Level);
    const auto found = std::ranges::find(sums, goal->Data->RewardOptionType, &std::pair<eOptionType, float>::first);
    if (found == sums.end()) {
      sums.emplace_back(goal->Data->RewardOptionType, value);
    } else {
      found->second += value;
    }
  }
  std::string text;
  for (const auto& [type, value] : sums) {
    if (!text.empty()) text += "\n";
    text += ABILITY_INFO::ToString(type, value, true);
  }
  // Before the first claim the panel says so, rather than stand blank under its heading.
  EffectText->Text = text.empty() ? STRING::Get("TXT_GOAL_EFFECT_NONE") : text;
}
