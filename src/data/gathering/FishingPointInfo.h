#pragma once

#include "data/TableAccessor.h"

// A fishing spot: which fish bite there, and how often.
struct FishingPointInfo {
  std::string FishingPointID;  // the id of the NPC that stands for the spot
  float FishingDirection = 0;  // above 0 mirrors the leader
  std::string SpawnFish1ID, SpawnFish2ID, SpawnFish3ID, SpawnFish4ID, SpawnFish5ID;
  float SpawnFish1Rate = 0, SpawnFish2Rate = 0, SpawnFish3Rate = 0, SpawnFish4Rate = 0, SpawnFish5Rate = 0;
};

using FishingPointInfoTable = DataParser<std::string, FishingPointInfo>;

struct FISHING_POINT_INFO : TableAccessor<FishingPointInfoTable> {
  // One weighted draw; empty when there is no row or an empty slot is drawn.
  static std::string RandSpawnFishID(const Row& row);
  static std::string RandSpawnFishID(std::string_view id) { return RandSpawnFishID(Get(id)); }
};
