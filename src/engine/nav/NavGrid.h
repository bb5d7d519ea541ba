#pragma once

#include "engine/Core.h"
#include "engine/nav/PathGrid.h"

class PathMover;

// Where one can walk on the current map: a grid of square cells about Center, each blocked when a solid reaches into
// it. It plans for the movers, first come first served, and stops for the frame once its budget is spent.
// A passage is sure to stay open only if it is two cells wide.
class NavGrid : public Component {
 public:
  static void Describe(Schema<NavGrid>& schema);
  // The one enabled last; empty when there is none.
  static Ref<NavGrid> Current();

  // Every cell is open until it is scanned.
  void Resize(int columns, int rows, float cellSize);
  void Scan();
  // Only the cells that the area touches. Movers plan again after either.
  void Scan(const Rect2& area);

  // The corners of a way, `from` first. It ends at `to`, or as near as one can get.
  std::vector<Vec2> FindPath(Vec2 from, Vec2 to);
  // Whether a walker standing at `from` can get all the way to `to`: false for a pocket that no way leads into.
  bool CanReach(Vec2 from, Vec2 to);

  const PathGrid& Cells() const { return Grid; }
  GridCell CellAt(Vec2 point) const;
  Rect2 AreaOf(GridCell cell) const;
  // Changes with every scan.
  int Revision() const { return Scans; }
  void Enqueue(Ref<PathMover> mover) { Waiting.push_back(mover); }

  void WhenEnabled() override;
  void EachFrame() override;

  Vec2 Center;
  std::string ObstacleLayer = "Background";
  // Cells searched in a frame, about half a millisecond's worth. A search that has begun is always finished.
  int Budget = 6000;

 private:
  Vec2 Corner() const;
  bool IsClear(Vec2 from, Vec2 to) const;
  std::optional<GridCell> EntryFor(Vec2 point);

  PathGrid Grid;
  float CellSize = 1;
  int Scans = 0;
  std::deque<Ref<PathMover>> Waiting;
};
