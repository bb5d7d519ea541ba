/*
 * Checks GameUtil's static helpers directly, without a fixture or a running world: cutting a
 * rectangle into cells, reading event area names, and what position and daylight queries answer
 * when no world is entered.
 */
#include <gtest/gtest.h>

#include "world/GameUtil.World.h"

namespace {

TEST(WorldFacade, ARectangleDividesRowByRowFromTheTopLeft) {
  const std::vector<Rect2> halves = GameUtil::DivideRect(Rect2::Around({}, {4, 2}), 2, 1);
  ASSERT_EQ(halves.size(), 2u);
  EXPECT_EQ(halves[0], Rect2::Around({-1, 0}, {2, 2}));
  EXPECT_EQ(halves[1], Rect2::Around({1, 0}, {2, 2}));

  const std::vector<Rect2> grid = GameUtil::DivideRect(Rect2::Around({10, 10}, {6, 4}), 3, 2);
  ASSERT_EQ(grid.size(), 6u);
  // The y axis points up, so the top row has the larger y: a 6 by 4 area around (10, 10) gives 2
  // by 2 cells centred at x 8, 10 and 12, with y 11 and then 9.
  EXPECT_EQ(grid[0].Center(), Vec2(8, 11));   // top left
  EXPECT_EQ(grid[2].Center(), Vec2(12, 11));  // top right
  EXPECT_EQ(grid[3].Center(), Vec2(8, 9));    // the second row
  for (const auto& [x, y] : {std::pair(0, 2), std::pair(2, 0), std::pair(-1, 3)}) {
    EXPECT_TRUE(GameUtil::DivideRect(Rect2::Around({}, {4, 4}), x, y).empty());
  }
}

TEST(WorldFacade, OnlyTheNamesOfEventAreasAreRead) {
  struct Case {
    const char* Tag;
    bool Known;
    eEventAreaType Type;
  };
  for (const Case& c : {Case{"EA_Door", true, eEventAreaType::EA_Door},
                        {"EA_Gate", true, eEventAreaType::EA_Gate},
                        {"EA_Injury", true, eEventAreaType::EA_Injury},
                        {"char", false, eEventAreaType::None},
                        {"", false, eEventAreaType::None}}) {
    // Starts as a valid type, so the None expected for an unknown tag shows that a failed
    // conversion still overwrites the output.
    eEventAreaType type = eEventAreaType::EA_Gate;
    EXPECT_EQ(GameUtil::ConvertEventArea(c.Tag, type), c.Known) << c.Tag;
    EXPECT_EQ(type, c.Type) << c.Tag;
  }
}

TEST(WorldFacade, OutsideTheWorldAPointIsLeftAsItIs) {
  EXPECT_EQ(GameUtil::AdjustPos({50, 50, 3}, Rect2::Around({}, {10, 10})), Vec3(50, 50, 3));
  EXPECT_TRUE(GameUtil::IsDay());
  EXPECT_FALSE(GameUtil::IsNight());
  EXPECT_FALSE(GameUtil::EnabledNightGear());
}

}  // namespace
