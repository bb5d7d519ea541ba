#pragma once

#include <cstdint>
#include <optional>
#include <vector>

struct GridCell {
  int X = 0;
  int Y = 0;

  bool operator==(const GridCell&) const = default;
};

// Open and blocked cells, and the searches over them. A walker steps to any of its eight neighbours, but never across
// the corner of a blocked cell. Everything outside the grid is blocked.
class PathGrid {
 public:
  // A* overrates the distance left by this much. It then visits a small share of the cells, and a route is at worst
  // this much longer than the shortest; once straightened it is usually within a few percent.
  static constexpr float Greed = 1.25f;

  // Every cell becomes open.
  void Resize(int width, int height);
  int Width() const { return Columns; }
  int Height() const { return Rows; }

  bool IsOpen(GridCell cell) const { return Holds(cell) && Open[IndexOf(cell)]; }
  void SetOpen(GridCell cell, bool open);

  bool AreConnected(GridCell a, GridCell b);
  // The open cell nearest to `cell`, which may lie off the grid; with `from`, the nearest that can be walked to.
  std::optional<GridCell> NearestOpen(GridCell cell, std::optional<GridCell> from = {});
  // Whether the line between two centres crosses open cells only.
  bool IsLineOpen(GridCell a, GridCell b) const;

  // The corners of a straightened route, both ends included; empty when there is none.
  std::vector<GridCell> FindRoute(GridCell start, GridCell goal);
  // Cells visited by all searches so far: the measure of their cost.
  int64_t Effort() const { return Visited; }

 private:
  struct Mark {
    uint32_t Search = 0;  // the other fields are stale unless this is the running search
    int Cost = 0;
    int Parent = 0;
    bool Closed = false;
  };

  bool Holds(GridCell cell) const { return cell.X >= 0 && cell.Y >= 0 && cell.X < Columns && cell.Y < Rows; }
  // The arrays have a blocked border of one cell, which spares the searches every test of bounds.
  int Stride() const { return Columns + 2; }
  int IndexOf(GridCell cell) const { return (cell.Y + 1) * Stride() + cell.X + 1; }
  GridCell CellAt(int index) const { return {index % Stride() - 1, index / Stride() - 1}; }

  void LabelRegions();
  void Search(GridCell start, GridCell goal);
  std::vector<GridCell> Straighten(const std::vector<GridCell>& steps) const;

  int Columns = 0;
  int Rows = 0;
  std::vector<uint8_t> Open;
  std::vector<int> Regions;  // connected cells share a number; empty after a change
  std::vector<Mark> Marks;
  uint32_t Searches = 0;
  int64_t Visited = 0;
};
