#include <benchmark/benchmark.h>

#include "BenchEngine.h"
#include "data/DataManager.h"

namespace {

// Reading, testing, deciphering and parsing every table. The budget is 30 ms.
void LoadAllTables(benchmark::State& state) {
  const BenchEngine engine;
  for (auto _ : state) {
    for (std::string_view name : DataManager::TableNames()) {
      const std::unique_ptr<IDataParser> table = TableTypeNamed(name).Make();
      table->Load();
      benchmark::DoNotOptimize(table->Total());
    }
  }
}
BENCHMARK(LoadAllTables)->Unit(benchmark::kMillisecond);

}  // namespace
