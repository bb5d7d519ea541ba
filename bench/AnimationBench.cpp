/*
 * Times two stages in the life of the same crowd of 200 figures: posing their skeletons, and
 * turning them into draw batches. Each benchmark starts the engine, then makes the crowd and takes
 * one step before its loop, so that none of this setting up is counted.
 */
#include "BenchEngine.h"
#include "engine/render/DrawList.h"
#include "foundation/Extension.Skeleton.h"
#include "support/Mannequin.h"

namespace {

// Armed, running and aiming, with the followers that a character has.
std::vector<Mannequin> Crowd() {
  std::vector<Mannequin> crowd;
  for (int i = 0; i < 200; ++i) {
    Mannequin& figure = crowd.emplace_back(Rng::InUnitCircle() * 3.0f);
    figure.Arm("AR");
    figure.AimAt(Rng::Float(0, 360));
    Extension::PlayRand(figure.View, "common/Run", 0, true);
    for (const char* bone : {"head", "body2", "body", "1H", "UH", "shield"}) {
      Extension::SpawnBone(figure.View, bone, {}, FollowMode::Follow);
    }
  }
  return crowd;
}

void Pose200Humanoids(benchmark::State& state) {
  BenchEngine engine;
  const std::vector<Mannequin> crowd = Crowd();
  engine.Step();
  // The call takes no list of figures; `crowd` is held only so that they last through the loop.
  for (auto _ : state) SkeletonView::UpdateAll();
}
BENCHMARK(Pose200Humanoids)->Unit(benchmark::kMillisecond);

void Batch200Humanoids(benchmark::State& state) {
  BenchEngine engine;
  const std::vector<Mannequin> crowd = Crowd();
  engine.Step();
  DrawList list;
  for (auto _ : state) {
    list.Begin(Rect2::Around({}, {12.8f, 7.2f}), 100);
    for (const Mannequin& figure : crowd) figure.View->Draw(list);
  }
  // Batches for one figure: 400 in the list would give 2.
  state.counters["DrawCallsEach"] = static_cast<double>(list.Batches().size()) / static_cast<double>(crowd.size());
}
BENCHMARK(Batch200Humanoids)->Unit(benchmark::kMillisecond);

}  // namespace
