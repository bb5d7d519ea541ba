#pragma once

#include "engine/Core.h"

// Hit points for something that is not a character.
class HPComp : public Component {
 public:
  // The callback is told after each hit whether it still lives.
  void Init(int hp, ::Callback<bool> callback);
  // Takes the damage. False when it was dead already.
  bool SetHP(int damage);
  bool IsLive() const { return HP > 0; }

  int HP = 100;
  int MaxHP = 100;
  ::Callback<bool> Callback;
};
