/*
 * Finds routes over a grid of open and blocked cells. FindRoute tries a straight line, then checks
 * that both ends lie in one region, then runs an A* search and straightens the result. Regions are
 * labelled when first asked for and dropped when a cell changes. Resize has to come first, as it
 * lays out the arrays that the rest index.
 */
#include "engine/nav/PathGrid.h"

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <limits>
#include <queue>

namespace {

// Whole numbers in nearly the ratio of 1 to the root of 2 (99 / 70 = 1.4143), so adding up costs
// brings no rounding.
constexpr int StraightCost = 70;
constexpr int DiagonalCost = 99;
constexpr GridCell Steps[] = {{1, 0}, {0, 1}, {-1, 0}, {0, -1}, {1, 1}, {-1, 1}, {-1, -1}, {1, -1}};

// The shortest way on an empty grid, times Greed: 5 across and 2 up is 3 straight and 2 diagonal
// steps, 210 + 198 = 408, which becomes 510.
int Estimate(GridCell from, GridCell to) {
  const int dx = std::abs(from.X - to.X);
  const int dy = std::abs(from.Y - to.Y);
  const int cost = StraightCost * std::abs(dx - dy) + DiagonalCost * std::min(dx, dy);
  return static_cast<int>(static_cast<float>(cost) * PathGrid::Greed);
}

}  // namespace

void PathGrid::Resize(int width, int height) {
  Columns = std::max(width, 0);
  Rows = std::max(height, 0);
  Open.assign(static_cast<size_t>(Stride()) * (Rows + 2), false);
  for (int y = 0; y < Rows; ++y) std::fill_n(Open.begin() + IndexOf({0, y}), Columns, true);
  Marks.assign(Open.size(), {});
  Regions.clear();
}

void PathGrid::SetOpen(GridCell cell, bool open) {
  if (!Holds(cell) || IsOpen(cell) == open) return;
  Open[IndexOf(cell)] = open;
  Regions.clear();
}

bool PathGrid::AreConnected(GridCell a, GridCell b) {
  if (!IsOpen(a) || !IsOpen(b)) return false;
  if (Regions.empty()) LabelRegions();
  return Regions[IndexOf(a)] == Regions[IndexOf(b)];
}

// As corners are never cut, diagonal steps connect nothing that straight ones do not.
void PathGrid::LabelRegions() {
  Regions.assign(Open.size(), 0);
  std::vector<int> pending;
  for (int seed = 0; seed < std::ssize(Open); ++seed) {
    if (!Open[seed] || Regions[seed] != 0) continue;
    // Index 0 lies in the border, so no seed is 0, and 0 can mean unlabelled.
    Regions[seed] = seed;
    pending.push_back(seed);
    while (!pending.empty()) {
      const int index = pending.back();
      pending.pop_back();
      for (const int next : {index + 1, index - 1, index + Stride(), index - Stride()}) {
        if (!Open[next] || Regions[next] != 0) continue;
        Regions[next] = seed;
        pending.push_back(next);
      }
    }
  }
}

std::optional<GridCell> PathGrid::NearestOpen(GridCell cell, std::optional<GridCell> from) {
  if (Columns == 0 || Rows == 0) return {};
  const GridCell centre{std::clamp(cell.X, 0, Columns - 1), std::clamp(cell.Y, 0, Rows - 1)};
  std::optional<GridCell> best;
  int bestSquared = std::numeric_limits<int>::max();
  // No cell of a ring is nearer than the ring's number. After a first hit at the corner of ring 3
  // (9 + 9 = 18), ring 4 is still searched, as 16 < 18, but ring 5 is not.
  for (int ring = 0; ring < std::max(Columns, Rows) && ring * ring < bestSquared; ++ring) {
    for (int dy = -ring; dy <= ring; ++dy) {
      // The top and bottom rows are walked whole, those between only at their two ends. Ring 0
      // must step by 1, as 2 * ring would loop forever.
      for (int dx = -ring; dx <= ring; dx += std::abs(dy) == ring ? 1 : 2 * ring) {
        const GridCell candidate{centre.X + dx, centre.Y + dy};
        const int squared = dx * dx + dy * dy;
        ++Visited;
        if (squared >= bestSquared || !(from ? AreConnected(*from, candidate) : IsOpen(candidate))) continue;
        best = candidate;
        bestSquared = squared;
      }
    }
  }
  return best;
}

