/*
 * Checks route finding on a grid against a brute-force search, and then walkers that follow such
 * routes among solid walls. The first part works on a bare PathGrid and compares lengths. The
 * second builds a NavGrid in a scene: Wall adds a solid and rescans the cells under it, Send
 * starts a walker, and Finish steps frames until it arrives, checking each stride on the way.
 */
#include "engine/nav/NavGrid.h"
#include "engine/nav/PathMover.h"
#include "engine/physics/SolidWorld.h"
#include "support/EngineTest.h"

namespace {

constexpr int Side = 24;

// Relaxes every step until nothing improves.
std::vector<float> ShortestFrom(const PathGrid& grid, GridCell start) {
  std::vector<float> lengths(Side * Side, Math::Infinity);
  lengths[start.Y * Side + start.X] = 0;
  // Reads the flag and clears it in one go, so another sweep runs only if the last one shortened
  // something.
  for (bool improved = true; std::exchange(improved, false);) {
    for (int cell = 0; cell < Side * Side; ++cell) {
      for (int step = 0; step < 9; ++step) {
        // Steps 0 to 8 cover the 3 by 3 block around the cell: step 5 gives (1, 0), one to the
        // right. Step 4 stays put and is dropped below, as it shortens nothing.
        const GridCell from{cell % Side, cell / Side}, to{from.X + step % 3 - 1, from.Y + step / 3 - 1};
        // A diagonal step needs both cells beside it open, so no route cuts a corner. The test
        // also has to come before the indexing, since `to` may lie outside the grid.
        if (!grid.IsOpen(to) || !grid.IsOpen({from.X, to.Y}) || !grid.IsOpen({to.X, from.Y})) continue;
        const float length = lengths[cell] + Math::Length(Vec2(to.X - from.X, to.Y - from.Y));
        if (length >= lengths[to.Y * Side + to.X]) continue;
        lengths[to.Y * Side + to.X] = length;
        improved = true;
      }
    }
  }
  return lengths;
}

TEST(Routes, AgreeWithBruteForce) {
  Rng::Seed(3);
  float walked = 0, shortest = 0;
  for (int scene = 0; scene < 12; ++scene) {
    PathGrid grid;
    grid.Resize(Side, Side);
    const auto anyCell = [] { return GridCell{Rng::Int(0, Side), Rng::Int(0, Side)}; };
    for (int i = 0; i < 25 * scene; ++i) grid.SetOpen(anyCell(), false);
    const GridCell start = grid.NearestOpen(anyCell()).value();
    const std::vector<float> best = ShortestFrom(grid, start);

    for (int trial = 0; trial < 40; ++trial) {
      const GridCell goal = anyCell();
      const std::vector<GridCell> route = grid.FindRoute(start, goal);
      // The goal may be a closed cell; its length then stays infinite and the route must be empty.
      ASSERT_EQ(route.empty(), std::isinf(best[goal.Y * Side + goal.X]));
      if (route.empty()) continue;
      EXPECT_TRUE(route.front() == start && route.back() == goal);
      float length = 0;
      for (size_t i = 1; i < route.size(); ++i) {
        const Vec2 a(route[i - 1].X, route[i - 1].Y), b(route[i].X, route[i].Y);
        length += Math::Distance(a, b);
        // Neighbouring points of a route may lie far apart, so the straight line between them is
        // sampled for closed cells.
        for (float t = 0; t < 1; t += 0.01f) {
          const Vec2 point = Math::Blend(a, b, t);
          ASSERT_TRUE(grid.IsOpen({Math::RoundToInt(point.x), Math::RoundToInt(point.y)}));
        }
      }
      EXPECT_LE(length, best[goal.Y * Side + goal.X] * PathGrid::Greed);
      walked += length;
      shortest += best[goal.Y * Side + goal.X];
    }
  }
  // Going from (0, 0) to (2, 1) takes 1 + 1.41 = 2.41 in grid steps but 2.24 in a straight line.
  EXPECT_LT(walked, shortest) << "straightening more than makes up for the greed";
}

struct Walker : PathMover {
  void WhenArrived() override { ++Arrivals; }
  Vec2 Place() const { return GetNode().Position(); }

