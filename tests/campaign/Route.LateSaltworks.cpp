// The Saltworks: the APEX line, Warden Coyle and his logs, and Sable at the aid tent.

#include "campaign/Route.Late.h"

namespace {

using namespace LateRoute;

// In by the Basin road from Tollgate: the siren, the operators by the office, Coyle's guard, then the yard's far end.
const std::vector<Vec2> kLine{{-36, 6}, {-30, 16}, {-16, 6}, {10, 16}, {22, 4}, {32, -4}};
constexpr Vec2 kOffice{-20, 11.5f};

const CampaignBot::Registrar kLineBroken("M0030", [](CampaignBot& bot) {
  bot.AnswerTheRadio();
  Journey(bot, kSaltworks);
  const auto done = [] { return CampaignBot::Done("M0030"); };
  for (const Vec2& post : kLine) {
    FightAt(bot, post, [] { return CampWithin(eMonsterCamp::APEX, 14) == 0; });
    bot.LootAround(10);
    if (done()) return;
  }
  Fight(bot, done, 300);
});

const CampaignBot::Registrar kLogs("M0031", [](CampaignBot& bot) {
  Journey(bot, kSaltworks);
  FightAt(bot, kOffice, [] { return CampaignBot::EnemiesWithin(14) == 0; });
  Reach(bot, kOffice, "M0031");
});

const CampaignBot::Registrar kSable("M0032", [](CampaignBot& bot) {
  Journey(bot, kSaltworks);
  Advance(bot, {-4, 12.5f}, 1.5f);
  FightOff(bot);
  Recruit(bot, "10007");
});

}  // namespace
