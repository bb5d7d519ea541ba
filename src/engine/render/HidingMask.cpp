/*
 * Turns a rectangle on a node into its four world corners, which follow the node's rotation and
 * scale.
 */
#include "engine/render/HidingMask.h"

REGISTER_COMPONENT(HidingMask);

void HidingMask::Describe(Schema<HidingMask>& schema) {
  schema.Inherit<Component>();
  FIELDS(Size, Pivot);
}

DrawList::Corners HidingMask::WorldCorners() const {
  const Affine place(GetNode().WorldMatrix());
  // A size of (2, 4) with pivot (0.5, 0.5) spans (-1, -2) to (1, 2) before placing.
  const Vec2 min = -Pivot * Size, max = min + Size;
  return {place(min), place({max.x, min.y}), place(max), place({min.x, max.y})};
}
