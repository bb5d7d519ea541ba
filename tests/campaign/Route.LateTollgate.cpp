// Tollgate: Tally Brand's barrier on the Basin road, Tally himself, and Juno in the tollhouse.

#include "campaign/Route.Late.h"

namespace {

using namespace LateRoute;

constexpr Vec2 kBooth{-9, 0};

// From the quarry by the Hollows' side road, well clear of the Saltworks.
void GoToTollgate(CampaignBot& bot) { Journey(bot, kTollgate); }

const CampaignBot::Registrar kBarrier("M0027", [](CampaignBot& bot) {
  GoToTollgate(bot);
  Reach(bot, kBooth, "M0027");
});

// He greets the squad as the fight begins, which takes up the mission; he does not come back once beaten.
const CampaignBot::Registrar kTally("M0028", [](CampaignBot& bot) {
  GoToTollgate(bot);
  FightAt(bot, kBooth, [] { return CampaignBot::Done("M0028"); }, 600);
  bot.LootAround(12);
});

const CampaignBot::Registrar kJuno("M0029", [](CampaignBot& bot) {
  GoToTollgate(bot);
  FightOff(bot);
  Journey(bot, kTollhouse);
  Recruit(bot, "10006");
});

}  // namespace
