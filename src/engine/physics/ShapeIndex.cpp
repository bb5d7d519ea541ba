#include "engine/physics/ShapeIndex.h"

#include <box2d/b2_dynamic_tree.h>

namespace {

b2AABB ToAabb(const Rect2& area) { return {{area.x, area.y}, {area.Right(), area.Top()}}; }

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

void ShapeIndex::Remove(CollisionShape& shape) {
  Changed.Remove(shape.ChangedSlot);
  if (shape.Proxy != CollisionShape::NoProxy) Tree->DestroyProxy(shape.Proxy);
  shape.Proxy = CollisionShape::NoProxy;
}

void ShapeIndex::Query(const Rect2& area, std::vector<CollisionShape*>& found) {
  if (Changed.Size() > 0) Changed.ForEach([this](CollisionShape& shape) { Update(shape); });
  const b2AABB box = ToAabb(area);
  Collector collector{*Tree, found};
  if (box.IsValid()) Tree->Query(&collector, box);
}

void ShapeIndex::Update(CollisionShape& shape) {
  Changed.Remove(shape.ChangedSlot);
  const Rect2 footprint = shape.Footprint();
  const b2AABB box = ToAabb(footprint);
  // A shape at infinity or NaN is nowhere, and would corrupt the tree.
  if (!box.IsValid()) return Remove(shape);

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
