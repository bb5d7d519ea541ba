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

// Every area given lies within the grid's reach, where a float converts to an int exactly, and rounding towards zero
// then one down for those below a whole number is the floor without a call.
int ShapeIndex::CellOf(float at) {
  at /= CellSide;
  const int whole = static_cast<int>(at);
  return whole - (static_cast<float>(whole) > at);
}

ShapeIndex::CellRange ShapeIndex::CellsOf(const Rect2& area) {
  return {{CellOf(area.x), CellOf(area.y)}, {CellOf(area.Right()), CellOf(area.Top())}};
}

void ShapeIndex::Remove(CollisionShape& shape) {
  Changed.Remove(shape.ChangedSlot);
  Uproot(shape);
  Unfile(shape);
}

void ShapeIndex::Query(const Rect2& area, std::vector<CollisionShape*>& found) {
  // Each shape and its node lie apart from the others, and settling one climbs from it to its node and up the stale
  // ancestors one read after the other: the processor is asked for the next ones' while one is filed. Its margin in
  // the grid is asked for once its place, on the line asked for first, has come.
  if (Changed.Size() > 0) {
    Changed.ForEachAhead<CollisionShape::PrefetchStages>(
        3, [this](CollisionShape& shape) { Update(shape); },
        [this](const CollisionShape& shape, int stage) {
          shape.Prefetch(stage);
          if (stage == 3 && IsFiled(shape)) __builtin_prefetch(&FiledMargins[FiledAt(shape)]);
        });
  }
  const b2AABB box = ToAabb(area);
  if (!box.IsValid()) return;
  // Most indexes hold small shapes alone, and their queries need not read the tree at all.
  if (InTree > 0) {
    Collector collector{*Tree, found};
    Tree->Query(&collector, box);
  }
  if (FiledCount == 0) return;

  // The grid holds nothing beyond this; the margin keeps the cells at the edge.
  const float edge = FarthestInGrid + LargestInGrid;
  const Vec2 min = glm::max(area.Min(), Vec2(-edge)), max = glm::min(area.Max(), Vec2(edge));
  if (min.x > max.x || min.y > max.y) return;
  const CellRange cells = CellsOf(Rect2::Between(min, max));
  if (cells.Count() > static_cast<int64_t>(FiledCount)) {
    for (size_t at = 0; at < Filed.size(); ++at) {
      if (Filed[at] && Reaches(FiledMargins[at], area)) found.push_back(Filed[at]);
    }
    return;
  }
  // Read through locals: adding to `found` could otherwise be taken to move the table, which is then read again.
  const uint64_t* const keys = CellKeys.data();
  const std::vector<Entry>* const lists = CellLists.data();
  const Rect2* const margins = FiledMargins.data();
  const size_t mask = CellKeys.size() - 1;
  for (int y = cells.Min.y; y <= cells.Max.y; ++y) {
    for (int x = cells.Min.x; x <= cells.Max.x; ++x) {
      const uint64_t key = CellKey(x, y);
      size_t slot = Slot(key, mask);
      while (keys[slot] != key && keys[slot] != NoCell) slot = (slot + 1) & mask;
      if (keys[slot] == NoCell) continue;
      // One that spans several cells is taken from the lowest of them that the query reaches, the lowest that its
      // margin covers being the first that it is filed in.
      for (const Entry& entry : lists[slot]) {
        const Rect2& margin = margins[entry.At];
        if (x == std::max(CellOf(margin.x), cells.Min.x) && y == std::max(CellOf(margin.y), cells.Min.y) &&
            Reaches(margin, area)) {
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
    Uproot(shape);
    const Rect2* const margin = IsFiled(shape) ? &FiledMargins[FiledAt(shape)] : nullptr;
    const bool isInside = margin && glm::all(glm::lessThanEqual(margin->Min(), footprint.Min())) &&
                          glm::all(glm::lessThanEqual(footprint.Max(), margin->Max()));
    if (!isInside) File(shape, footprint.Grown(Margin));
    return;
  }
  Unfile(shape);

  // The tree leaves room ahead of a shape that travels, to spare itself most updates; a jump foretells nothing.
  constexpr float LongestTravel = 2;
  Vec2 travel = footprint.Center() - std::exchange(shape.IndexedCenter, footprint.Center());
  if (Math::LengthSq(travel) > LongestTravel * LongestTravel) travel = {};
  if (!IsInTree(shape)) {
    shape.IndexPlace = Tree->CreateProxy(box, &shape);
    ++InTree;
  } else {
    Tree->MoveProxy(shape.IndexPlace, box, {travel.x, travel.y});
  }
}

void ShapeIndex::Uproot(CollisionShape& shape) {
  if (!IsInTree(shape)) return;
  Tree->DestroyProxy(shape.IndexPlace);
  shape.IndexPlace = CollisionShape::NotIndexed;
  --InTree;
}

// A shape that moves into other cells leaves those that it no longer reaches and joins those that it reaches now; in
// the cells that it stays in its entry stays as it is.
void ShapeIndex::File(CollisionShape& shape, const Rect2& margin) {
  const CellRange cells = CellsOf(margin);
  if (IsFiled(shape)) {
    const size_t at = FiledAt(shape);
    const CellRange old = CellsOf(std::exchange(FiledMargins[at], margin));
    if (old == cells) return;
    for (int y = old.Min.y; y <= old.Max.y; ++y) {
      for (int x = old.Min.x; x <= old.Max.x; ++x) {
        if (!cells.Holds(x, y)) Leave(x, y, shape);
      }
    }
    for (int y = cells.Min.y; y <= cells.Max.y; ++y) {
      for (int x = cells.Min.x; x <= cells.Max.x; ++x) {
        if (!old.Holds(x, y)) Open(x, y).push_back({&shape, static_cast<uint32_t>(at)});
      }
    }
    return;
  }
  size_t at = Filed.size();
  if (FreePlaces.empty()) {
    Filed.push_back(&shape);
    FiledMargins.push_back(margin);
  } else {
    at = FreePlaces.back();
    FreePlaces.pop_back();
    Filed[at] = &shape;
    FiledMargins[at] = margin;
  }
  ++FiledCount;
  for (int y = cells.Min.y; y <= cells.Max.y; ++y) {
    for (int x = cells.Min.x; x <= cells.Max.x; ++x) Open(x, y).push_back({&shape, static_cast<uint32_t>(at)});
  }
  shape.IndexPlace = FiledPlace(at);
}

void ShapeIndex::Unfile(CollisionShape& shape) {
  if (!IsFiled(shape)) return;
  const size_t at = FiledAt(shape);
  const CellRange cells = CellsOf(FiledMargins[at]);
  for (int y = cells.Min.y; y <= cells.Max.y; ++y) {
    for (int x = cells.Min.x; x <= cells.Max.x; ++x) Leave(x, y, shape);
  }
  shape.IndexPlace = CollisionShape::NotIndexed;
  if (--FiledCount == 0) {
    Filed.clear();
    FiledMargins.clear();
    FreePlaces.clear();
    return;
  }
  Filed[at] = nullptr;
  FreePlaces.push_back(static_cast<uint32_t>(at));
}

// The cell's list keeps its order but for the one that takes the leaver's place.
void ShapeIndex::Leave(int x, int y, const CollisionShape& shape) {
  const size_t slot = SlotOf(x, y);
  std::vector<Entry>& entries = CellLists[slot];
  *std::ranges::find(entries, &shape, &Entry::Shape) = entries.back();
  entries.pop_back();
  if (entries.empty()) Close(slot);
}

size_t ShapeIndex::SlotOf(int x, int y) const {
  if (CellKeys.empty()) return NoSlot;
  const uint64_t key = CellKey(x, y);
  const size_t mask = CellKeys.size() - 1;
  for (size_t slot = Slot(key, mask);; slot = (slot + 1) & mask) {
    if (CellKeys[slot] == key) return slot;
    if (CellKeys[slot] == NoCell) return NoSlot;
  }
}

std::vector<ShapeIndex::Entry>* ShapeIndex::Find(int x, int y) {
  const size_t slot = SlotOf(x, y);
  return slot == NoSlot ? nullptr : &CellLists[slot];
}

std::vector<ShapeIndex::Entry>& ShapeIndex::Open(int x, int y) {
  if (std::vector<Entry>* entries = Find(x, y)) return *entries;
  // Kept at most half full, so that a search ends soon.
  if (2 * (CellsInUse + 1) > CellKeys.size()) Rehash(std::max(FewestCells, 2 * CellKeys.size()));
  const uint64_t key = CellKey(x, y);
  const size_t mask = CellKeys.size() - 1;
  size_t slot = Slot(key, mask);
  while (CellKeys[slot] != NoCell) slot = (slot + 1) & mask;
  ++CellsInUse;
  CellKeys[slot] = key;
  if (!SpareLists.empty()) {
    CellLists[slot] = std::move(SpareLists.back());
    SpareLists.pop_back();
  }
  return CellLists[slot];
}

// Those after it in its run move back into the gap wherever their search would still pass it, so that no search stops
// short of them at an empty slot.
void ShapeIndex::Close(size_t slot) {
  SpareLists.push_back(std::exchange(CellLists[slot], {}));
  --CellsInUse;
  const size_t mask = CellKeys.size() - 1;
  size_t gap = slot;
  for (size_t next = (gap + 1) & mask; CellKeys[next] != NoCell; next = (next + 1) & mask) {
    const size_t home = Slot(CellKeys[next], mask);
    if (((next - home) & mask) >= ((next - gap) & mask)) {
      CellKeys[gap] = CellKeys[next];
      CellLists[gap] = std::exchange(CellLists[next], {});
      gap = next;
    }
  }
  CellKeys[gap] = NoCell;
  // A table that a crowd of shots once filled shrinks as they go, to half when an eighth is left in use.
  if (CellKeys.size() > FewestCells && 8 * CellsInUse < CellKeys.size()) Rehash(CellKeys.size() / 2);
}

void ShapeIndex::Rehash(size_t size) {
  std::vector<uint64_t> oldKeys = std::exchange(CellKeys, std::vector<uint64_t>(size, NoCell));
  std::vector<std::vector<Entry>> oldLists = std::exchange(CellLists, std::vector<std::vector<Entry>>(size));
  const size_t mask = size - 1;
  for (size_t old = 0; old < oldKeys.size(); ++old) {
    if (oldKeys[old] == NoCell) continue;
    size_t slot = Slot(oldKeys[old], mask);
    while (CellKeys[slot] != NoCell) slot = (slot + 1) & mask;
    CellKeys[slot] = oldKeys[old];
    CellLists[slot] = std::move(oldLists[old]);
  }
}
