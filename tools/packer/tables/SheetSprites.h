#pragma once

#include "engine/Core.h"

struct SheetSprite {
  std::string Sheet, Name;
};

// The sprites of the packed sheets in a folder of content/art ("" for all). Sheets are named below that folder.
std::vector<SheetSprite> ListSheetSprites(std::string_view folder);
