// How much deadlier the field is after dark, where the road passes. The bot plays the road from a new profile to a
// chapter's end, gets the squad ready as it does before a try, goes out to that chapter's zone and stands its ground
// there, fighting what comes, from the morning until the night is well begun. The falls and the health the squad
// lost an hour, by day and at night, are printed and compared: over the whole road, and with each zone left out in
// turn, the night must cost more than twice the day. The hours are the game's own, so that a page left open, which
// holds the game still, is no time stood.
//
// It plays most of the road, so it runs only when DUSKWARD_NIGHTS is set (the soak's campaign part sets it):
//   DUSKWARD_NIGHTS=1 build/check/duskward_tests --gtest_filter='CampaignNights.*'

#include "campaign/CampaignBot.h"
#include "campaign/Route.Late.h"
#include "combat/CharManager.h"
#include "combat/TeamChar.h"
#include "player/USER.h"
#include "player/UserData.h"
#include "player/UserGameTime.h"
#include "ui/framework/UIWindowManager.h"
#include "windows/menu/UIWindowHelp.h"
#include "windows/story/UIWindowDialogue.h"

namespace {

constexpr float kCloseIn = 10, kCleared = 14;  // what comes this near is fought, until nothing stands this near
constexpr double kLongestDay = 30 * 60;        // game seconds of standing by day, at most, waiting for the dusk
constexpr double kNightStand = 6 * 60;         // and of standing once it is dark
constexpr double kHeldFor = 2;  // a stand that a window holds still ends after this many times its length in frames

// Where the road's nights are met: the chapter done before standing there, and the zone.
struct Stand {
  const char* Before;
  const char* Zone;
  const char* Name;
};
constexpr Stand kStands[] = {
    {"M0017", "Zone_X10Y14", "Thornwood"},
    {"M0024", "Zone_X12Y16", "Reedmere"},
    {"M0030", "Zone_X12Y14", "Tollgate"},
};

class CampaignNights : public CampaignBot {
 protected:
  void SetUp() override {
    if (!std::getenv("DUSKWARD_NIGHTS")) GTEST_SKIP() << "set DUSKWARD_NIGHTS to stand the road's nights";
    CampaignBot::SetUp();
  }

  // The game's own clock: a page or a talk that holds the game still holds it too, so that what the squad does
  // not stand through is no time it stood.
  static double GameSeconds() { return USER::Data()->GameTime->TotalTime; }

  // What one stretch of standing cost: game seconds, falls, and the health lost, as a share of the squad's whole.
  struct Cost {
    double Seconds = 0;
    int Falls = 0;
    double HealthLost = 0;
    double PerHour(double amount) const { return Seconds > 0 ? amount * 3600 / Seconds : 0; }
    Cost& operator+=(const Cost& other) {
      Seconds += other.Seconds, Falls += other.Falls, HealthLost += other.HealthLost;
      return *this;
    }
  };