  int Arrivals = 0;
};

class Walking : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    Grid = SceneNode::Create("Grid")->Add<NavGrid>();
    Grid->Resize(30, 30, 1);
  }
  Ref<BoxSolid> Wall(Vec2 center, Vec2 size) {
    const Ref<BoxSolid> wall = SceneNode::Create("Wall")->Add<BoxSolid>();
    wall->GetNode().SetLayer(Layers::Id("Background"));
    wall->SetOffset(center);
    wall->SetSize(size);
    // The bounds depend on the offset and size, so the scan comes after both.
    Grid->Scan(wall->Bounds());
    return wall;
  }
  static Ref<Walker> Send(Vec2 from, Vec2 to) {
    const Ref<Walker> walker = SceneNode::Create("Walker")->Add<Walker>();
    walker->Speed = 6;
    walker->Teleport(ToVec3(from));
    walker->SetDestination(ToVec3(to));
    return walker;
  }
  Vec2 Finish(Ref<Walker> walker) {
    for (int frame = 0; frame < 900 && !walker->HasArrived(); ++frame) {
      const Vec2 before = walker->Place();
      Step();
      const Vec2 stride = walker->Place() - before;
      // Speed 6 at 60 frames a second is 0.1 a frame, so a longer stride would be a jump.
      EXPECT_LT(Math::Length(stride), 0.101f);
      EXPECT_FALSE(SolidWorld::Raycast(before, stride, Math::Length(stride)));
    }
    // The extra frames would expose a second arrival. Resetting the count lets the same walker be
    // finished again after its next destination.
    Step(3);
    EXPECT_EQ(std::exchange(walker->Arrivals, 0), 1);
    return walker->Place();
  }

  Ref<NavGrid> Grid;
};

TEST_F(Walking, EveryWalkEndsInOneArrival) {
  Wall({0.3f, 0}, {0.1f, 12});
  Wall({-8, 8}, {4, 4});
  Wall({12, 9}, {6, 1});
  Wall({9, 12}, {1, 6});
  const struct {
    // Within is how far from the goal the walk may end, and 0 demands the exact place. For the
    // goal at x = 500, 486 means getting at least as far as x = 14.
    const char* What;
    Vec2 Goal;
    float Within;
  } cases[] = {{"round a wall", {5.2f, 0.3f}, 0}, {"hard against a thin wall", {0.4f, 0}, 0},
               {"where it stands", {-5, 0}, 0},   {"just off the grid", {-16, 0}, 0},
               {"inside a wall", {-8, 7}, 2},     {"walled in", {11, 11}, 4},
               {"off the map", {500, 0}, 486}};
  for (const auto& [what, goal, within] : cases) {
    SCOPED_TRACE(what);
    EXPECT_LE(Math::Distance(Finish(Send({-5, 0}, goal)), goal), within);
  }
  EXPECT_EQ(Finish(Send({0.2f, 0}, {1, 0})), Vec2(1, 0)) << "from hard against it, to its other side";
}

TEST_F(Walking, AWalkSurvivesANewWallAPauseAndAPush) {
  const Ref<Walker> walker = Send({-10, 0}, {10, 0});
  Step(10);
  EXPECT_NEAR(walker->Place().x, -9, 0.001f);
  EXPECT_EQ(walker->Heading(), Vec3(1, 0, 0));

  Wall({0, 0}, {2, 8});
  walker->CanMove = false;
  Step(10);
  EXPECT_NEAR(walker->Place().x, -9, 0.001f);
  walker->CanMove = true;
  Step(30);
  // The push puts the walker beyond the wall, off the route it was following, and it must still
  // reach its goal.
  walker->GetNode().SetPosition({2, -1, 0});
  EXPECT_EQ(Finish(walker), Vec2(10, 0));

  walker->SetDestination({0, 10, 0});
  Step(5);
  EXPECT_GT(Math::Distance(walker->Place(), {10, 0}), 0.2f) << "one that had arrived sets off again";
  walker->SetDestination(PathMover::NoDestination);
  const Vec2 stoppedAt = walker->Place();
  Step(5);
  EXPECT_EQ(walker->Place(), stoppedAt);
  EXPECT_FALSE(walker->HasArrived());
}

TEST_F(Walking, ACrowdIsServedInTurnEvenWhenItKeepsAsking) {
  Wall({0, 0}, {2, 20});
  Grid->Budget = 1;
  std::vector<Ref<Walker>> crowd;
  for (int i = 0; i < 5; ++i) crowd.push_back(Send({-5, i}, {5, 0}));
  for (int frame = 1; frame <= 5; ++frame) {
    // Asking again each frame must not cost a walker its turn: with a budget of 1, one more of
    // them has a path after each frame.
    for (const Ref<Walker>& walker : crowd) walker->SetDestination({5, 0, 0});
    Step();
    EXPECT_EQ(std::count_if(crowd.begin(), crowd.end(), [](auto walker) { return walker->HasPath(); }), frame);
  }
}

}  // namespace
