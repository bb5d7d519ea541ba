#pragma once

#include "monsters/Monster_PC_Aircraft.h"

class Rope;

// The helicopter that carries the squad between heliports: it hovers, and the squad climbs its rope.
class Monster_PC_UH60 : public Monster_PC_Aircraft {
 public:
  // Empty when the squad has none to call.
  static Ref<Monster_PC_UH60> Create();

  // `immediately` skips the swing of the door.
  void PlayOpen(bool open, bool immediately);
  // Down, or with `reverse` up.
  void PlayRope(bool reverse);
  Ref<Rope> MakeRope();
};
