#include "monsters/AirObject.h"

Ref<AirObject> AirObject::Create(const std::string&, float, float, Vec3, Vec3, float, Callback<>) {
  NotBuilt();
  return {};
}
