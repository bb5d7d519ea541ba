#pragma once

#include "foundation/SimpleObj.h"

class BaseChar;
class LineView;

// The line from a monster's muzzle that warns where it is about to shoot or charge.
class PlayLine : public SimplePoolObj {
 public:
  // From the pool; empty when that has none. The line stops at the first trigger in `layerMask`.
  static Ref<PlayLine> Create(Ref<BaseChar> c, float maxDistance, float duration, bool lookUpdate,
                              Layers::Mask layerMask);

  void Init(Ref<BaseChar> c, float maxDistance, bool lookUpdate, Layers::Mask layerMask);
  void Play(float duration) { DelayRemove(duration); }
  void UpdatePosition();

  void EachFrame() override;

  Ref<LineView> Line;
  LifeRef<BaseChar> Owner;
  Ref<SceneNode> Follow;
  float MaxDistance = 0;
  bool LookUpdate = false;  // turns with the owner
  Vec3 Dir;
  Layers::Mask CheckLayerMask = 0;
};
