#include "BenchEngine.h"
#include "engine/nav/PathGrid.h"
#include "engine/physics/SolidWorld.h"
#include "engine/physics/TriggerWorld.h"

namespace {

constexpr float FieldSide = 100;

Vec3 Anywhere() { return {Rng::Float(0, FieldSide), Rng::Float(0, FieldSide), 0}; }

// Boxes of one to two units, turned at random.
template <class Box>
Ref<SceneNode> ScatterBoxes(int count) {
  Rng::Seed(1);
  const Ref<SceneNode> field = SceneNode::Create("Field");
  field->SetActive(false);
  for (int i = 0; i < count; ++i) {
    const Ref<SceneNode> node = SceneNode::Create("Box", field);
    node->SetLocal(Anywhere(), Math::TurnZ(Rng::Float(0, 360)), {Rng::Float(1, 2), 1, 1});
    node->Add<Box>();
  }
  for (const Ref<TriggerShape>& box : field->GetAllBelow<TriggerShape>()) box->Passive = true;
  field->SetActive(true);
  return field;
}

// What a hit box does with a shot: the boxes hear the bullets, so that their contacts are looked for.
struct HitBox : Component {
  static constexpr std::array<std::string_view, 1> ContactTags = {"bullet"};
  void WhenTouched(Ref<TriggerShape> /*other*/) override { ++Hits; }
  int Hits = 0;
};

// Bullets at 20 units a second; moving their nodes is part of the figure.
void Step500TriggersAmong1000Boxes(benchmark::State& state) {
  BenchEngine engine;
  const Ref<SceneNode> field = ScatterBoxes<BoxTrigger>(1000);
  for (const Ref<TriggerShape>& box : field->GetAllBelow<TriggerShape>()) box->GetNode().Add<HitBox>();
  std::vector<std::pair<Ref<SceneNode>, Vec3>> bullets;
  for (int i = 0; i < 500; ++i) {
    const Ref<SceneNode> node = SceneNode::Create("Bullet", field);
    node->Tag = "bullet";
    node->SetPosition(Anywhere());
    node->Add<SphereTrigger>()->SetRadius(0.1f);
    bullets.emplace_back(node, ToVec3(Math::DirectionAt(Rng::Float(0, 360))) * 20.f * Clock::StepLength);
  }
  engine.Step();
  for (auto _ : state) {
    for (const auto& [node, stride] : bullets) {
      const Vec3 next = node->LocalPosition() + stride;
      node->SetLocalPosition({Math::Wrap(next.x, FieldSide), Math::Wrap(next.y, FieldSide), 0});
    }
    TriggerWorld::Step();
  }
}
BENCHMARK(Step500TriggersAmong1000Boxes)->Unit(benchmark::kMillisecond);

void WalkersRayAmong1000Solids(benchmark::State& state) {
  const BenchEngine engine;
  ScatterBoxes<BoxSolid>(1000);
  for (auto _ : state) benchmark::DoNotOptimize(SolidWorld::Raycast(Anywhere(), {1, 0}, 0.1f));
}
BENCHMARK(WalkersRayAmong1000Solids)->Unit(benchmark::kMicrosecond);

// From side to side, among 400 buildings and walls that cover about a fifth of the ground.
void PathAcross256Grid(benchmark::State& state) {
  constexpr int Side = 256;
  Rng::Seed(1);
  PathGrid grid;
  grid.Resize(Side, Side);
  for (int block = 0; block < 400; ++block) {
    const GridCell corner{Rng::Int(2, Side - 14), Rng::Int(0, Side)};
    const int width = Rng::Int(1, 12), height = Rng::Int(1, 12);
    for (int i = 0; i < width * height; ++i) grid.SetOpen({corner.X + i % width, corner.Y + i / width}, false);
  }
  for (auto _ : state) {
    if (grid.FindRoute({0, Rng::Int(0, Side)}, {Side - 1, Rng::Int(0, Side)}).empty()) state.SkipWithError("no route");
  }
}
BENCHMARK(PathAcross256Grid)->Unit(benchmark::kMillisecond);

}  // namespace
