#pragma once

#include "data/TableAccessor.h"

// The atlas that holds a named sprite. The packer makes these rows from content/art/Atlas.
struct SpriteInfo {
  std::string Id;
  std::string Atlas;
};

using SpriteInfoTable = DataParser<std::string, SpriteInfo>;

struct SPRITE_INFO : TableAccessor<SpriteInfoTable> {};
