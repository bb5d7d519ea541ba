#include <benchmark/benchmark.h>

#include <filesystem>

#include "data/DataManager.h"
#include "engine/storage/Resources.h"

namespace {

// Reading, testing, deciphering and parsing every table. The budget is 30 ms.
void LoadAllTables(benchmark::State& state) {
  Resources::Open(std::filesystem::read_symlink("/proc/self/exe").parent_path() / "content");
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
