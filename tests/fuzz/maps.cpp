// The map files: a map, as the packer writes it, and every text position in it.

#include "foundation/Extension.Parse.h"
#include "fuzz/FuzzGame.h"
#include "world/MapData.h"

namespace {

template <class... Lists>
void ReadEach(const auto& read, const Lists&... lists) {
  (std::for_each(lists.begin(), lists.end(), read), ...);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Shared<MapData> map;
  try {
    FromJson(map, Json::Parse(FuzzGame::Text(data, size)));
    if (!map) return 0;
    ReadEach([](const auto& record) { record.GetPos(); }, map->Blocks, map->Gates, map->Buildings, map->Obj_F,
             map->Obj_G, map->Obj_E, map->Obj_C, map->Doors, map->Triggers);
    ReadEach([](const ZoneSpawnData& spawn) { spawn.SpawnRect(); }, map->SpawnNpcs, map->SpawnMobs, map->SpawnItems,
             map->SpawnGatheringObjs);
    ReadEach([](const MapBlockData& block) { block.GetPoints(); }, map->Blocks);
    ReadEach([](const MapTriggerData& trigger) { trigger.GetSize(); }, map->Triggers);
    map->GetInsideSize();
    map->GetGatePos("Old");
    map->GetTotalResource();
  } catch (const std::runtime_error&) {
    // What the loader reports as a malformed map.
  }
  FuzzGame::ExpectNoErrors();
  return 0;
}
