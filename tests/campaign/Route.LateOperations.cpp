// The two operations: the Pumpworks beside the Hollows, and the flooded APEX depot beyond Reedmere.

#include "campaign/Route.Late.h"
#include "data/missions/WorldMissionAInfo.h"
#include "player/USER.h"
#include "player/squad/UserChar.h"
#include "world/WorldMain.h"

namespace LateRoute {

namespace {

struct Operation {
  const char* ID;
  const char* MapID;
  std::vector<Vec2> Hideouts;  // of those to rescue
  std::vector<Vec2> Posts;     // what is fought, in the order it is met from the gate
  Vec2 Trigger;                // the place to reach, if it has one
};

const Operation kOperations[] = {
    {"WM1", kPumpworks, {{-10, 2}, {29, 4}}, {{-18, -8}, {-6, 10}, {-2, -12}, {20, -6}, {24, 12}}, {}},
    {"WM2", kDepot, {}, {{-36, 0}, {-18, 4}, {-14, -18}, {-22, -20}, {20, -4}, {18, 8}, {34, 20}}, {-16, 7}},
};

// Below this share of her health the leader takes the squad back out by the way it came.
constexpr float kWithdrawBelow = 0.3f;
// An operation a squad this many levels short of it takes on at its peril, so it waits.
constexpr int kLevelsShort = 2;

bool AllDone(const char* id) {
  for (const char* part : {"-1", "-2", "-3"}) {
    if (!CampaignBot::Done(std::string(id) + part)) return false;
  }
  return true;
}

}  // namespace

void PlayOperation(CampaignBot& bot, const std::string& worldMissionID) {
  const auto operation = std::ranges::find(kOperations, worldMissionID, &Operation::ID);
  if (operation == std::end(kOperations) || AllDone(operation->ID)) return;
  const auto row = WORLD_MISSION_A_INFO::Get(operation->ID);
  if (row && USER::GetLeader()->Level < row->Lv - kLevelsShort) {
    std::printf("%s waits: the squad is at level %d of its %d\n", operation->ID, USER::GetLeader()->Level, row->Lv);
    return;
  }
  try {
    Journey(bot, operation->MapID);
    const auto done = [&] { return AllDone(operation->ID); };
    const auto beaten = [] { return CampaignBot::LeaderHealth() < kWithdrawBelow; };
    RescueSurvivors(bot, operation->Hideouts, done);
    for (const Vec2& post : operation->Posts) {
      if (done() || beaten()) break;
      FightAt(bot, post, [&] { return CampaignBot::EnemiesWithin(14) == 0 || beaten(); });
      bot.LootAround(10);
    }
    if (beaten()) {
      bot.DismissPopups();
      bot.PassGate(operation->MapID == std::string(kPumpworks) ? kHollows : kReedmere);
      std::printf("%s: the squad withdrew, hurt\n", operation->ID);
      return;
    }
    if (operation->Trigger != Vec2() && !done()) Advance(bot, operation->Trigger, 0.6f);
    bot.Idle(1);
    if (!done()) std::printf("%s: not all of it could be done in one visit\n", operation->ID);
  } catch (const std::runtime_error& error) {
    if (WorldMain::Inst()->GameOverState != eGameOverState::None) throw;
    std::printf("%s left: %s\n", operation->ID, error.what());
  }
}

}  // namespace LateRoute
