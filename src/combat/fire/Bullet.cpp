/*
 * Moves a pooled bullet in one of four ways, chosen by MoveType. InitData and InitMove prepare the
 * path, and UpdateMove then carries the bullet and its shadow along it. Straight, guided and
 * falling bullets advance by strides, while a thrown one is placed from the share of its time that
 * has passed.
 */
#include "combat/fire/Bullet.h"

#include "combat/CharManager.h"
#include "combat/GameData.h"
#include "combat/ObjectManager.h"
#include "combat/body/Shadow.h"
#include "data/weapons/FireInfo.h"
#include "data/weapons/ProjectileInfo.h"
#include "foundation/Extension.Vectors.h"
#include "foundation/ObjectPool.h"
#include "foundation/Util.Geometry.h"
#include "foundation/Util.Ranges.h"

REGISTER_COMPONENT(Bullet);

namespace {

// A guided bullet with no target looks this far, this often.
constexpr float kFindInterval = 0.1f;

}  // namespace

Ref<Bullet> Bullet::Create(const FireParams& p) {
  const Ref<Bullet> bullet = ObjectPool::Spawn<Bullet>(p.Pos, ObjectManager::Node());
  if (bullet) bullet->Init(p);
  return bullet;
}

void Bullet::ResetData() {
  // A reused bullet may look for a target at once, whatever its last flight left here.
  FindTime = 0;
  Projectile::ResetData();
}

void Bullet::InitData() {
  Projectile::InitData();
  if (!IsValid()) return;
  if (MoveType() == eProjectileMoveType::Drop) InitDataDrop();
  if (MoveType() == eProjectileMoveType::Throw) InitDataThrow();
}

// It has been placed where it will land, and backs up its whole fall from there.
void Bullet::InitDataDrop() {
  Dir = FixDir ? ToVec3(Params.DropDir)
               : Extension::Rotate(Vec3(0, -1, 0), FIRE_INFO::GetAngle(FireData, Control, AimPenalty));
  UpdateLook();
  // Falling along (0, -1, 0) over a distance of 10, it is lifted by (0, 10, 0) and starts at
  // height 10.
  const Vec3 lift = -Dir * Distance();
  GetNode().Move(lift);
  SetHeight(lift.y);
}

void Bullet::InitDataThrow() {
  Curve = GameData::Inst()->CurveThrowMove;
  SimulationTo = GroundPos() + Vec3(Distance(), 0, 0);
}

void Bullet::InitMove() {
  Projectile::InitMove();
  if (MoveType() != eProjectileMoveType::Drop) return;
  // A fall ends on the ground, so the end of the flight is also the ground target.
  GroundTo = From + Dir * Distance();
  GroundDir = Math::Normalize(GroundTo - GroundFrom);
}

void Bullet::UpdateMove(float updateTime, float duration) {
  switch (MoveType()) {
    case eProjectileMoveType::Straight:
      Advance();
      UpdatRotate();
      return MoveShadow();
    case eProjectileMoveType::Guided:
      Advance();
      if (Util::Compare(updateTime, ProjectileData->GuidedStartTime, ProjectileData->GuidedEndTime)) Steer();
      return MoveShadow();
    case eProjectileMoveType::Throw:
      return UpdateThrow(Math::Clamp01(updateTime / duration));
    case eProjectileMoveType::Drop:
      return UpdateDrop();
  }
}

void Bullet::Advance() {
  // The last stride is cut to end exactly at the full distance: at 9.8 of 10, a stride of 0.5
  // becomes 0.2.
  const float stride = std::min(Clock::StepLength * MovePower(), Distance() - CurDistance);
  CurDistance += stride;
  GetNode().Move(Dir * stride);
}

void Bullet::MoveShadow() {
  if (MyShadow) MyShadow->SetPos(MyShadow->GetNode().Position() + GroundDir * (Clock::StepLength * MovePower()));
}

void Bullet::Steer() {
  // A step spent on searching does not steer; a target found now is followed from the next step.
  if (!Target || !Target->IsValid()) return FindTarget();
  const float error = Util::GetAngle(Dir, Math::Normalize(ToVec3(Target->Center() - GetNode().Position())));
  const float limit = ProjectileData->GuidedAngle;
  // The turn is limited per step: with a limit of 5, an error of 30 turns it by 5 and one of -3 by
  // -3. GroundDir turns along, so the shadow keeps to the new course.
  GroundDir = Dir = Extension::Rotate(Dir, Math::Clamp(error, -limit, limit));
  if (!UpdatRotate()) UpdateLook();
}

void Bullet::FindTarget() {
  if (FindTime >= Clock::Now()) return;
  FindTime = Clock::Now() + kFindInterval;
  const auto hostiles = CharManager::Inst()->FindList(GetNode().Position(), FindRange, Camp);
  // The last one standing is left to the shooter.
  if (hostiles.size() > 1) Target = hostiles.front();
}

void Bullet::UpdateThrow(float t) {
  const float covered = Curve.Evaluate(t);
  const Vec3 pos = Lerp(From, GroundTo, covered, ProjectileData->ThrowHeight);
  // Taken before SetPos, while the node still stands at the previous point. Without movement there
  // is no heading, and the old Dir stays.
  const Vec3 heading = Math::Normalize(pos - GetNode().Position());
  if (heading != Vec3()) Dir = heading;
  SetPos(pos);
  CurDistance = Distance() * Math::Clamp01(covered);
  if (!UpdatRotate()) UpdateLook();

  // In the real throw, y mixes height with movement across the ground. The sideways throw ends
  // level with its ground point, so its y above that end is height alone.
  SimulationHeight = std::abs(Lerp(From, SimulationTo, covered, ProjectileData->ThrowHeight).y - SimulationTo.y);
  // A height of 0.6 shrinks the shadow by 0.2; from 1.2 up the shrink stays at 0.4.
  PlaceShadow({pos.x, Math::Blend(GroundFrom.y, GroundTo.y, t), 0}, std::min(0.4f, SimulationHeight / 3));
}

void Bullet::UpdateDrop() {
  Advance();
  UpdatRotate();
  GroundHeight = GetNode().Position().y - GroundTo.y;
  // The shadow grows as the bullet comes down: 65% smaller from height 6.5 up, half size at 5,
  // full size at 0.
  PlaceShadow(GroundPos(), std::min(0.65f, GroundHeight / 10));
}

void Bullet::PlaceShadow(Vec3 pos, float shrink) {
  if (!MyShadow) return;
  MyShadow->SetPos(pos);
  MyShadow->SetSize(Vec3(ProjectileData->ShadowScale * (1 - shrink)));
}
