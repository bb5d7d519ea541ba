#include <chrono>

#include "BenchEngine.h"
#include "combat/PlayData.h"
#include "engine/render/Gpu.h"
#include "player/USER.h"
#include "support/Skirmish.h"
#include "ui/framework/UIWindowManager.h"
#include "windows/inventory/UIWindowInventory.h"

namespace {

// The backpack opened on 200 items, each time built afresh as every opening does. The opening counts its first
// drawn frame, until the renderer has painted it; with the argument 0 it counts only the building, which leaves out
// the redraw of the whole screen that any window costs. The field has been drawn once before, as it always has when
// the backpack can be opened: the first frame that the engine ever draws decodes the field's pages (about half a
// second), which is the start of play and no part of any window. The backpack's own first opening, which decodes the
// pages of the item icons, is timed with the rest and also shown alone as `first`.
void InventoryOpensWith200Items(benchmark::State& state) {
  const bool draw = state.range(0) != 0;
  BenchEngine engine;
  Skirmish field;
  field.Begin({"10001", "10003", "10005", "10006"});
  const char* kinds[] = {"21001", "22001", "23001", "24001", "25001", "30001", "33001", "34001", "35001", "20001"};
  for (int i = 0; i < 200; ++i) USER::AddItem(kinds[i % std::size(kinds)], 0);
  PlayData::SquadInst()->InvenSlotMax = 220;
  const Ref<UIWindowInventory> window = UIWindowManager::Find<UIWindowInventory>();
  engine.Step(draw);
  if (draw) Gpu::Finish();
  double first = -1;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    UIWindowManager::Show<UIWindowInventory>();
    engine.Step(draw);
    if (draw) Gpu::Finish();
    state.PauseTiming();
    if (first < 0) first = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    window->Close();
    engine.Step();
    state.ResumeTiming();
  }
  state.counters["cells"] = static_cast<double>(window->LayoutItemList.size());
  state.counters["first"] = first;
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
  Gpu::Finish();
  for (auto _ : state) {
    engine.Step(true);
    Gpu::Finish();
  }
}
BENCHMARK(InventoryOpenFrameDrawn)->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace
