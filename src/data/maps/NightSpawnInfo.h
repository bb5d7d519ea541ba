#pragma once

#include "data/TableAccessor.h"

// One step in the round of monsters that come at night: five of them and their weights.
struct NightSpawnInfo {
  int Index = 0;
  std::string NightSpawnID;  // the group
  int SpawnOrder = 0;        // the step, from 1
  float M1SpawnRate = 0, M2SpawnRate = 0, M3SpawnRate = 0, M4SpawnRate = 0, M5SpawnRate = 0;
  std::string Monster1ID, Monster2ID, Monster3ID, Monster4ID, Monster5ID;
};

using NightSpawnInfoTable = DataParser<int, NightSpawnInfo>;

struct NIGHT_SPAWN_INFO : TableAccessor<NightSpawnInfoTable> {
  using TableAccessor::Get;
  static bool Valid(std::string_view nightSpawnID);
  static Row Get(std::string_view nightSpawnID, int order);
  // Draws from step `order` and advances it, starting again after the last step. Empty when nothing is to come.
  static std::string Rand(std::string_view nightSpawnID, int& order);
};
