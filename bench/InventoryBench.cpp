#include "BenchEngine.h"
#include "combat/PlayData.h"
#include "player/USER.h"
#include "support/Skirmish.h"
#include "ui/framework/UIWindowManager.h"
#include "windows/inventory/UIWindowInventory.h"

namespace {

constexpr bool kDraw = true;  // the opening counts its first drawn frame

// The backpack opened on 200 items, each time built afresh as every opening does.
void InventoryOpensWith200Items(benchmark::State& state) {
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
    engine.Step(kDraw);
    state.PauseTiming();
    window->Close();
    engine.Step();
    state.ResumeTiming();
  }
  state.counters["cells"] = static_cast<double>(window->LayoutItemList.size());
}
BENCHMARK(InventoryOpensWith200Items)->Unit(benchmark::kMillisecond)->Iterations(20);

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
