#pragma once

#include "foundation/SimpleObj.h"

class SpriteView;
struct FishInfo;

// The picture of a fish just caught, held up on the line.
class FishItem : public SimplePoolObj {
 public:
  static void Describe(Schema<FishItem>& schema);
  static Ref<FishItem> Craete(Shared<const FishInfo> data, Ref<SceneNode> parent);

  void Set(Shared<const FishInfo> data);

  Ref<SpriteView> Sprite;
};
