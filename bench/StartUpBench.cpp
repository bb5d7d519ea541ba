#include <cstdlib>

#include "BenchEngine.h"

// The real program, from its start to its exit after drawing the title of a first start.
static void ProcessStartToTitle(benchmark::State& state) {
  const ScratchFolder folder;
  const std::string command =
      Format("'{0}/../duskward' --headless --frames 4 --profile '{1}/profile' --screenshot '{1}/title.png'",
             Engine::DefaultContentFolder(), folder.Path().string());
  for (auto _ : state) {
    if (std::system(command.c_str()) != 0) state.SkipWithError("the game failed");
  }
}
BENCHMARK(ProcessStartToTitle)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);