  // The squad stands and fights until `over`, or for that many game seconds, and what it cost is added to `cost`.
  // A game over ends the stand. A page that comes up meanwhile (the field guide's at the first dusk out in the field)
  // is read and closed, as a player would: left open, it holds the game still, and nothing comes.
  void StandUntil(const std::function<bool()>& over, double seconds, Cost& cost) {
    const double start = Elapsed(), gameStart = GameSeconds();
    std::vector<int> health;
    std::vector<bool> up;
    double whole = 0;
    for (const Ref<TeamChar>& c : CharManager::Inst()->Teams) whole += c ? c->MaxHP : 0;
    const auto look = [&] {
      const auto& teams = CharManager::Inst()->Teams;
      health.resize(teams.size(), -1);
      up.resize(teams.size(), true);
      for (size_t i = 0; i < teams.size(); ++i) {
        if (!teams[i]) continue;
        const int hp = teams[i]->IsLive() ? teams[i]->HP : 0;
        if (health[i] >= 0 && hp < health[i] && whole > 0) cost.HealthLost += (health[i] - hp) / whole;
        cost.Falls += up[i] && !teams[i]->IsLive();
        health[i] = hp, up[i] = teams[i]->IsLive();
      }
    };
    const auto stop = [&] {
      return over() || Fallen() || GameSeconds() - gameStart > seconds || Elapsed() - start > kHeldFor * seconds;
    };
    const auto read = [&] {
      if (UIWindowManager::IsShow<UIWindowDialogue>() || UIWindowManager::IsShow<UIWindowHelp>()) DismissPopups();
    };
    while (!stop()) {
      try {
        if (EnemiesWithin(kCloseIn) > 0) {
          FightUntil(
              [&] {
                look();
                return stop() || EnemiesWithin(kCleared) == 0;
              },
              120);
        } else {
          Until(
              [&] {
                read();
                look();
                return stop() || EnemiesWithin(kCloseIn) > 0;
              },
              60, "nothing came");
        }
      } catch (const std::runtime_error&) {
        // A fight not over in time, or a quiet minute: the squad stands on.
      }
    }
    cost.Seconds += GameSeconds() - gameStart;
    if (Fallen()) RecoverFromGameOver();
  }
};

TEST_F(CampaignNights, TheFieldIsDeadlierAtNightThanByDay) {
  StartGame();
  Cost allDays, allNights;
  std::vector<std::pair<Cost, Cost>> byZone;  // each stand's day and night
  std::string table = "zone        by day: min  falls  health lost /h   at night: min  falls  health lost /h\n";
  for (const Stand& stand : kStands) {
    SCOPED_TRACE(stand.Name);
    StopBefore = stand.Before;
    ASSERT_TRUE(PlayRoute()) << Table();
    MakeReady();
    LateRoute::Journey(*this, stand.Zone);
    Cost day, night;
    // Got ready, the squad has slept if it was hurt; a night that has already come leaves the day's stand empty.
    StandUntil([] { return IsNight(); }, kLongestDay, day);
    StandUntil([] { return !IsNight(); }, kNightStand, night);
    table += Format("{0,-10}  {1,11:F1}  {2,5}  {3,13:F0}%   {4,13:F1}  {5,5}  {6,13:F0}%\n", stand.Name,
                    day.Seconds / 60, day.Falls, 100 * day.PerHour(day.HealthLost), night.Seconds / 60, night.Falls,
                    100 * night.PerHour(night.HealthLost));
    allDays += day, allNights += night;
    byZone.emplace_back(day, night);
  }
  table += Format(
      "all: falls an hour {0:F1} by day, {1:F1} at night; health lost an hour {2:F0}% by day, {3:F0}% at night\n",
      allDays.PerHour(allDays.Falls), allNights.PerHour(allNights.Falls), 100 * allDays.PerHour(allDays.HealthLost),
      100 * allNights.PerHour(allNights.HealthLost));
  std::printf("%s", table.c_str());
  ASSERT_GT(allNights.Seconds, 0) << "no stand lasted into the night";
  EXPECT_GT(allNights.PerHour(allNights.HealthLost), 2 * allDays.PerHour(allDays.HealthLost)) << table;
  for (size_t left = 0; left < byZone.size(); ++left) {
    // Each night was stood in, at least until a game over ended it: one held still by a page counts for nothing.
    EXPECT_GT(byZone[left].second.Seconds, 0) << "no night was stood in " << kStands[left].Name << "\n" << table;
    // And the night is deadlier whichever zone is left out, so that no one zone's night carries the road's.
    Cost days, nights;
    for (size_t i = 0; i < byZone.size(); ++i) {
      if (i != left) days += byZone[i].first, nights += byZone[i].second;
    }
    EXPECT_GT(nights.PerHour(nights.HealthLost), 2 * days.PerHour(days.HealthLost))
        << "without " << kStands[left].Name << "\n"
        << table;
  }
}

}  // namespace
