/*
 * Runs the day and night clock through short waits and checks what it leaves in the saved game
 * time. The fixture starts in the day phase and hands the clock a callback that logs each change
 * of phase with its force flag. The tests then hold that log against the remaining and total time
 * in the save.
 */
#include "player/USER.h"
#include "player/UserData.h"
#include "player/UserGameTime.h"
#include "support/EngineTest.h"
#include "world/GameTimeManager.h"

namespace {

class GameClock : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    saved = USER::Data()->GameTime;
    saved->OnDay();
    clock = GameTimeManager::Inst();
    // The phase is read from the save while the callback runs, so a logged Night shows that the
    // save had already changed over by then.
    clock->Init({Unowned, [this](bool force) { switches.push_back({saved->Type, force}); }});
  }

  struct Switch {
    eDayType Type;
    bool Force;
    bool operator==(const Switch&) const = default;
  };

  Shared<UserGameTime> saved;
  Ref<GameTimeManager> clock;
  std::vector<Switch> switches;
};

TEST_F(GameClock, APhaseThatRunsOutStartsTheNextInFullAndCallsBackOnce) {
  saved->RemainTime = 0.5;
  const double before = saved->TotalTime;
  Wait(1);
  ASSERT_EQ(switches, std::vector<Switch>({{eDayType::Night, false}}));
  // What the frame ran past the end of the day is not taken from the night.
  EXPECT_GT(saved->RemainTime, UserGameTime::TIME_N - 0.6);
  EXPECT_NEAR(saved->TotalTime - before, 1, 0.05);
  EXPECT_NEAR(*GameTimeManager::time, 1, 0.05);

  saved->RemainTime = 0.2;
  Wait(0.5);
  EXPECT_EQ(switches.back(), (Switch{eDayType::Day, false}));
  EXPECT_EQ(switches.size(), 2u);
}

TEST_F(GameClock, SleepingJumpsToTheNextDawnFromEitherPhase) {
  struct Case {
    eDayType From;
    double Remain, Jump;
  };
  // From day with 300 left, the jump is those 300 plus a whole night; from night with 200 left, it
  // is just the 200.
  for (const Case& c : {Case{eDayType::Day, 300, 300 + UserGameTime::TIME_N}, Case{eDayType::Night, 200, 200}}) {
    saved->Type = c.From;
    saved->RemainTime = c.Remain;
    const double total = saved->TotalTime;
    const float counted = *GameTimeManager::time;
    switches.clear();
    clock->ForceTomorrow();
    EXPECT_EQ(switches, std::vector<Switch>({{eDayType::Day, true}}));
    EXPECT_DOUBLE_EQ(saved->TotalTime - total, c.Jump);
    EXPECT_NEAR(*GameTimeManager::time - counted, c.Jump, 1e-3);
    EXPECT_DOUBLE_EQ(saved->RemainTime, UserGameTime::TIME_D);
  }
}

TEST_F(GameClock, APausedGameStopsTheClock) {
  saved->RemainTime = 100;
  Clock::SetScale(0);
  Wait(1);
  // Compared without a margin: not even one frame's worth may be taken while the scale is 0.
  EXPECT_DOUBLE_EQ(saved->RemainTime, 100);
  Clock::SetScale(1);
}

}  // namespace
