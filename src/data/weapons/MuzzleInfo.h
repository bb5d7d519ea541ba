#pragma once

#include "data/TableAccessor.h"

// How far a muzzle part lengthens the barrel.
struct MuzzleInfo {
  std::string MuzzleResource;  // the part's sprite
  float Offset = 0;            // quarters of a world unit
};

using MuzzleInfoTable = DataParser<std::string, MuzzleInfo>;

struct MUZZLE_INFO : TableAccessor<MuzzleInfoTable> {
  // In world units; 0 without a row.
  static float GetOffset(std::string_view resource);
};
