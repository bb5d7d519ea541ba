// The Hollows' radar, and the camp that flies again once it is down: the mortar pit, the tilt-rotor, the Mule's dock.

#include "campaign/Route.Late.h"
#include "player/USER.h"

namespace {

using namespace LateRoute;

const CampaignBot::Registrar kHeath("M0019-1", [](CampaignBot& bot) {
  bot.AnswerTheRadio();
  Journey(bot, kHollows);
  Reach(bot, {25, -4}, "M0019-1");
});

// The site calls its troops only as it is worn down, so the squad keeps to it: whenever a fight (the night's stream,
// say) has drawn it away, it goes back to the site.
const CampaignBot::Registrar kRadar("M0020", [](CampaignBot& bot) {
  Journey(bot, kHollows);
  constexpr Vec2 kSite{32, -4};
  const auto done = [] { return CampaignBot::Done("M0020"); };
  const auto siteStands = [] { return CampWithin(eMonsterCamp::APEX, 1e4f) > 0; };
  for (int round = 0; !done() && (round == 0 || siteStands()); ++round) {
    if (round > 40) throw std::runtime_error("the radar's crew never came");
    Advance(bot, {27, -4}, 2);
    Fight(bot, [&] { return done() || Math::Distance(CampaignBot::LeaderPos(), kSite) > 10; }, 300);
  }
  bot.LootAround(12);
  if (done()) return;
  // A site wrecked before enough of its crew came calls no more; any APEX counts, so the squad goes after the post by
  // the quarry's haul road and the alarm beside it, which calls its own troops.
  for (const Vec2& post : {Vec2(28, -13), Vec2(30, -16)}) {
    Journey(bot, kQuarry);
    FightAt(bot, post, [&] { return done() || CampWithin(eMonsterCamp::APEX, 16) == 0; }, 240);
    if (done()) return;
  }
  bot.Until(done, 60, "the APEX of the quarry never made up the radar's crew");
});

void Facility(CampaignBot& bot, const std::string& npcID) {
  bot.AnswerTheRadio();
  Scavenge(bot, npcID);
  Build(bot, npcID);
}

const CampaignBot::Registrar kMortar("M0021", [](CampaignBot& bot) { Facility(bot, "2008"); });
const CampaignBot::Registrar kTiltRotor("M0022", [](CampaignBot& bot) { Facility(bot, "3007"); });
// With the Mule's dock built the tilt-rotor has flown, and the first operation is open.
const CampaignBot::Registrar kMule("M0023", [](CampaignBot& bot) {
  // A second try, after a fall in the operation, finds the dock already built.
  if (USER::GetNPCGrade("3002") < 1) Facility(bot, "3002");
  PlayOperation(bot, "WM1");
});

}  // namespace
