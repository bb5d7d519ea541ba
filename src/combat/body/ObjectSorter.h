#pragma once

#include "engine/Core.h"

class Drawable;

// Sorts something that never moves, once, by where it meets the ground.
class ObjectSorter : public Component {
 public:
  static void Describe(Schema<ObjectSorter>& schema);

  void UpdateSort();
  void WhenStarted() override { UpdateSort(); }

  Ref<Drawable> Renderer;
  Vec3 Offset;  // From its node to the ground.
};
