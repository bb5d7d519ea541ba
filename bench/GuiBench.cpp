/*
 * Times a screen of slots in two ways: whole engine steps and the overlay's drawing while no
 * widget is altered, and a layout rebuild asked for directly on every pass. Both work on the same
 * grid, made once before the loop.
 */
#include "BenchEngine.h"
#include "engine/gui/GuiCanvas.h"
#include "engine/gui/GuiLabel.h"
#include "engine/gui/GuiLayout.h"
#include "engine/render/Screen.h"

namespace {

// A grid of 125 slots, each of four widgets, that fills the screen.
Ref<GuiCanvas> MakeScreenOfSlots() {
  const Ref<SceneNode> root = SceneNode::Create("Screen");
  root->Add<GuiGrid>()->CellSize = Vec2(80);
  for (int i = 0; i < 125; ++i) {
    Templates::Instantiate("Kit/Slot", root)->GetBelow<GuiLabel>()->Text = std::to_string(i);
  }
  return root->Add<GuiCanvas>();
}

void UnchangedScreenOf500Widgets(benchmark::State& state) {
  BenchEngine engine;
  const Ref<GuiCanvas> canvas = MakeScreenOfSlots();
  engine.Step();
  // Read after the first step, so that the layout that follows building stays out of the counter.
  const int rebuilds = GuiRect::RebuildCount();
  DrawList list;
  for (auto _ : state) {
    engine.Step();
    list.Begin(Rect2::Between({0, 0}, Screen::Size()), 1);
    canvas->DrawOverlay(list);
  }
  // A total over all passes, not a figure for each.
  state.counters["layout_rebuilds"] = GuiRect::RebuildCount() - rebuilds;
  state.counters["draw_calls"] = static_cast<double>(list.Batches().size());
}
BENCHMARK(UnchangedScreenOf500Widgets)->Unit(benchmark::kMicrosecond);

void LayoutOf500Widgets(benchmark::State& state) {
  BenchEngine engine;
  const Ref<GuiCanvas> canvas = MakeScreenOfSlots();
  for (auto _ : state) canvas->Rect()->RebuildLayout();
}
BENCHMARK(LayoutOf500Widgets)->Unit(benchmark::kMicrosecond);

}  // namespace
