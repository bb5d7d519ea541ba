#include "BenchEngine.h"
#include "combat/PlayData.h"
#include "player/USER.h"
#include "support/Skirmish.h"
#include "ui/framework/UIWindowManager.h"
#include "windows/inventory/UIWindowInventory.h"

namespace {

// The backpack opened on 200 items, each time built afresh as every opening does. The opening counts its first
// drawn frame; with the argument 0 it counts only the building, which leaves out the redraw of the whole screen
// that any window costs.
void InventoryOpensWith200Items(benchmark::State& state) {
  const bool draw = state.range(0) != 0;
  BenchEngine engine;
  Skirmish field;
  field.Begin({"10001", "10003", "10005", "10006"});
  const char* kinds[] = {"21001", "22001", "23001", "24001", "25001", "30001", "33001", "34001", "35001", "20001"};
  for (int i = 0; i < 200; ++i) USER::AddItem(kinds[i % std::size(kinds)], 0);
  PlayData::SquadInst()->InvenSlotMax = 220;
  const Ref<UIWindowInventory> window = UIWindowManager::Find<UIWindowInventory>();
  engine.Step();
  for (auto _ : state) {
    UIWindowManager::Show<UIWindowInventory>();
    engine.Step(draw);
    state.PauseTiming();
    window->Close();
    engine.Step();
    state.ResumeTiming();
  }
  state.counters["cells"] = static_cast<double>(window->LayoutItemList.size());
}
BENCHMARK(InventoryOpensWith200Items)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace

namespace {

// For comparison: a frame of the open backpack that changes nothing, drawn.
void InventoryOpenFrameDrawn(benchmark::State& state) {
  BenchEngine engine;
  Skirmish field;
  field.Begin({"10001", "10003", "10005", "10006"});
  for (int i = 0; i < 200; ++i) USER::AddItem("22001", 0);
  PlayData::SquadInst()->InvenSlotMax = 220;
  UIWindowManager::Show<UIWindowInventory>();
  engine.Step(true);
  for (auto _ : state) engine.Step(true);
}
BENCHMARK(InventoryOpenFrameDrawn)->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace
