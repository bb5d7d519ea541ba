#pragma once

#include "monsters/Monster_PC_Aircraft.h"

// The tilt-rotor that lands to take the squad aboard; its emergency variant comes wherever the squad stands.
class Monster_PC_Osprey : public Monster_PC_Aircraft {
 public:
  // Empty when the squad has none to call.
  static Ref<Monster_PC_Osprey> Create();
  static Ref<Monster_PC_Osprey> CreateEMP();

  // `immediately` puts it there without the descent or the climb.
  void PlayLanding(bool landing, bool immediately);
};
