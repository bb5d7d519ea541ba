// Reedmere: Dov by the stilt huts, the people hiding in them, and the radio mast on the rise.

#include "campaign/Route.Late.h"

namespace {

using namespace LateRoute;

// The huts, west and east along the north shore, and the one by the eastern track.
const std::vector<Vec2> kHuts{{-20, 18}, {28, 18}, {35, -5}};

const CampaignBot::Registrar kDov("M0017", [](CampaignBot& bot) {
  bot.AnswerTheRadio();
  Journey(bot, kReedmere);
  Advance(bot, {-18, 11}, 1.5f);
  FightOff(bot);
  Recruit(bot, "10004");
});

const CampaignBot::Registrar kHutsRescue("M0018", [](CampaignBot& bot) {
  Journey(bot, kReedmere);
  // The eastern hut stands by a nest that outlasts any fight on the way, and a walk that waited on it would leave
  // what it hatches to follow the squad from hut to hut unanswered.
  const bool passed = std::exchange(bot.PassNests, true);
  try {
    RescueSurvivors(bot, kHuts, [] { return CampaignBot::Done("M0018"); });
  } catch (...) {
    bot.PassNests = passed;
    throw;
  }
  bot.PassNests = passed;
});

const CampaignBot::Registrar kMast("M0019", [](CampaignBot& bot) {
  Journey(bot, kReedmere);
  Reach(bot, {0, 22}, "M0019");
});

}  // namespace
