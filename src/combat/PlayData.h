#pragma once

#include "engine/Core.h"

// The values that hold for the squad as a whole.
class PlayData : public Component {
 public:
  static Ref<PlayData> SquadInst();

  // The chances, 0 to 1, that a gathered material, or gathered food or drink, counts double.
  float MaterialDrop = 0;
  float FoodDrop = 0;
};
