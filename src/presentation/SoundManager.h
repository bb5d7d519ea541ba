#pragma once

#include "engine/Core.h"

// The way to music, ambience and sound effects.
class SoundManager {
 public:
  static void PlaySound(const std::string& clip, float volume = 1);
};
