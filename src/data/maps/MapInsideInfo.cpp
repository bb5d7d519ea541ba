/*
 * Loads the interior styles and completes each sprite name with its collection, so that a Ground_T
 * of "a" stands for "InsideBG/a".
 */
#include "data/maps/MapInsideInfo.h"

#include "foundation/tables/DefineTable.h"

DEFINE_TABLE(std::string, MapInsideInfo) {
  COLUMNS(ID);
  COLUMNS(Ground_T, Ground_B).Asset("sprite").As("InsideBG/{0}");
  COLUMNS(Wall_T, Wall_T_Offset, Wall_T_Side, Wall_B, Wall_B_Side, Frame, Exit, StairsUp, StairsDown, Door_Close,
          Door_Open, Door_Frame, Door_Ground, Door_SideGround, Door_SideT, Door_SideB)
      .Asset("sprite")
      .As("InsideWall/{0}");
}
