/*
 * Times the parts of a frame separately: collecting sprites into batches, painting them, ticking
 * components and copying a node tree. Each benchmark builds its scene on an engine of its own
 * before the loop. The painting ones draw one frame untimed, then wait for the GPU in every pass,
 * so that work still queued is not missed.
 */
#include "BenchEngine.h"
#include "engine/render/Camera.h"
#include "engine/render/Gpu.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteSheet.h"
#include "engine/render/SpriteView.h"

namespace {

// Does next to nothing, so that the time measured is mostly the engine's cost of reaching each
// component.
struct Ticker : Component {
  void EachFrame() override { ++Ticks; }
  int Ticks = 0;
};

void ScatterSprites(int count) {
  for (int i = 0; i < count; ++i) {
    const Ref<SpriteView> view = SceneNode::Create("Sprite")->Add<SpriteView>();
    // One in four is a tree: 500 of 2,000.
    view->SetSprite(SpriteSheet::Sprite(i % 4 == 0 ? "Samples/Tree" : "Samples/Crate"));
    view->GetNode().SetPosition({Rng::Float(-6, 6), Rng::Float(-3.4f, 3.4f), 0});
    view->SortingLayerId = SortingLayer::IdOf("Object");
    // Lower on the screen means a higher order: y = -3.4 gives 340, and y = 3.4 gives -340.
    view->SortingOrder = Math::RoundToInt(-100 * view->GetNode().Position().y);
  }
}

// Our own share of a frame: culling, sorting and making the vertices.
void Batch2000Sprites(benchmark::State& state) {
  BenchEngine engine;
  const Ref<Camera> camera = SceneNode::Create("Camera")->Add<Camera>();
  ScatterSprites(2000);
  DrawList list;
  for (auto _ : state) Renderer::Collect(*camera, list);
  state.counters["DrawCalls"] = static_cast<double>(list.Batches().size());
}
BENCHMARK(Batch2000Sprites)->Unit(benchmark::kMillisecond);

// The driver's share too: a tiled ground, 100 sprites and the vignette at 1280 x 720.
void PaintFrame(benchmark::State& state, bool blurred) {
  BenchEngine engine;
  Scene::Load("Sample");
  engine.Step();
  ScatterSprites(100);
  // Set before the untimed frame, so that the first blurred frame is not in the figure.
  Camera::Main()->Blur = blurred;
  engine.Step(true);
  for (auto _ : state) {
    engine.Step(true);
    Gpu::Finish();
  }
}
BENCHMARK_CAPTURE(PaintFrame, Sharp, false)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(PaintFrame, Blurred, true)->Unit(benchmark::kMillisecond)->UseRealTime();

// The worst case for batching: 500 sprites, each with another texture than the one before.
void PaintAlternatingTextures(benchmark::State& state) {
  BenchEngine engine;
  Scene::Load("Sample");
  engine.Step();
  ScatterSprites(500);
  int order = 0;
  for (const Ref<SpriteView>& view : Scene::FindAll<SpriteView>()) {
    // The setting flips before each sprite is looked up again by name: order 1 asks for low
    // resolution, order 2 for high, and so on.
    SpriteSheet::SetHighResolution(++order % 2 == 0);
    view->SetSprite(view->Sprite()->Name);
    // Replaces the order by height, which would mix up the alternation.
    view->SortingOrder = order;
  }
  engine.Step(true);
  for (auto _ : state) {
    engine.Step(true);
    Gpu::Finish();
  }
  state.counters["DrawCalls"] = Renderer::DrawCalls();
}
BENCHMARK(PaintAlternatingTextures)->Unit(benchmark::kMillisecond)->UseRealTime();

void Tick10000Components(benchmark::State& state, bool active) {
  BenchEngine engine;
  const Ref<SceneNode> root = SceneNode::Create("Root");
  for (int i = 0; i < 10'000; ++i) SceneNode::Create("Ticker", root)->Add<Ticker>();
  engine.Step();
  // Only the root is switched, after a step in which all the tickers were active, so both variants
  // start from the same state.
  root->SetActive(active);
  for (auto _ : state) engine.Step();
}
BENCHMARK_CAPTURE(Tick10000Components, Active, true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Tick10000Components, Inactive, false)->Unit(benchmark::kMillisecond);

void Copy30NodeTemplate(benchmark::State& state) {
  BenchEngine engine;
  const Json part = Json::Parse(R"({"pos": [1, 2], "SpriteView": {"Sprite": "Samples/Crate"}})");
  Json children = Json::Object();
  // Counting from 1 makes 29 parts, which with the root are 30 nodes.
  for (int i = 1; i < 30; ++i) children.Set(Format("Part{0}", i), part);
  const Ref<SceneNode> source = Templates::Build(Json::Object({{"children", children}}), "Thing");
  for (auto _ : state) {
    const Ref<SceneNode> copy = source->Instantiate();
    // Removing the copy, and the step after it, stay off the clock; without them the copies would
    // pile up from pass to pass.
    state.PauseTiming();
    copy->Destroy();
    engine.Step();
    state.ResumeTiming();
  }
}
BENCHMARK(Copy30NodeTemplate)->Unit(benchmark::kMicrosecond);

}  // namespace
