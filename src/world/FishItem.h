#pragma once

#include "foundation/SimpleObj.h"

struct FishInfo;

// The picture of a caught fish, hanging from the rod.
class FishItem : public SimplePoolObj {
 public:
  static Ref<FishItem> Craete(Shared<const FishInfo> data, Ref<SceneNode> parent);
};
