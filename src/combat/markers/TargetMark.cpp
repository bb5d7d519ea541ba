/*
 * Moves a mark with its node for as long as that node's life count matches the one noted in
 * SetFollow.
 */
#include "combat/markers/TargetMark.h"

#include "engine/anim/Tween.h"

void TargetMark::SetFollow(Ref<SceneNode> follow) {
  Follow = follow;
  FollowedLife = follow ? follow->Life() : 0;
  // Places the mark now, not a frame late.
  AfterFrame();
}

void TargetMark::Remove() {
  Tween::KillAllOf(this);
  Follow = nullptr;
  SimplePoolObj::Remove();
}

void TargetMark::AfterFrame() {
  if (HasLostTarget()) return;
  const Vec3 pos = Follow->Position() + Offset;
  SetPos(pos.x, pos.y);
}
