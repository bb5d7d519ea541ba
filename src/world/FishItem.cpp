#include "world/FishItem.h"

Ref<FishItem> FishItem::Craete(Shared<const FishInfo>, Ref<SceneNode>) {
  NotBuilt();
  return nullptr;
}
