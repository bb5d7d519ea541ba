/*
 * Flies the transport with a coroutine that passes each step through SetPos, which keeps z at 0
 * and works out the drawing order again from the new position. The body and its shadow share one
 * raised order.
 */
#include "monsters/Monster_PC_Aircraft.h"

#include "combat/body/Shadow.h"
#include "engine/anim/SkeletonView.h"
#include "engine/render/SpriteView.h"
#include "presentation/Sorting.h"

namespace {

constexpr int kAboveGround = 120;  // added to the order, so it draws over what stands at the same point

}  // namespace

// Returns at once; the flight goes on over the following frames, and IsFoceMove tells when it is
// over.
void Monster_PC_Aircraft::Move(Vec3 to, float duration) { StartRoutine(_Move(to, duration)); }

Routine Monster_PC_Aircraft::_Move(Vec3 to, float playTime) {
  PlayForce("Run_F", 0, true, MixDuration());
  IsFoceMove = true;
  const Vec3 start = GetNode().Position();
  float t = 0;
  while (t < playTime) {
    SetPos(glm::mix(start, to, Math::Clamp01(t / playTime)));
    co_await NextFrame{};
    t += Clock::Delta();
  }
  // The loop ends before it draws the last step, so the exact end point is set here. A playTime of
  // 0 skips the loop and its division and lands here directly.
  SetPos(to);
  IsFoceMove = false;
  PlayForce("Idle", 0, true, MixDuration());
}

void Monster_PC_Aircraft::SetPos(Vec3 pos) {
  GetNode().SetPosition({pos.x, pos.y, 0});
  SetSortingOrder(GameUtil::CalSortingOrder(GetNode().Position()));
}

void Monster_PC_Aircraft::SetSortingOrder(int order) {
  if (!MyShadow) return;
  // An order of 30 becomes 150 for the body and the shadow alike.
  EnemyChar::SetSortingOrder(order + kAboveGround);
  if (MyShadow->Sprite) MyShadow->Sprite->SortingOrder = order + kAboveGround;
}

void Monster_PC_Aircraft::FaceRight() {
  if (!Anim) return;
  Vec3 scale = Anim->GetNode().LocalScale();
  // Taking the absolute value first keeps the body mirrored however often this is called.
  scale.x = -std::abs(scale.x);
  Anim->GetNode().SetLocalScale(scale);
}

void Monster_PC_Aircraft::PlaceAimAxis() {
  if (!AimAxis) AimAxis = SceneNode::Create("aim_shaft", NodeRef());
  AimAxis->SetLocalPosition({0.8f, 2.77f, 0});
}

void Monster_PC_Aircraft::LoadBigShadow() {
  MyShadow = Shadow::CreateFollow(Vec3(3), {}, NodeRef());
  if (MyShadow && MyShadow->Sprite) MyShadow->Sprite->SortingLayerId = SortingLayerUtil::OBJECT_ID();
}
