#pragma once

#include "foundation/SimpleObj.h"

class BaseObject;

// A pooled mark that stays on a target until it has faded out, and stops where the target left the world.
class TargetMark : public SimplePoolObj {
 public:
  virtual void Spawn(Ref<BaseObject> target, float duration) = 0;
  // Fades out, and then goes back to the pool.
  virtual void Despawn(float duration) = 0;

  void SetPos(float x, float y) { GetNode().SetLocalPosition({x, y, 0}); }
  void SetFollow(Ref<SceneNode> follow);
  // Whether what it followed has gone back to its pool.
  bool HasLostTarget() const { return !Follow || Follow->Life() != FollowedLife; }
  void Remove() override;
  void AfterFrame() override;

  Ref<SceneNode> Follow;
  Vec3 Offset;

 private:
  uint32_t FollowedLife = 0;
};
