// Tollgate: Tally Brand's barrier on the Basin road, Tally himself, and Juno in the tollhouse.

#include "campaign/Route.Late.h"

namespace {

using namespace LateRoute;

constexpr Vec2 kBooth{-9, 0};
// The bands that are not Tally's own: the APEX patrol on the side road and the Olympos hirelings up the road east.
constexpr Vec2 kFlanks[] = {{14, 7}, {36, 8}};

// From the quarry by the Hollows' side road, well clear of the Saltworks.
void GoToTollgate(CampaignBot& bot) { Journey(bot, kTollgate); }

// Tally's fight is one of giving ground while the crew shoots. Coming down the side road, the squad meets him at the
// tollhouse's corner with the house at its back, so it gives ground up the side road and along the cutting, where
// the patrol and the hirelings stand: those are fought first, one band at a time, so that there is room to back away.
void ClearTheFlanks(CampaignBot& bot) {
  if (CampaignBot::Done("M0028")) return;
  for (const Vec2& band : kFlanks) {
    Advance(bot, band, 6);
    FightOff(bot);
  }
}

const CampaignBot::Registrar kBarrier("M0027", [](CampaignBot& bot) {
  GoToTollgate(bot);
  ClearTheFlanks(bot);
  Reach(bot, kBooth, "M0027");
});

// He greets the squad as the fight begins, which takes up the mission; he does not come back once beaten.
const CampaignBot::Registrar kTally("M0028", [](CampaignBot& bot) {
  GoToTollgate(bot);
  ClearTheFlanks(bot);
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
