#pragma once

#include "data/Enums.h"

// The player's options.
class UserOption {
 public:
  eSpec Spec = eSpec::VERYHIGH;
  eLanguage Language = eLanguage::ENG;
  float SoundScale = 1, MusicScale = 1;
  bool IsDmgDisplay = true, IsSleep = false;
};
