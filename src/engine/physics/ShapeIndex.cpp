#include "engine/physics/ShapeIndex.h"

#include <box2d/b2_dynamic_tree.h>

namespace {

constexpr float CellSide = 1;
// Larger shapes go into the tree, as would any far outside a map, whose cells could not be numbered.
constexpr float LargestInGrid = 2 * CellSide;
constexpr float FarthestInGrid = 1e6f;
// A shape may move this far out of its cells' footprint before it is filed again.
constexpr float Margin = 0.25f;

b2AABB ToAabb(const Rect2& area) { return {{area.x, area.y}, {area.Right(), area.Top()}}; }

uint64_t CellKey(int x, int y) { return uint64_t{static_cast<uint32_t>(x)} << 32 | static_cast<uint32_t>(y); }
// No cell is this far out.
constexpr uint64_t NoCell = uint64_t{1} << 63 | uint64_t{1} << 31;
constexpr size_t FewestCells = 256;

size_t Slot(uint64_t key, size_t mask) { return static_cast<size_t>((key * 0x9E3779B97F4A7C15) >> 32) & mask; }

// Rectangles that only touch still count, as in the tree.
bool Reaches(const Rect2& a, const Rect2& b) {
  return a.x <= b.Right() && b.x <= a.Right() && a.y <= b.Top() && b.y <= a.Top();
}

struct Collector {
  bool QueryCallback(int proxy) {
    Found.push_back(static_cast<CollisionShape*>(Tree.GetUserData(proxy)));
    return true;
  }

  const b2DynamicTree& Tree;
  std::vector<CollisionShape*>& Found;
};

}  // namespace

ShapeIndex::ShapeIndex() : Tree(std::make_unique<b2DynamicTree>()) {}

ShapeIndex::~ShapeIndex() = default;

ShapeIndex::CellRange ShapeIndex::CellsOf(const Rect2& area) {
  const auto cell = [](float at) { return static_cast<int>(std::floor(at / CellSide)); };
  return {{cell(area.x), cell(area.y)}, {cell(area.Right()), cell(area.Top())}};
}

void ShapeIndex::Remove(CollisionShape& shape) {
  Changed.Remove(shape.ChangedSlot);
  if (shape.Proxy != CollisionShape::NoProxy) Tree->DestroyProxy(shape.Proxy);
  shape.Proxy = CollisionShape::NoProxy;
  Unfile(shape);
}

void ShapeIndex::Query(const Rect2& area, std::vector<CollisionShape*>& found) {
  // Each shape and its node lie apart from the others, and settling one climbs from it to its node and up the stale
  // ancestors one read after the other: the processor is asked for the next ones' while one is filed.
  if (Changed.Size() > 0) {
    Changed.ForEachAhead<CollisionShape::PrefetchStages>(
        3, [this](CollisionShape& shape) { Update(shape); },
        [](const CollisionShape& shape, int stage) { shape.Prefetch(stage); });
  }
  const b2AABB box = ToAabb(area);
  if (!box.IsValid()) return;
  Collector collector{*Tree, found};
  Tree->Query(&collector, box);
  if (Filed.empty()) return;

  // The grid holds nothing beyond this; the margin keeps the cells at the edge.
  const float edge = FarthestInGrid + LargestInGrid;
  const Vec2 min = glm::max(area.Min(), Vec2(-edge)), max = glm::min(area.Max(), Vec2(edge));
  if (min.x > max.x || min.y > max.y) return;
  const CellRange cells = CellsOf(Rect2::Between(min, max));
  if (cells.Count() > static_cast<int64_t>(Filed.size())) {
    for (CollisionShape* shape : Filed) {
      if (Reaches(*shape->GridMargin, area)) found.push_back(shape);
    }
    return;
  }
  for (int y = cells.Min.y; y <= cells.Max.y; ++y) {
    for (int x = cells.Min.x; x <= cells.Max.x; ++x) {
      const std::vector<Entry>* entries = Find(x, y);
      if (!entries) continue;
      // One that spans several cells is taken from the lowest of them that the query reaches.
      for (const Entry& entry : *entries) {
        if (x == std::max(entry.FirstCell.x, cells.Min.x) && y == std::max(entry.FirstCell.y, cells.Min.y) &&
            Reaches(entry.Margin, area)) {
          found.push_back(entry.Shape);
        }
      }
    }
  }
}

