#pragma once

#include "engine/physics/CollisionShape.h"

class b2DynamicTree;

// The broad phase: finds the shapes that may reach into a rectangle. Changes are taken in at the next query.
//
// Most shapes are small and move every step (hit boxes on animated bones, shots), so they are filed in a grid of unit
// cells, which a move into the next cell updates at the cost of two short lists and a query reads without walking a
// tree. Large ones (walls, wide areas) go into the tree, where a long shape costs no more than a short one.
class ShapeIndex {
 public:
  ShapeIndex();
  ~ShapeIndex();

  // Also for a shape that is not in it yet.
  void MarkChanged(CollisionShape& shape) { Changed.Add(shape, shape.ChangedSlot); }
  void Remove(CollisionShape& shape);
  // Appends to `found`, in no particular order but the same for the same changes, each shape once.
  void Query(const Rect2& area, std::vector<CollisionShape*>& found);
  // False when no shape that it has held stood on any of the layers: a cast for others need not query it.
  bool MayHold(Layers::Mask mask) const { return (LayersHeld & mask) != 0; }
  // Of a shape that it holds, whenever the shape's layer may be new to it.
  void NoteLayer(int layer) { LayersHeld |= Layers::Mask{1} << layer; }

 private:
  struct CellRange {
    Vec2i Min, Max;  // both included
    int64_t Count() const { return (int64_t{Max.x} - Min.x + 1) * (int64_t{Max.y} - Min.y + 1); }
    bool Holds(int x, int y) const { return Min.x <= x && x <= Max.x && Min.y <= y && y <= Max.y; }
    bool operator==(const CellRange&) const = default;
  };

  // A shape in a cell, and where a query finds its margin, so that the shapes themselves are only read once found. The
  // margin lies beside the list of those in the grid, in the place that the shape keeps while it is filed, and tells
  // the lowest of the cells that it is filed in: a shape filed again in the cells that it was in, as most are that move
  // out of their margins, writes its margin there and no cell at all, and one that moves on by a cell leaves and joins
  // only the cells that it no longer reaches or reaches now.
  struct Entry {
    CollisionShape* Shape;
    uint32_t At;  // its place in Filed and FiledMargins
  };
  // The cells are found by open addressing in a table of a power of two, whose keys lie apart from the cells' lists,
  // as most searches find nothing. A cell that empties leaves it, so that the table stays as small as what is filed
  // now: shots cross the whole map, and every query of a hit box searches their table.
  static constexpr size_t NoSlot = SIZE_MAX;

  static int CellOf(float at);
  static CellRange CellsOf(const Rect2& area);
  static bool IsInTree(const CollisionShape& shape) { return shape.IndexPlace >= 0; }
  static bool IsFiled(const CollisionShape& shape) { return shape.IndexPlace < CollisionShape::NotIndexed; }
  static size_t FiledAt(const CollisionShape& shape) { return static_cast<size_t>(-2 - int64_t{shape.IndexPlace}); }
  static int FiledPlace(size_t at) { return static_cast<int>(-2 - static_cast<int64_t>(at)); }
  void Update(CollisionShape& shape);
  // Takes it out of the tree, if it is there.
  void Uproot(CollisionShape& shape);
  void File(CollisionShape& shape, const Rect2& margin);
  void Unfile(CollisionShape& shape);
  // Takes it out of one of its cells.
  void Leave(int x, int y, const CollisionShape& shape);
  // The cell's place in the table, or NoSlot for an empty cell.
  size_t SlotOf(int x, int y) const;
  // The cell's entries, or null for an empty cell.
  std::vector<Entry>* Find(int x, int y);
  std::vector<Entry>& Open(int x, int y);
  void Close(size_t slot);
  void Rehash(size_t size);

  std::unique_ptr<b2DynamicTree> Tree;
  size_t InTree = 0;
  std::vector<uint64_t> CellKeys;
  std::vector<std::vector<Entry>> CellLists;  // beside the keys
  size_t CellsInUse = 0;
  std::vector<std::vector<Entry>> SpareLists;  // those of cells that emptied, kept for their room
  // Those in the grid, for a query wider than the cells that they fill, each in the place that it was filed in until it
  // leaves the grid: a place left empty (null) is taken by the next one filed.
  std::vector<CollisionShape*> Filed;
  std::vector<uint32_t> FreePlaces;  // the empty places in Filed
  size_t FiledCount = 0;             // of those not empty
  // Beside them, the footprint of each, grown, that its cells were chosen for: every move of a shape asks whether it
  // is still inside, and these lie together where the shapes lie apart.
  std::vector<Rect2> FiledMargins;
  ActiveList<CollisionShape> Changed;
  Layers::Mask LayersHeld = 0;  // only grows
};
