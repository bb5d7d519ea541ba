// Thornwood: the two nests of the western wood, the swarms after dark, the hollow, and the Brood Mother in it.

#include "campaign/CampaignBot.h"
#include "monsters/EnemyChar.h"
#include "player/USER.h"
#include "player/UserData.h"
#include "player/UserGameTime.h"

namespace {

constexpr const char *kWood = "Zone_X10Y14", *kCamp = "Zone_X11Y15";
constexpr float kHoldWithin = 10;  // what the squad goes after at night, from where it stands
// Daylight enough for the way there and a fight at each nest, which hatch all night and make a fight outlast the
// evening: with less left the squad sleeps first and sets out in the morning.
constexpr double kDayForTheNests = 600;

// The standing monster of that kind nearest the squad.
Ref<EnemyChar> Nearest(const std::string& monsterID) {
  Ref<EnemyChar> found;
  for (const Ref<BaseChar>& c : std::vector(CharManager::Inst()->CharList)) {
    const Ref<EnemyChar> e = c.As<EnemyChar>();
    if (!e || !e->IsLive() || e->CharID() != monsterID) continue;
    if (!found || Math::Distance(CampaignBot::PosOf(e), CampaignBot::LeaderPos()) <
                      Math::Distance(CampaignBot::PosOf(found), CampaignBot::LeaderPos())) {
      found = e;
    }
  }
  return found;
}

const CampaignBot::Registrar kNests("M0014", [](CampaignBot& bot) {
  bot.AnswerTheRadio();
  if (CampaignBot::IsNight() || USER::Data()->GameTime->RemainTime < kDayForTheNests) {
    bot.TravelTo(kCamp);
    bot.Sleep();
  }
  bot.TravelTo(kWood);
  // Through the wood's packs to the western edge, and each nest burnt out with whatever it hatches.
  bot.WalkIntoTrigger("NestWood");
  while (CampaignBot::Running("M0014")) {
    const Ref<EnemyChar> nest = Nearest("Pit4");
    if (!nest) throw std::runtime_error("no nest stands, yet the mission is open");
    bot.WalkTo(CampaignBot::PosOf(nest), 5);
    bot.FightUntil([&] { return !nest || !nest->IsLive(); }, 300);
  }
  bot.LootAround(20);
});

const CampaignBot::Registrar kNightSwarms("M0015", [](CampaignBot& bot) {
  bot.TravelTo(kWood);
  bot.HuntMap();
  bot.LootMap();
  // What is left comes out after dark.
  const auto killed = [] {
    int count = 0, needed = 0;
    USER::GetMissionCountMax("M0015", count, needed);
    return Format("{0} of {1}", count, needed);
  };
  // By night the squad holds its ground, for what nests here comes looking; chasing it to the wood's edge meets the
  // next swarm there.
  const auto holdTheNight = [&] {
    bot.ChaseWithin = kHoldWithin;
    try {
      bot.FightUntil([] { return CampaignBot::Done("M0015") || !CampaignBot::IsNight(); }, 120);
    } catch (const std::runtime_error&) {
      bot.ChaseWithin = 1e9f;
      if (CampaignBot::Fallen()) throw;
    } catch (...) {
      bot.ChaseWithin = 1e9f;
      throw;
    }
    bot.ChaseWithin = 1e9f;
  };
  bot.Until(
      [&] {
        if (CampaignBot::Done("M0015")) return true;
        if (CampaignBot::IsNight()) {
          holdTheNight();
        } else if (CampaignBot::EnemiesWithin(1e4f) > 0) {
          bot.HuntMap(false, 120);
        }
        return CampaignBot::Done("M0015");
      },
      1800, "the Wilders of the wood never made up the count: " + killed());
  bot.LootAround(20);
});

const CampaignBot::Registrar kHollow("M0015-1", [](CampaignBot& bot) {
  bot.TravelTo(kWood);
  bot.WalkIntoTrigger("BroodHollow");
});

const CampaignBot::Registrar kBroodMother("M0016", [](CampaignBot& bot) {
  bot.TravelTo(kWood);
  const Ref<EnemyChar> queen = Nearest("WDQueen");
  if (!queen) throw std::runtime_error("the Brood Mother is not in her hollow");
  bot.WalkTo(CampaignBot::PosOf(queen), 7);
  bot.FightUntil([&] { return !queen || !queen->IsLive(); }, 600);
  bot.LootAround(20);
  // The chapter done, the game is shut and started again.
  bot.RestartGame(120);
});

}  // namespace
