#pragma once

#include "packer/art/SpriteSource.h"

// Files of the content pack: their bytes by their paths.
using PackedFiles = std::map<std::string, std::string>;

// The sprites of one sheet.
struct SheetSources {
  std::string Name;
  std::vector<SpriteSource> Sprites;
};

// How the pages of a sheet, or of a group of sheets, are made.
struct PageStyle {
  int Side = 1024;  // at 1x; a page grows for a larger sprite
  // Without it only the 1x pages are made, which the game then draws at both scales: for flat art that loses next to
  // nothing at 1x, where 2x pages would take four times the memory.
  bool HasDoubleSize = true;
  // A small patch of plain white on the first page, from which plain fills are drawn among the sprites without a
  // change of texture. Its centre is the sheet's "Blank": page, then 1x pixels across and down.
  bool HasBlank = false;
};

// Draws the sprites and packs them into "Sprites/<name>.json" and its pages, "Sprites/<name>.<page>@<scale>x.png".
// Both scales share one layout.
PackedFiles BuildSheet(const std::string& name, const std::vector<SpriteSource>& sprites, const PageStyle& style = {});
// Packs several sheets into the shared pages "Sprites/<group>.<page>@<scale>x.png", so that sprites of different
// sheets drawn one after another need no change of texture. Each sheet keeps its own "Sprites/<sheet>.json".
PackedFiles BuildSheetGroup(const std::string& group, const std::vector<SheetSources>& sheets, const PageStyle& style);

// Draws each sprite as a picture of its own: "<folder>/<sprite>.png", and at half the size in "<folder>/low".
PackedFiles BuildLoosePictures(const std::string& folder, const std::vector<SpriteSource>& sprites);
