#pragma once

#include "foundation/BaseObject.h"

// A door of an interior.
class Door : public BaseObject {
 public:
  void Open();
};
