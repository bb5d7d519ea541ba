/*
 * Runs the engine without a window, in fixed steps of FrameTime.
 */
#include "soak/Soak.h"

namespace Soak {

// Takes old messages out of the log first, so that they do not count as this run's faults.
Game::Game(const std::filesystem::path& profile, uint64_t seed, int64_t startUtcMs) {
  Log::TakeErrors();
  Log::TakeWarnings();
  Run.emplace(EngineOptions{.ContentFolder = Engine::DefaultContentFolder(),
                            .ProfileFolder = profile,
                            .Headless = true,
                            .Seed = seed,
                            .StartUtcMs = startUtcMs});
}

void Game::Step(int frames) {
  for (int i = 0; i < frames; ++i) Run->Step(FrameTime, false);
}

}  // namespace Soak
