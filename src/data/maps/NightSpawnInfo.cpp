/*
 * Loads the night spawn groups and draws monsters from them step by step. The caller keeps the
 * step number and hands it to Rand, which moves it on.
 */
#include "data/maps/NightSpawnInfo.h"

#include "data/NumberedColumns.h"
#include "foundation/Util.Random.h"
#include "foundation/tables/DefineTable.h"

DEFINE_TABLE(int, NightSpawnInfo) {
  COLUMNS(Index);
  COLUMNS(NightSpawnID).Required();
  COLUMNS(SpawnOrder).Positive();
  COLUMNS(M1SpawnRate, Monster1ID, M2SpawnRate, Monster2ID, M3SpawnRate, Monster3ID, M4SpawnRate, Monster4ID,
          M5SpawnRate, Monster5ID)
      .Row("MonsterInfo");
}

bool NIGHT_SPAWN_INFO::Valid(std::string_view nightSpawnID) {
  return static_cast<bool>(First(&NightSpawnInfo::NightSpawnID, nightSpawnID));
}

NIGHT_SPAWN_INFO::Row NIGHT_SPAWN_INFO::Get(std::string_view nightSpawnID, int order) {
  if (nightSpawnID.empty()) return {};
  return First([&](const NightSpawnInfo& row) { return row.NightSpawnID == nightSpawnID && row.SpawnOrder == order; });
}

std::string NIGHT_SPAWN_INFO::Rand(std::string_view nightSpawnID, int& order) {
  // A step without a row restarts the round: with steps 1 to 3, an order of 4 becomes 1, draws
  // from step 1 and leaves 2. A gap in the numbering therefore ends the round early.
  if (!Get(nightSpawnID, order)) order = 1;
  const Row row = Get(nightSpawnID, order);
  // Still no row means that the group has no step 1; order then stays at 1.
  if (!row) return {};
  ++order;
  const int slot = Util::RandRate(
      std::vector<float>{row->M1SpawnRate, row->M2SpawnRate, row->M3SpawnRate, row->M4SpawnRate, row->M5SpawnRate});
  return Nth(slot, row->Monster1ID, row->Monster2ID, row->Monster3ID, row->Monster4ID, row->Monster5ID);
}
