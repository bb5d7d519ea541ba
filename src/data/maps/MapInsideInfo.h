#pragma once

#include "data/TableAccessor.h"

// A style of interior. Its grounds are sprites of the collection "InsideBG", all else of "InsideWall".
struct MapInsideInfo {
  std::string ID;
  std::string Ground_T, Ground_B;  // the floor and the strip below it, both tiled
  std::string Wall_T;
  float Wall_T_Offset = 0;  // raises the top wall; its corners move the other way
  std::string Wall_T_Side, Wall_B, Wall_B_Side;
  std::string Frame;  // left and right
  std::string Exit, StairsUp, StairsDown;
  std::string Door_Close, Door_Open, Door_Frame, Door_Ground;  // front doors
  std::string Door_SideGround, Door_SideT, Door_SideB;         // side doors and side exits
};

using MapInsideInfoTable = DataParser<std::string, MapInsideInfo>;

struct MAP_INSIDE_INFO : TableAccessor<MapInsideInfoTable> {};
