#pragma once

#include "foundation/BaseObject.h"

// An aircraft that only crosses the screen.
class AirObject : public BaseObject {
 public:
  static Ref<AirObject> Create(const std::string& templateName, float duration, float speed, Vec3 from, Vec3 to,
                               float soundDelay, Callback<> callback);
};
