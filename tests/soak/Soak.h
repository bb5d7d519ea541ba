#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "engine/Engine.h"

// The long checks of the game's robustness, each a part of `./run soak`. Each prints one line of figures and gives
// the exit status: 0 when all held, 1 otherwise, with what failed and how to repeat it.
namespace Soak {

// A headless run of the whole game on its own profile folder, as the tests start it.
class Game {
 public:
  explicit Game(const std::filesystem::path& profile, uint64_t seed = 1, int64_t startUtcMs = 1'750'000'000'000);
  void Step(int frames = 1);
  Engine& Get() { return *Run; }

  static constexpr double FrameTime = 1.0 / 60;

 private:
  std::optional<Engine> Run;
};

struct PlayCounts {
  int Resizes = 0, Minimised = 0, Languages = 0, Deaths = 0;
  double InField = 0, Free = 0;  // game seconds in a loaded field, and of those with no window open
};

struct PlayResult {
  double Seconds = 0;      // of game time
  int64_t Growth = 0;      // of the resident size after the warm-up, in bytes
  int64_t HeapGrowth = 0;  // of what the heap holds, likewise
  std::vector<std::string> Faults;
  PlayCounts Counts;
};

// A player who does whatever a seeded generator says, through the real input, and watches for a game that breaks:
// a logged error, a leader who cannot move though nothing holds them, a scene that never ends.
class Player {
 public:
  Player(Game& game, uint64_t seed);
  // Plays on for that much game time, or until the first fault.
  PlayResult Play(double seconds);

  static constexpr double FrameTime = Game::FrameTime;
  static constexpr double kLongestStill = 600, kLongestElsewhere = 300;  // game seconds

 private:
  void Act();
  void Watch();
  void Frames(double seconds);
  bool TryTap(std::string_view what);
  float Chance();
  Vec2 AnyPoint();

  Game& Run;
  std::mt19937_64 Random;
  double Played = 0, Still = 0, Elsewhere = 0;
  Vec3 LastPos{0, 0, 0};
  std::vector<std::string> Faults;
  PlayCounts Counts;
};

// The three saves that random play starts from, each a profile folder that holds one.
enum class StartSave { Early, Middle, Late };
std::string_view NameOf(StartSave save);
// Makes them in `folder`: into the field, then on for a while by random play, and the save that the campaign's bot
// leaves after the last mission it plays.
void MakeStartSaves(const std::filesystem::path& folder);

// The most that the resident size may grow after the warm-up. ASan's quarantine of freed memory is full by then.
inline constexpr int64_t kLargestGrowth = 64 << 20;
// The most that the heap may grow after the warm-up. Twenty random players grew it by 7 MB at most (the zones and
// windows they go on to); a stepped game that draws a zone's whole map keeps 60 MB and more of pages and pictures.
inline constexpr int64_t kLargestHeapGrowth = 16 << 20;

// Random play from each of the saves, over the seeds, on a few processes at once.
int Play(int seeds, double hours, int processes);
// One seed from one save, as a failure names it.
int PlayOne(uint64_t seed, StartSave save, double seconds, const std::filesystem::path& saves);
// The same seed and input twice, from the same save, give the same save; with `saveTo`, it is written there.
int Determinism(uint64_t seed, double seconds, const std::filesystem::path& saveTo);

// The campaign's bot from a new profile on each seed, as the test program runs it, one line of figures a seed;
// then, on the optimised build, the road's nights, stood by day and after dark, in one line, and each chapter of the
// far road played from its granted start.
int Campaign(const std::vector<uint64_t>& seeds);
// One run of the bot, its output in `log`; with `saveTo`, the save it leaves is copied there; with `until`, it stops
// before that mission; with `optimised`, on the optimised build. Whether it passed.
bool RunCampaign(uint64_t seed, const std::filesystem::path& saveTo, const std::filesystem::path& log,
                 const std::string& until, bool optimised = false);
// Those tests of the test program, with those settings besides the soak's own, their output in `log`. Whether they
// passed; a run past the wall-time bound is stopped and fails. With `optimised`, the test program is that of the
// optimised build beside this one, for tests that measure play rather than look for faults of memory.
bool RunTests(const std::string& tests, std::vector<std::string> settings, const std::filesystem::path& log,
              bool optimised = false);

// SIGKILL at random moments of a saving loop, then a full disk: each next start has the previous or the new save.
int Saving(int kills, uint64_t seed);

}  // namespace Soak
