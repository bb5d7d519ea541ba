// The two operations: the Pumpworks beside the Hollows, and the flooded APEX depot beyond Reedmere.

#include "campaign/Route.Late.h"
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
    {"WM2", kDepot, {}, {{-36, 0}, {-30, -4}, {-18, 4}, {-14, -18}, {-22, -20}, {20, -4}, {18, 8}}, {-16, 7}},
};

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
  try {
    Journey(bot, operation->MapID);
    const auto done = [&] { return AllDone(operation->ID); };
    RescueSurvivors(bot, operation->Hideouts, done);
    for (const Vec2& post : operation->Posts) {
      if (done()) break;
      FightAt(bot, post, [] { return CampaignBot::EnemiesWithin(14) == 0; });
      bot.LootAround(10);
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
