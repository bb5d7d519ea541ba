// Cinder Quarry: the Scavengers' yard, the works office, the pit, and Bram at his rig.

#include "campaign/Route.Late.h"

namespace {

using namespace LateRoute;

// The gangs of the quarry, from the road in from the Hollows round to the haul road.
const std::vector<Vec2> kGangs{{-22, -13}, {-2, -20}, {26, 3}, {28, -13}};

const CampaignBot::Registrar kGangsOut("M0024", [](CampaignBot& bot) {
  bot.AnswerTheRadio();
  Journey(bot, kQuarry);
  const auto done = [] { return CampaignBot::Done("M0024"); };
  // Gangs felled before the mission came (on the squad's way through for the radar's crew) are back after a night.
  for (int night = 0; night < 2; ++night) {
    for (const Vec2& gang : kGangs) {
      FightAt(bot, gang, [] { return CampWithin(eMonsterCamp::Scavenger, 14) == 0; });
      bot.LootAround(10);
      if (done()) return;
    }
    Journey(bot, kCamp);
    bot.Sleep();
    Journey(bot, kQuarry);
  }
  bot.Until(done, 5, "the quarry's gangs are down, and still the mission wants more");
});

const CampaignBot::Registrar kYard("M0025", [](CampaignBot& bot) {
  Journey(bot, kQuarry);
  Reach(bot, {27, 10}, "M0025");
});

const CampaignBot::Registrar kPit("M0025-1", [](CampaignBot& bot) {
  Journey(bot, kQuarry);
  Advance(bot, {-10, 0}, 1.5f);
  Reach(bot, {-10, 4.5f}, "M0025-1");
});

const CampaignBot::Registrar kBram("M0026", [](CampaignBot& bot) {
  Journey(bot, kQuarry);
  if (bot.LeaderPos().y < 4) Advance(bot, {-10, 0}, 1.5f);  // down the ramp
  Advance(bot, {-10, 8}, 1.5f);
  Advance(bot, {-22, 10.5f}, 1.5f);
  FightOff(bot);
  Recruit(bot, "10005");
  // Back up the ramp and out of the pit.
  Advance(bot, {-10, 8}, 1.5f);
  Advance(bot, {-10, 0}, 1.5f);
});

}  // namespace
