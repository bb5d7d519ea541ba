#include "BenchEngine.h"
#include "combat/CharManager.h"
#include "combat/ObjectManager.h"
#include "engine/render/Texture.h"
#include "engine/scene/SceneGraph.h"
#include "engine/storage/Resources.h"
#include "support/Skirmish.h"
#include "world/BgManager.h"
#include "world/MapData.h"

namespace {

std::vector<std::string> MapIDs() {
  std::vector<std::string> ids;
  for (const std::string& path : Resources::List("MapData", "txt")) {
    if (path.find('#') == std::string::npos) ids.push_back(path.substr(path.find('/') + 1));
  }
  return ids;
}

// The one that places the most.
Shared<const MapData> LargestMap() {
  Shared<const MapData> largest;
  for (const std::string& id : MapIDs()) {
    const Shared<const MapData> map = MapData::Load(id);
    const auto size = [](const MapData& m) { return m.GetTotalResource() + static_cast<int>(m.Tiles.size()); };
    if (map && (!largest || size(*map) > size(*largest))) largest = map;
  }
  return largest;
}

// Entering the largest zone, from reading its file to the scanned path grid; it must stay within 250 ms.
void ZoneLoad(benchmark::State& state) {
  BenchEngine engine;
  Skirmish field;
  field.Begin();
  const std::string id = LargestMap()->ID;
  const Ref<BgManager> bg = BgManager::Inst();
  for (auto _ : state) {
    bg->LoadMap(MapData::Load(id));
    state.PauseTiming();
    BgManager::ClearObj();
    engine.Step();
    state.ResumeTiming();
  }
  state.SetLabel(id);
}
BENCHMARK(ZoneLoad)->Unit(benchmark::kMillisecond);

// A hundred changes of zone, round every map: what lives afterwards must be what lived before.
void ZoneChurn(benchmark::State& state) {
  BenchEngine engine;
  Skirmish field;
  field.Begin();
  const std::vector<std::string> ids = MapIDs();
  const Ref<BgManager> bg = BgManager::Inst();
  // As the world clears a zone it leaves: its monsters, its map, then the pooled effects.
  const auto change = [&](int i) {
    CharManager::ClearAllEnemys();
    BgManager::ClearObj();
    ObjectManager::ClearObj();
    engine.Step();
    bg->LoadMap(MapData::Load(ids[static_cast<size_t>(i) % ids.size()]));
    engine.Step(true);
  };
  // One round first, so that what stays for good (sheets, pooled copies) is already there.
  // Both counts are taken on the same map.
  for (int i = 0; i < static_cast<int>(ids.size()); ++i) change(i);
  change(99);
  const int nodesBefore = SceneGraph::NodeCount(), texturesBefore = Texture::LiveCount();
  for (auto _ : state) {
    for (int i = 0; i < 100; ++i) change(i);
  }
  state.counters["NodesBefore"] = nodesBefore;
  state.counters["NodesAfter"] = SceneGraph::NodeCount();
  state.counters["TexturesBefore"] = texturesBefore;
  state.counters["TexturesAfter"] = Texture::LiveCount();
}
BENCHMARK(ZoneChurn)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
