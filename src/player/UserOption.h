#pragma once

#include "data/Enums.h"

// The player's options.
class UserOption {
 public:
  eSpec Spec = eSpec::VERYHIGH;
  eLanguage Language = eLanguage::ENG;
};
