/*
 * Lays out the fishing spots and draws a fish id from a spot's five weighted slots.
 */
#include "data/gathering/FishingPointInfo.h"

#include "foundation/Util.Random.h"
#include "foundation/tables/DefineTable.h"

DEFINE_TABLE(std::string, FishingPointInfo) {
  COLUMNS(FishingPointID).Row("NPCInfo");
  COLUMNS(FishingDirection);
  COLUMNS(SpawnFish1ID, SpawnFish1Rate, SpawnFish2ID, SpawnFish2Rate, SpawnFish3ID, SpawnFish3Rate, SpawnFish4ID,
          SpawnFish4Rate, SpawnFish5ID, SpawnFish5Rate)
      .Row("FishInfo");
}

std::string FISHING_POINT_INFO::RandSpawnFishID(const Row& row) {
  if (!row) return {};
  // Ids and rates must list the slots in the same order, because the index drawn from the rates
  // picks the id. A slot with a rate but no id can thus be drawn, and gives an empty text.
  const std::vector<std::string> fish = {row->SpawnFish1ID, row->SpawnFish2ID, row->SpawnFish3ID, row->SpawnFish4ID,
                                         row->SpawnFish5ID};
  const size_t slot = Util::RandRate(std::vector<float>{row->SpawnFish1Rate, row->SpawnFish2Rate, row->SpawnFish3Rate,
                                                        row->SpawnFish4Rate, row->SpawnFish5Rate});
  return slot < fish.size() ? fish[slot] : std::string();
}
