#pragma once

#include "engine/physics/CollisionShape.h"

class b2DynamicTree;

// The broad phase: finds the shapes that may reach into a rectangle. Changes are taken in at the next query.
class ShapeIndex {
 public:
  ShapeIndex();
  ~ShapeIndex();

  // Also for a shape that is not in it yet.
  void MarkChanged(CollisionShape& shape) { Changed.Add(shape, shape.ChangedSlot); }
  void Remove(CollisionShape& shape);
  // Appends to `found`, in no particular order.
  void Query(const Rect2& area, std::vector<CollisionShape*>& found);

 private:
  void Update(CollisionShape& shape);

  std::unique_ptr<b2DynamicTree> Tree;
  ActiveList<CollisionShape> Changed;
};
