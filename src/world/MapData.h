#pragma once

#include "engine/Core.h"

class ZoneNpcSpawnData;

// An item that a map places on the ground.
struct ZoneItemSpawnData {
  int64_t Key = 0;
};

// One field or interior, as it was authored.
class MapData {
 public:
  // Nothing when there is no such map.
  static Shared<const MapData> Load(const std::string& dataID);

  std::string ID;
  std::vector<ZoneItemSpawnData> SpawnItems;
  std::vector<Shared<ZoneNpcSpawnData>> SpawnNpcs;
};

// Where a new game starts.
class MapCommonData {
 public:
  static Shared<const MapCommonData> Load();

  std::string StartMapID;
  std::string StartPos;
};