void ShapeIndex::Update(CollisionShape& shape) {
  Changed.Remove(shape.ChangedSlot);
  const Rect2 footprint = shape.Footprint();
  const b2AABB box = ToAabb(footprint);
  // A shape at infinity or NaN is nowhere, and would corrupt the tree.
  if (!box.IsValid()) return Remove(shape);

  const bool isSmall = std::max(footprint.width, footprint.height) <= LargestInGrid &&
                       glm::all(glm::lessThan(glm::abs(footprint.Center()), Vec2(FarthestInGrid)));
  if (isSmall) {
    if (shape.Proxy != CollisionShape::NoProxy) Tree->DestroyProxy(shape.Proxy);
    shape.Proxy = CollisionShape::NoProxy;
    const bool isInside = shape.GridMargin && glm::all(glm::lessThanEqual(shape.GridMargin->Min(), footprint.Min())) &&
                          glm::all(glm::lessThanEqual(footprint.Max(), shape.GridMargin->Max()));
    if (!isInside) File(shape, footprint.Grown(Margin));
    return;
  }
  Unfile(shape);

  // The tree leaves room ahead of a shape that travels, to spare itself most updates; a jump foretells nothing.
  constexpr float LongestTravel = 2;
  Vec2 travel = footprint.Center() - std::exchange(shape.IndexedCenter, footprint.Center());
  if (Math::LengthSq(travel) > LongestTravel * LongestTravel) travel = {};
  if (shape.Proxy == CollisionShape::NoProxy) {
    shape.Proxy = Tree->CreateProxy(box, &shape);
  } else {
    Tree->MoveProxy(shape.Proxy, box, {travel.x, travel.y});
  }
}

void ShapeIndex::File(CollisionShape& shape, const Rect2& margin) {
  const CellRange cells = CellsOf(margin);
  if (shape.GridMargin && CellsOf(*shape.GridMargin) == cells) {
    for (int y = cells.Min.y; y <= cells.Max.y; ++y) {
      for (int x = cells.Min.x; x <= cells.Max.x; ++x) EntryIn(x, y, shape).Margin = margin;
    }
    shape.GridMargin = margin;
    return;
  }
  Unfile(shape);
  for (int y = cells.Min.y; y <= cells.Max.y; ++y) {
    for (int x = cells.Min.x; x <= cells.Max.x; ++x) Open(x, y).push_back({&shape, margin, cells.Min});
  }
  shape.GridMargin = margin;
  shape.FiledAt = Filed.size();
  Filed.push_back(&shape);
}

// Lists keep their order but for the one that takes the leaver's place.
void ShapeIndex::Unfile(CollisionShape& shape) {
  if (!shape.GridMargin) return;
  const CellRange cells = CellsOf(*shape.GridMargin);
  for (int y = cells.Min.y; y <= cells.Max.y; ++y) {
    for (int x = cells.Min.x; x <= cells.Max.x; ++x) {
      std::vector<Entry>& entries = *Find(x, y);
      EntryIn(x, y, shape) = entries.back();
      entries.pop_back();
    }
  }
  Filed.back()->FiledAt = shape.FiledAt;
  Filed[shape.FiledAt] = Filed.back();
  Filed.pop_back();
  shape.GridMargin.reset();
}

std::vector<ShapeIndex::Entry>* ShapeIndex::Find(int x, int y) {
  if (Cells.empty()) return nullptr;
  const uint64_t key = CellKey(x, y);
  const size_t mask = Cells.size() - 1;
  for (size_t slot = Slot(key, mask);; slot = (slot + 1) & mask) {
    if (Cells[slot].Key == key) return &Cells[slot].Entries;
    if (Cells[slot].Key == NoCell) return nullptr;
  }
}

std::vector<ShapeIndex::Entry>& ShapeIndex::Open(int x, int y) {
  if (std::vector<Entry>* entries = Find(x, y)) return *entries;
  // Kept at most half full, so that a search ends soon.
  if (2 * (CellsInUse + 1) > Cells.size()) {
    std::vector<Cell> old = std::exchange(Cells, {});
    Cells.resize(std::max(FewestCells, 2 * old.size()));
    for (Cell& cell : Cells) cell.Key = NoCell;
    const size_t mask = Cells.size() - 1;
    for (Cell& cell : old) {
      if (cell.Key == NoCell) continue;
      size_t slot = Slot(cell.Key, mask);
      while (Cells[slot].Key != NoCell) slot = (slot + 1) & mask;
      Cells[slot] = std::move(cell);
    }
  }
  const uint64_t key = CellKey(x, y);
  const size_t mask = Cells.size() - 1;
  size_t slot = Slot(key, mask);
  while (Cells[slot].Key != NoCell) slot = (slot + 1) & mask;
  ++CellsInUse;
  Cells[slot].Key = key;
  return Cells[slot].Entries;
}

ShapeIndex::Entry& ShapeIndex::EntryIn(int x, int y, const CollisionShape& shape) {
  return *std::ranges::find(*Find(x, y), &shape, &Entry::Shape);
}
