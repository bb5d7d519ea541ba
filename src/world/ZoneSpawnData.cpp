/*
 * Describes the spawn records of a map to the schema, turns their text fields into positions and
 * areas, and resets them to blank values. Position and size stay strings and are parsed at each
 * call, so an edit to them shows at once. Each derived Describe and Reset builds on that of
 * ZoneSpawnData.
 */
#include "world/ZoneSpawnData.h"

#include "foundation/Extension.Parse.h"

void ZoneSpawnData::Describe(Schema<ZoneSpawnData>& schema) { FIELDS(Key, SpawnPos, SpawnSize); }

Vec3 ZoneSpawnData::Pos() const { return {Extension::ToVector2(SpawnPos), 0}; }

Rect2 ZoneSpawnData::SpawnRect() const { return Rect2::Around(Pos(), Extension::ToVector2(SpawnSize)); }

void ZoneNpcSpawnData::Describe(Schema<ZoneNpcSpawnData>& schema) {
  schema.Inherit<ZoneSpawnData>();
  FIELDS(ID, SpawnDirection, IsSpawnAlways, StoryStepID, IsSpawnStepNone, IsSpawnStepStart, IsSpawnStepEnd);
}

// The flags add up: with Start and End both set, the NPC spawns in either state but not in None.
// IsSpawnAlways overrides the state.
bool ZoneNpcSpawnData::ConfirmSpawn(eStoryStepState state) const {
  using enum eStoryStepState;
  return IsSpawnAlways || (state == None && IsSpawnStepNone) || (state == Start && IsSpawnStepStart) ||
         (state == End && IsSpawnStepEnd);
}

void ZoneMobSpawnData::Obj::Describe(Schema<Obj>& schema) { FIELDS(ID, Num); }

void ZoneMobSpawnData::Describe(Schema<ZoneMobSpawnData>& schema) {
  schema.Inherit<ZoneSpawnData>();
  FIELDS(Objs, Respawn);
}

void ZoneItemSpawnData::Describe(Schema<ZoneItemSpawnData>& schema) {
  schema.Inherit<ZoneSpawnData>();
  FIELDS(ID, ItemStackMin, ItemStackMax, Fixed);
}

void ZoneGatheringObjSpawnData::Describe(Schema<ZoneGatheringObjSpawnData>& schema) {
  schema.Inherit<ZoneSpawnData>();
  FIELDS(ID, Fixed);
}

// SpawnPos is the centre: "(10, 4)" with size "(6, 2)" gives x from 7 to 13 and y from 3 to 5.
Vec3 ZoneSpawnData::RandPos() const {
  const Vec2 size = Extension::ToVector2(SpawnSize);
  return Pos() + Vec3(Rng::Float(-size.x / 2, size.x / 2), Rng::Float(-size.y / 2, size.y / 2), 0);
}

void ZoneSpawnData::Reset() {
  Key = 0;
  SpawnPos = "(0, 0)";
  SpawnSize = "(1, 1)";
}

void ZoneNpcSpawnData::Reset() {
  ZoneSpawnData::Reset();
  ID.clear();
  StoryStepID.clear();
  // Neither this nor the member's default of 0 flips the NPC; only 1 does.
  SpawnDirection = -1;
  IsSpawnAlways = true;
  IsSpawnStepNone = IsSpawnStepStart = IsSpawnStepEnd = false;
}

void ZoneMobSpawnData::Reset() {
  ZoneSpawnData::Reset();
  Objs.clear();
}

void ZoneItemSpawnData::Reset() {
  ZoneSpawnData::Reset();
  ID.clear();
  ItemStackMin = ItemStackMax = 1;
}

void ZoneGatheringObjSpawnData::Reset() {
  ZoneSpawnData::Reset();
  ID.clear();
}
