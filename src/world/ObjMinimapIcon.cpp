#include "world/ObjMinimapIcon.h"

Ref<ObjMinimapIcon> ObjMinimapIcon::Create(Ref<BaseObject>, Rgba, const std::string&, int) {
  NotBuilt();
  return {};
}

void ObjMinimapIcon::Remove(Ref<BaseObject>) { NotBuilt(); }

void ObjMinimapIcon::AfterFrame() {}

void ObjMinimapIcon::WhenDestroyed() {}
