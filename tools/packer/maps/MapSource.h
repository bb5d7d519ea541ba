#pragma once

#include "packer/Pack.h"

// A map as it is written by hand in content/maps (see docs/content.md): a grid of letters for the ground and the
// walls, the placed things, and seeded scatter. Reading it gives the JSON that the game loads, and, for the check,
// where each thing stands and on which line of the source it was written.
struct MapSource {
  // A point that must be reachable on foot, with the source value that put it there.
  struct Spot {
    std::string What;  // "gate to Zone_X11Y15", "NPC 3007"
    Vec2 At;
    const Json* Source = nullptr;
  };
  struct Link {
    std::string To;
    int Type = 0;  // eMapGateType; -1 for a building's door
    const Json* Source = nullptr;
  };

  // Throws JsonError with the file and line of the fault.
  static MapSource Read(const Pack::Path& file, std::string id);

  std::string ID;
  Json Root;    // the source, which keeps the file and line of every value
  Json Packed;  // the map's record, as the game reads it
  bool Inside = false;
  Rect2 Area;  // the whole map, at the default tile scale
  Rect2 Move;  // where characters may go
  std::vector<Rect2> BlockRects;
  std::vector<std::vector<Vec2>> BlockShapes;  // in world units
  std::vector<std::pair<std::string, Vec2>> Buildings;
  std::vector<Spot> Spots;
  std::vector<Link> Links;
  // Whatever the map draws over its ground, placed by hand or scattered, in every layer.
  struct Drawn {
    std::string ID;
    Vec2 At;
    float Scale = 1;
    bool FlipH = false;
  };
  std::vector<Drawn> Drawings;
  std::vector<std::string> TileIDs;  // of the field's tiles, row by row from the bottom
  int TilesWide = 0, TilesHigh = 0;
};

// "(x, y)", with each number cut to two decimals (halves to the even neighbour) in its shortest form.
std::string PositionText(Vec2 point);
// [x, y] of the source.
Vec2 ReadPoint(const Json& value);

// The other files of content/maps: the buildings, the solid objects and the start of a new game.
void PackBuildings(Pack& pack, const Json& source);
void PackObjects(Pack& pack, const Json& source);
void PackCommon(Pack& pack, const Json& source);
