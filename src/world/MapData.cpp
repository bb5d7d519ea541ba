#include "world/MapData.h"

Shared<const MapData> MapData::Load(const std::string&) {
  NotBuilt();
  return {};
}

Shared<const MapCommonData> MapCommonData::Load() {
  NotBuilt();
  return MakeShared<MapCommonData>();
}
