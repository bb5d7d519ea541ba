#pragma once

#include <unordered_map>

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

 private:
  struct CellRange {
    Vec2i Min, Max;  // both included
    int64_t Count() const { return (int64_t{Max.x} - Min.x + 1) * (int64_t{Max.y} - Min.y + 1); }
    bool operator==(const CellRange&) const = default;
  };

  static CellRange CellsOf(const Rect2& area);
  void Update(CollisionShape& shape);
  void File(CollisionShape& shape, const Rect2& margin);
  void Unfile(CollisionShape& shape);
  void Collect(CollisionShape& shape, const Rect2& area, std::vector<CollisionShape*>& found);

  std::unique_ptr<b2DynamicTree> Tree;
  std::unordered_map<uint64_t, std::vector<CollisionShape*>> Cells;  // only ever looked up, never walked
  std::vector<CollisionShape*> Filed;  // those in the grid, for a query wider than the cells that they fill
  uint64_t Queries = 0;
  ActiveList<CollisionShape> Changed;
};
