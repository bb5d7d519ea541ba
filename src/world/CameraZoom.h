#pragma once

#include "foundation/Singleton.h"

// Fits the main camera's view to the squad's range.
class CameraZoom : public Singleton<CameraZoom> {
 public:
  // `range` is in hundredths of a world unit. Without `doPlay` the view changes at once.
  static void Play(float range, bool doPlay);
};
