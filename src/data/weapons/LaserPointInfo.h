#pragma once

#include "data/TableAccessor.h"

// The glowing dot on a laser pointer part.
struct LaserPointInfo {
  std::string LaserPointResource;  // the part's sprite
  Vec2 Offset;                     // quarters of a world unit, x mirrored
  Rgba Color = Rgba::Clear;
};

using LaserPointInfoTable = DataParser<std::string, LaserPointInfo>;

struct LASER_POINT_INFO : TableAccessor<LaserPointInfoTable> {
  // In world units from the mount; (0, 0) without a row.
  static Vec2 GetOffset(const Row& row);
  static Vec2 GetOffset(std::string_view resource) { return GetOffset(Get(resource)); }
};