bool PathGrid::IsLineOpen(GridCell a, GridCell b) const {
  if (!IsOpen(a) || !IsOpen(b)) return false;
  const int width = std::abs(b.X - a.X);
  const int height = std::abs(b.Y - a.Y);
  const int stepX = b.X > a.X ? 1 : -1;
  const int stepY = b.Y > a.Y ? Stride() : -Stride();
  int lead = width - height;  // above 0 the line leaves its cell sideways, at 0 through the corner
  for (int index = IndexOf(a), end = IndexOf(b); index != end;) {
    // From {0, 0} to {3, 1} lead runs 2, 0, 4: a step sideways, one through a corner, one
    // sideways. A corner needs both cells beside it open, and the one beyond.
    const bool crossesX = lead >= 0;
    const bool crossesY = lead <= 0;
    if ((crossesX && !Open[index + stepX]) || (crossesY && !Open[index + stepY])) return false;
    if (crossesX) {
      index += stepX;
      lead -= 2 * height;
    }
    if (crossesY) {
      index += stepY;
      lead += 2 * width;
    }
    if (!Open[index]) return false;
  }
  return true;
}

std::vector<GridCell> PathGrid::FindRoute(GridCell start, GridCell goal) {
  if (IsLineOpen(start, goal)) return {start, goal};
  // Without this a hopeless search would visit all that the start connects to, and the walk back
  // below would find no parents to follow.
  if (!AreConnected(start, goal)) return {};
  Search(start, goal);
  std::vector<GridCell> steps{goal};
  while (steps.back() != start) steps.push_back(CellAt(Marks[IndexOf(steps.back())].Parent));
  std::reverse(steps.begin(), steps.end());
  // The first pass keeps corners that only a later one shows to be needless.
  return Straighten(Straighten(steps));
}

void PathGrid::Search(GridCell start, GridCell goal) {
  // An entry is the expected total cost above the cell's index, so that one comparison orders by both.
  std::priority_queue<uint64_t, std::vector<uint64_t>, std::greater<>> frontier;
  // A new number makes the marks of earlier searches stale at once, which spares clearing them.
  ++Searches;
  Marks[IndexOf(start)] = {.Search = Searches};
  frontier.push(IndexOf(start));
  while (!frontier.empty()) {
    const auto index = static_cast<int>(frontier.top() & 0xFFFFFFFF);
    frontier.pop();
    // A cell is pushed again when a cheaper way to it turns up; the dearer entry comes out later
    // and is skipped.
    if (Marks[index].Closed) continue;
    Marks[index].Closed = true;
    ++Visited;
    const GridCell cell = CellAt(index);
    if (cell == goal) return;

    for (const GridCell step : Steps) {
      const int next = index + step.X + step.Y * Stride();
      if (!Open[next] || !Open[index + step.X] || !Open[index + step.Y * Stride()]) continue;
      const int cost = Marks[index].Cost + (step.X != 0 && step.Y != 0 ? DiagonalCost : StraightCost);
      Mark& mark = Marks[next];
      if (mark.Search == Searches && (mark.Closed || mark.Cost <= cost)) continue;
      mark = {.Search = Searches, .Cost = cost, .Parent = index};
      const uint64_t total =
          static_cast<uint64_t>(cost) + static_cast<uint64_t>(Estimate({cell.X + step.X, cell.Y + step.Y}, goal));
      frontier.push(total << 32 | static_cast<uint64_t>(next));
    }
  }
}

// Drops a step when the last corner kept sees the one after it. `steps` must not be empty, and
// each must see the next.
std::vector<GridCell> PathGrid::Straighten(const std::vector<GridCell>& steps) const {
  std::vector<GridCell> corners{steps.front()};
  for (size_t i = 1; i + 1 < steps.size(); ++i) {
    if (!IsLineOpen(corners.back(), steps[i + 1])) corners.push_back(steps[i]);
  }
  corners.push_back(steps.back());
  return corners;
}
