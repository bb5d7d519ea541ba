/*
 * Walks from floor to floor through the stair gates, loading the map behind each, to find the way
 * out, the field beyond it or something left to search. A walk ends at a dead end or at the floor
 * limit.
 */
#include "world/MapData.h"

#include "player/USER.h"
#include "player/UserData.h"
#include "player/map/UserWorld.h"

namespace {

// Stairs that go round in a circle end a search after this many floors.
constexpr int kMaxFloors = 32;

eMapGateType Stairs(bool down) { return down ? eMapGateType::StairsDown : eMapGateType::StairsUp; }

// With no notTo given nothing is excluded, since an empty optional equals no string.
const MapGateData* FirstGate(const MapData& map, eMapGateType type, const std::optional<std::string>& notTo = {}) {
  for (const MapGateData& gate : map.Gates) {
    if (gate.Type == type && gate.LinkMapID != notTo) return &gate;
  }
  return nullptr;
}

// Nothing when there are no such stairs, or they lead nowhere.
Shared<const MapData> NextFloor(const MapData& map, bool down, const std::optional<std::string>& notTo = {}) {
  const MapGateData* stairs = FirstGate(map, Stairs(down), notTo);
  return stairs ? MapData::Load(stairs->LinkMapID) : nullptr;
}

bool HasUnopened(const MapData& map) {
  return std::any_of(map.SpawnGatheringObjs.begin(), map.SpawnGatheringObjs.end(), [&](const auto& spawn) {
    const auto saved = USER::Data()->World->GetGatheringObj(map.ID, spawn.Key, {});
    // A spot with no saved record has not been touched yet and counts as unopened.
    return !saved || !saved->Open;
  });
}

}  // namespace

eMapGateType MapData::FindExitGate(Shared<const MapData> data, std::optional<std::string> beforeID, bool searchDown) {
  for (int floor = 0; data && floor < kMaxFloors; ++floor) {
    if (!data->Inside) return eMapGateType::None;
    // A set beforeID means the walk has already left a floor, so the answer is the direction taken
    // and not the exit itself.
    if (FirstGate(*data, eMapGateType::Exit)) return beforeID ? Stairs(searchDown) : eMapGateType::Exit;
    const Shared<const MapData> next = NextFloor(*data, searchDown, beforeID);
    beforeID = data->ID;
    data = next;
  }
  // No exit this way, so the other way is assumed without a look. Searching down from a floor with
  // neither exit nor stairs down gives StairsUp.
  return Stairs(!searchDown);
}

std::string MapData::SearchZoneID(Shared<const MapData> data) {
  const eMapGateType way = FindExitGate(data, std::nullopt, true);
  if (way == eMapGateType::None) return data->ID;
  for (int floor = 0; data->Inside && floor < kMaxFloors; ++floor) {
    if (const MapGateData* exit = FirstGate(*data, eMapGateType::Exit)) return exit->LinkMapID;
    const Shared<const MapData> next = NextFloor(*data, way == eMapGateType::StairsDown);
    if (!next) break;
    data = next;
  }
  // When the stairs break off before an exit, this is the last floor reached.
  return data->ID;
}

bool MapData::IsRemainGatheringObj(Shared<const MapData> data, bool isInside, bool searchDown, bool checkEmpty) {
  for (int floor = 0; data && floor < kMaxFloors; ++floor) {
    const bool countsAsUnvisited = checkEmpty && floor == 0 && data->SpawnGatheringObjs.empty();
    // A map of the other kind is not counted, but its stairs are still followed.
    if (data->Inside == isInside && (countsAsUnvisited || HasUnopened(*data))) return true;
    data = NextFloor(*data, searchDown);
  }
  return false;
}
