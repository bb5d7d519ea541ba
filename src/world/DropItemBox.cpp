#include "world/DropItemBox.h"

void BaseDropItem::PlayDrop(Vec3, Vec3, float) { NotBuilt(); }

Ref<DropItemBox> DropItemBox::Create(float, float, const std::string&, int, int, bool, float, int, const std::string&,
                                     const std::vector<std::string>&) {
  NotBuilt();
  return {};
}

Ref<DropItemBox> DropItemBox::SetKey(int64_t) {
  NotBuilt();
  return this;
}
