// The two operations: the Pumpworks off the Basin's roads, and the flooded APEX depot beyond Reedmere. The squad
// sleeps off its wounds in the camp, picks the operation on the tilt-rotor's board and is flown out to its landing
// pad; done, it calls the transport home and claims what the operation pays at the same board.

#include "campaign/Route.Late.h"
#include "combat/CharManager.h"
#include "data/missions/WorldMissionAInfo.h"
#include "engine/gui/GuiButton.h"
#include "monsters/Survivor.h"
#include "player/USER.h"
#include "player/squad/UserChar.h"
#include "player/story/UserWorldMission.h"
#include "ui/UIWindowWorldHud.h"
#include "ui/controls/UIFillButton.h"
#include "ui/framework/UIWindowManager.h"
#include "ui/notices/UIWindowMessage.h"
#include "windows/map/UIWindowWorldMissionA.h"
#include "windows/story/UIWindowDialogue.h"
#include "world/WorldMain.h"

namespace LateRoute {

namespace {

// A place on an operation's ground: a group to fight, or a hideout of someone to rescue.
struct Stop {
  Vec2 At;
  bool Hideout = false;
};

struct Operation {
  const char* ID;
  const char* MapID;
  // In the order they are taken from the landing pad: a hideout only once the groups round it are down, for whoever
  // is left in the crossfire does not live long.
  std::vector<Stop> Stops;
  Vec2 Trigger;  // the place to reach, if it has one
};

const Operation kOperations[] = {
    {"WM1",
     kPumpworks,
     {{{-18, -8}}, {{-6, 10}}, {{-10, 2}, true}, {{-2, -12}}, {{8, -2}}, {{20, -6}}, {{24, 13}, true}},
     {}},
    {"WM2", kDepot, {{{-36, 0}}, {{-34, 21}}, {{-18, 4}}, {{-14, -18}}, {{-22, -20}}}, {-16, 7}},
};

// An operation a squad this many levels short of it takes on at its peril, so it waits.
constexpr int kLevelsShort = 2;
// Below this share of her health the leader sleeps in the camp before she flies out.
constexpr float kRestBelow = 0.9f;
constexpr int kRewardSlots = 5;

bool AllDone(const char* id) {
  for (const char* part : {"-1", "-2", "-3"}) {
    if (!CampaignBot::Done(std::string(id) + part)) return false;
  }
  return true;
}

// Whether the board still holds pay that the operation's progress has opened.
bool PayWaiting(const std::string& id) {
  const auto row = WORLD_MISSION_A_INFO::Get(id);
  if (!row) return false;
  const Shared<UserWorldMission> saved = USER::GetWorldMission(id, false);
  const float ratio = WORLD_MISSION_A_INFO::CaluateCurRatio(row);
  for (int i = 0; i < kRewardSlots; ++i) {
    std::string itemID;
    int count = 0, quality = 0;
    float rate = 0;
    if (WORLD_MISSION_A_INFO::TryGetReward(row, i, itemID, count, quality, rate) && rate <= ratio &&
        !(saved && saved->IsCompleteReward(i))) {
      return true;
    }
  }
  return false;
}

// The tilt-rotor's board, opened at its landing pad on this map, with the operation's row chosen.
Ref<UIWindowWorldMissionA> OpenBoard(CampaignBot& bot, const std::string& id) {
  bot.OpenFrom<UIWindowWorldMissionA>("3007");
  const Ref<UIWindowWorldMissionA> board = UIWindowManager::Find<UIWindowWorldMissionA>();
  for (int i = 0; i < static_cast<int>(board->LayoutItemList.size()); ++i) {
    const Ref<LayoutItemWorldMissionA> cell = board->GetLayoutItem(i);
    if (!cell || !cell->Data() || cell->Data()->WMissionAID != id) continue;
    if (board->SelectedIndex != i) {
      const auto at = GuiProbe::TouchPointOf(cell->Btn);
      if (!at) throw std::runtime_error("the board's row of " + id + " cannot be touched");
      bot.Tap(*at);
      bot.Until([&] { return board->SelectedIndex == i; }, 5, "the board's row of " + id + " was not chosen");
    }
    bot.Idle(0.3);
    return board;
  }
  throw std::runtime_error("the board lists no " + id);
}

// From the camp, rested, out to the operation's landing pad.
void FlyOut(CampaignBot& bot, const Operation& operation) {
  Journey(bot, kCamp);
  bot.DismissPopups();
  if (CampaignBot::IsNight() || CampaignBot::LeaderHealth() < kRestBelow) bot.Sleep();
  OpenBoard(bot, operation.ID);
  bot.TapOn("Details/Start");
  // The first flight has Odile's word on the way; then the tilt-rotor comes down, takes the squad up and sets it down.
  bot.Until(
      [&] {
        if (UIWindowManager::IsShow<UIWindowDialogue>()) bot.TalkThrough();
        return bot.MapID() == operation.MapID && CampaignBot::InField() && !WorldMain::Inst()->CoroutineCallAircraft;
      },
      90, std::string("the tilt-rotor never set the squad down in ") + operation.MapID);
  bot.Idle(0.5);
  bot.DismissPopups();
}

// The transport called from the field's rescue button, once nothing has the leader in its sights, and home to the camp.
void FlyHome(CampaignBot& bot) {
  FightOff(bot);
  const Ref<UIControlFillButton> rescue = UIWindowWorldHud::Inst()->EmpServiceBtn;
  bot.Until(
      [&] {
        if (UIWindowManager::IsShow<UIWindowMessage>()) return true;
        if (!CampaignBot::InField() || rescue->IsFilling()) return false;
        if (const auto at = GuiProbe::TouchPointOf(rescue->Btn)) bot.Tap(*at);
        bot.Idle(0.5);
        return UIWindowManager::IsShow<UIWindowMessage>();
      },
      60, "the rescue button never asked to fly home");
  bot.TapOn("UIWindowMessage/OK");
  bot.Until([&] { return bot.MapID() == kCamp && CampaignBot::InField() && !WorldMain::Inst()->IsCalledEMP; }, 90,
            "the transport never brought the squad home");
  bot.Idle(0.5);
  bot.DismissPopups();
}

// Each reward the operation's progress has opened, claimed at the board.
void ClaimRewards(CampaignBot& bot, const std::string& id) {
  const Ref<UIWindowWorldMissionA> board = OpenBoard(bot, id);
  int claimed = 0;
  for (const Ref<UIItemWorldMissionA_Reward>& reward : board->Rewards) {
    if (!reward || !reward->IsReward()) continue;
    const auto at = GuiProbe::TouchPointOf(reward->GetNode().Get<GuiButton>());
    if (!at) throw std::runtime_error("a reward of " + id + " cannot be touched");
    bot.Tap(*at);
    bot.Until([&] { return reward->IsComplete(); }, 5, "a reward of " + id + " was not claimed");
    ++claimed;
    bot.Idle(0.3);
  }
  bot.CloseWindows();
  std::printf("%s: %d rewards claimed\n", id.c_str(), claimed);
}

// The survivor hiding there, if one still is, talked into coming along. A toast or a page that comes up just then can
// lie over the action button, so the talk is tried again once that is gone.
void Rescue(CampaignBot& bot, Vec2 hideout) {
  for (int attempt = 1;; ++attempt) {
    try {
      RescueSurvivors(bot, {hideout}, [] { return false; });
      return;
    } catch (const std::runtime_error&) {
      if (CampaignBot::Fallen() || attempt == 3) throw;
      bot.DismissPopups();
      bot.Idle(1);
    }
  }
}

// Out, the operation played to its end, and home; then its pay. A try after one that got the work done but fell on the
// way home only claims the pay.
void Visit(CampaignBot& bot, const Operation& operation) {
  if (AllDone(operation.ID)) {
    Journey(bot, kCamp);
    return ClaimRewards(bot, operation.ID);
  }
  FlyOut(bot, operation);
  const auto done = [&] { return AllDone(operation.ID); };
  for (const Stop& stop : operation.Stops) {
    if (done()) break;
    if (stop.Hideout) {
      Rescue(bot, stop.At);
      continue;
    }
    FightAt(bot, stop.At, [&] { return CampaignBot::EnemiesWithin(14) == 0; });
    bot.LootAround(10);
  }
  if (operation.Trigger != Vec2() && !done()) Advance(bot, operation.Trigger, 0.6f);
  bot.Idle(1);
  if (!done()) throw std::runtime_error(std::string("not all of ") + operation.ID + " was done in one visit");
  FlyHome(bot);
  ClaimRewards(bot, operation.ID);
}

}  // namespace

void PlayOperation(CampaignBot& bot, const std::string& worldMissionID) {
  const auto operation = std::ranges::find(kOperations, worldMissionID, &Operation::ID);
  if (operation == std::end(kOperations) || (AllDone(operation->ID) && !PayWaiting(operation->ID))) return;
  const auto row = WORLD_MISSION_A_INFO::Get(operation->ID);
  if (row && USER::GetLeader()->Level < row->Lv - kLevelsShort) {
    std::printf("%s waits: the squad is at level %d of its %d\n", operation->ID, USER::GetLeader()->Level, row->Lv);
    return;
  }
  if (!bot.PlayAside(operation->ID, [&](CampaignBot& b) { Visit(b, *operation); })) {
    std::printf("%s was left unfinished\n", operation->ID);
  }
}

}  // namespace LateRoute
