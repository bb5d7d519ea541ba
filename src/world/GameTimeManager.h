#pragma once

#include "foundation/Singleton.h"

// The world's clock of days and nights.
class GameTimeManager : public Singleton<GameTimeManager> {
 public:
  // Scaled seconds since this world's clock started, the nights slept through included.
  inline static PerRun<float> time;
};
