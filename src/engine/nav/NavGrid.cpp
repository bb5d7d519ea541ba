#include "engine/nav/NavGrid.h"

#include "engine/nav/PathMover.h"
#include "engine/physics/SolidWorld.h"

REGISTER_COMPONENT(NavGrid);

namespace {

// How many cells a walker may go beyond the open ones, to get to or from a place beside a wall or off the grid.
constexpr int Fringe = 2;

Ref<NavGrid> Latest;

}  // namespace

void NavGrid::Describe(Schema<NavGrid>& schema) {
  schema.Inherit<Component>();
  FIELDS(Center, ObstacleLayer, Budget);
  schema.Order(-1);  // Before the movers, which then set off in the frame in which they get their path.
}

Ref<NavGrid> NavGrid::Current() { return Latest && Latest->IsActiveAndEnabled() ? Latest : nullptr; }

void NavGrid::WhenEnabled() { Latest = this; }

void NavGrid::EachFrame() {
  const int64_t limit = Grid.Effort() + Budget;
  while (!Waiting.empty() && Grid.Effort() < limit) {
    const Ref<PathMover> mover = Waiting.front();
    Waiting.pop_front();
    if (mover) mover->TakeTurn();
  }
}

void NavGrid::Resize(int columns, int rows, float cellSize) {
  Grid.Resize(columns, rows);
  CellSize = cellSize;
}

void NavGrid::Scan() { Scan(Rect2::Between(Corner(), 2.f * Center - Corner())); }

void NavGrid::Scan(const Rect2& area) {
  const Layers::Mask obstacles = Layers::MaskOf(ObstacleLayer);
  const GridCell low = CellAt(area.Min());
  const GridCell high = CellAt(area.Max());
  for (int y = std::max(low.Y, 0); y <= std::min(high.Y, Grid.Height() - 1); ++y) {
    for (int x = std::max(low.X, 0); x <= std::min(high.X, Grid.Width() - 1); ++x) {
      // A wall that only borders a cell leaves it open.
      Grid.SetOpen({x, y}, !SolidWorld::IsTaken(AreaOf({x, y}).Grown(-0.001f * CellSize), obstacles));
    }
  }
  ++Scans;
}

Vec2 NavGrid::Corner() const { return Center - Vec2(Grid.Width(), Grid.Height()) * CellSize / 2.f; }

GridCell NavGrid::CellAt(Vec2 point) const {
  constexpr float Farthest = 1e6f;  // Leaves room for arithmetic on the result.
  const Vec2 cells = glm::clamp((point - Corner()) / CellSize, -Farthest, Farthest);
  return {Math::FloorToInt(cells.x), Math::FloorToInt(cells.y)};
}

Rect2 NavGrid::AreaOf(GridCell cell) const {
  const Vec2 low = Corner() + Vec2(cell.X, cell.Y) * CellSize;
  return {low.x, low.y, CellSize, CellSize};
}

bool NavGrid::IsClear(Vec2 from, Vec2 to) const {
  return !SolidWorld::Raycast(from, to - from, Math::Distance(from, to), Layers::MaskOf(ObstacleLayer));
}

// The nearest open cell in plain sight: the nearest of all may be behind a thin wall.
std::optional<GridCell> NavGrid::EntryFor(Vec2 point) {
  const GridCell own = CellAt(point);
  if (Grid.IsOpen(own)) return own;
  std::optional<GridCell> best;
  float least = Math::Infinity;
  for (int y = own.Y - Fringe; y <= own.Y + Fringe; ++y) {
    for (int x = own.X - Fringe; x <= own.X + Fringe; ++x) {
      const Vec2 center = AreaOf({x, y}).Center();
      const float distance = Math::Distance(point, center);
      if (distance >= least || !Grid.IsOpen({x, y}) || !IsClear(point, center)) continue;
      best = {x, y};
      least = distance;
    }
  }
  return best;
}

bool NavGrid::CanReach(Vec2 from, Vec2 to) {
  std::optional<GridCell> start = EntryFor(from);
  if (!start) start = Grid.NearestOpen(CellAt(from));
  const std::optional<GridCell> goal = EntryFor(to);
  return start && goal && Grid.AreConnected(*start, *goal);
}

std::vector<Vec2> NavGrid::FindPath(Vec2 from, Vec2 to) {
  if (Math::Distance(from, to) <= Fringe * CellSize && IsClear(from, to) && EntryFor(to)) return {from, to};
  std::optional<GridCell> start = EntryFor(from);
  if (!start) start = Grid.NearestOpen(CellAt(from));
  if (!start) return {from, IsClear(from, to) ? to : from};

  const std::optional<GridCell> goal = EntryFor(to);
  const bool isReachable = goal && Grid.AreConnected(*start, *goal);
  const GridCell end = isReachable ? *goal : Grid.NearestOpen(CellAt(to), start).value_or(*start);

  std::vector<Vec2> path{from};
  for (const GridCell cell : Grid.FindRoute(*start, end)) {
    if (const Vec2 corner = AreaOf(cell).Center(); corner != path.back()) path.push_back(corner);
  }
  if (isReachable && to != path.back()) path.push_back(to);

  // Stepping to the middle of the first and last cells would look like a stumble.
  if (path.size() > 2 && IsClear(path[0], path[2])) path.erase(path.begin() + 1);
  if (path.size() > 2 && IsClear(path[path.size() - 3], path.back())) path.erase(path.end() - 2);
  return path;
}
