#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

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

// SIGKILL at random moments of a saving loop, then a full disk: each next start has the previous or the new save.
int Saving(int kills, uint64_t seed);

}  // namespace Soak
