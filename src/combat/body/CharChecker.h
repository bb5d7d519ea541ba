#pragma once

#include "engine/Core.h"

class BaseChar;

// The trigger, on the layer "CharChecker", by which the searches find a character.
class CharChecker : public Component {
 public:
  static Ref<CharChecker> Create(Ref<BaseChar> owner);
  // The owner can no longer be found from this call on.
  void Remove();

  Ref<BaseChar> Owner;
};
