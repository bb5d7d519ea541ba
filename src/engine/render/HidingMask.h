#pragma once

#include "engine/Core.h"
#include "engine/render/DrawList.h"

// A rectangle on a node that, while enabled, hides what it covers of the drawables that name it as their Mask.
class HidingMask : public Component {
 public:
  static void Describe(Schema<HidingMask>& schema);

  DrawList::Corners WorldCorners() const;

  Vec2 Size{1, 1};
  Vec2 Pivot{0.5f, 0.5f};  // the fraction of the rectangle, from its bottom left, that lies on the node
};
