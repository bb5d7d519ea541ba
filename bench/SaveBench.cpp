/*
 * Measures how long it takes to write a long game's save and to load it again. Both benchmarks
 * pass their work to one routine, which fills the player's data, saves it once and then runs the
 * work under its own clock.
 */
#include <ctime>

#include "BenchEngine.h"
#include "player/USER.h"
#include "player/UserData.h"
#include "player/inventory/UserInventory.h"
#include "player/map/UserWorld.h"
#include "player/save/User.h"

namespace {

// 500 items, and 30 maps that have been fought through, searched and explored.
void PlayALongGame() {
  constexpr std::array kGear = {"10005", "22001", "35001", "23001"};
  // The inventory's size ends the loop, not the number of calls, so an add that makes no new entry
  // is simply followed by another.
  for (size_t i = 0; USER::Inventory()->Items.size() < 500; ++i) USER::AddItem(kGear[i % kGear.size()], 0);

  UserWorld& world = *USER::Data()->World;
  for (int map = 0; map < 30; ++map) {
    const std::string mapID = Format("Zone_X{0}Y20", 20 + map);
    world.SetMap(mapID, {});
    // Counting up from the clock gives the 40 monsters of a map different keys; the crates and
    // items reuse the first 20 and 5 of them.
    for (int64_t n = 0, key = Clock::UtcMs(); n < 40; ++n, ++key) {
      const Vec2 pos = Rng::InUnitCircle() * 30.f;
      world.GetMob(mapID, key, 0, 0, "20001", pos, true);
      if (n < 20)
        world.GetGatheringObj(mapID, key, "Crate")->Items = {MakeShared<RewardItemData>(RewardItemData{"50001", 3})};
      if (n < 5) world.GetItem(mapID, key, "50002", pos, 1, 5);
    }
    USER::GetFogData(mapID)->Data.assign(2000, '1');
  }
}

// The wait for the disk is not the game's doing, and is left out.
void TimeOnTheProcessor(benchmark::State& state, void (*work)()) {
  const BenchEngine engine;
  PlayALongGame();
  // Gives the loading benchmark a save to read.
  USER::SAVE();
  for (auto _ : state) {
    const std::clock_t start = std::clock();
    work();
    // Ticks become the seconds that manual timing expects: 50,000 ticks at 1,000,000 a second are
    // 0.05, shown as 50 ms.
    state.SetIterationTime(static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC);
  }
  state.counters["kilobytes"] = static_cast<double>(USER::ToJson().size()) / 1000;
}

void SaveALongGame(benchmark::State& state) {
  TimeOnTheProcessor(state, [] {
    ++USER::Data()->TotalPlayCount;  // An unchanged save would not be written.
    USER::SAVE();
  });
}
BENCHMARK(SaveALongGame)->UseManualTime()->Unit(benchmark::kMillisecond);

void LoadALongGame(benchmark::State& state) {
  TimeOnTheProcessor(state, [] { User::Inst()->LoadJson(); });
}
BENCHMARK(LoadALongGame)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
