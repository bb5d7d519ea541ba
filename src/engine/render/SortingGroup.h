#pragma once

#include "engine/Core.h"

// While enabled, makes the drawables on and below its node sort as one, at this layer and order; their own layers and
// orders then count only among themselves. Groups nest.
class SortingGroup final : public Component {
 public:
  // Templates give "SortingLayer" by name.
  static void Describe(Schema<SortingGroup>& schema);

  int SortingLayerId = 0;
  int SortingOrder = 0;

  void WhenEnabled() override;
  void WhenDisabled() override;

 private:
  friend class PaintOrder;
  uint32_t number = 0;  // in the paint order being worked out
};
