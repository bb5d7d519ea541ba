/*
 * Adds stopping, resuming and wall escape to the path mover. StopSave and MoveSaved form a pair
 * around an interruption, with Cached carrying the move between them.
 */
#include "combat/body/CharPathfinder.h"

#include "combat/BaseChar.h"
#include "engine/physics/SolidWorld.h"
#include "foundation/ColliderUtil.h"

REGISTER_COMPONENT(CharPathfinder);

namespace {

constexpr float kTouchRadius = 0.01f;
constexpr float kClearance = 0.1f;

Layers::Mask Walls() { return Layers::MaskOf("Background"); }

Ref<Solid> WallAt(Vec2 pos) { return SolidWorld::OverlapCircle(pos, kTouchRadius, Walls()); }

bool IsInWall(Vec2 pos) {
  const Ref<Solid> wall = WallAt(pos);
  // The circle also finds a wall that is merely touched, so the point itself is tested too.
  return wall && wall->Contains(pos);
}

}  // namespace

void CharPathfinder::Cache::Set(Vec3 destination, float speed) {
  // The first interrupted move wins: a second StopSave before MoveSaved does not overwrite it.
  if (!Valid && destination.x != Math::Infinity) *this = {destination, speed, true};
}

void CharPathfinder::Init(bool isUse) {
  Locked = false;
  Cached.End();
  Stop();
  CanMove = isUse;
}

void CharPathfinder::Stop() {
  ClearPath();
  SetPos(GetNode().Position(), false);
  SetDestination(NoDestination);
}

void CharPathfinder::StopSave() {
  // Must come before Stop, which resets the destination.
  Cached.Set(Destination(), Speed);
  SetCanMove(false);
  Stop();
}

void CharPathfinder::MoveSaved(bool enabled) {
  // Has no effect under a lock, though the saved move is still used up below.
  SetCanMove(true);
  if (!Cached.Valid) return;
  Speed = Cached.Speed;
  if (enabled) {
    SetDestination(Cached.Destination);
    SetPos(GetNode().Position(), true);
  } else {
    Stop();
  }
  Cached.End();
}

void CharPathfinder::SetLock(bool locked, bool canMove) {
  Locked = locked;
  CanMove = canMove;
  if (!canMove) Cached.End();
}

void CharPathfinder::SetCanMove(bool value) {
  if (!Locked) CanMove = value;
}

bool CharPathfinder::Adjust() {
  if (IgnoreGrid) return false;  // a flier hovers over walls
  const Vec3 pos = ToVec3(GetNode().Position());
  const Ref<Solid> wall = WallAt(pos);
  Vec3 surface;
  if (!ColliderUtil::ClosestPointOnSurface(wall, pos, surface)) return false;
  // Points out of the wall from either side. With a right-hand face at x = 5, standing at 4.8 or
  // at 5.005 both lead to 5.1.
  const Vec3 outwards = Math::Normalize(wall->Contains(pos) ? surface - pos : pos - surface);
  Vec3 put = surface + outwards * kClearance;
  // The spot may lie in a neighbouring wall. If the wider search finds nothing open, that spot is
  // used all the same.
  if (IsInWall(put)) {
    const Vec2 first = Math::LengthSq(Vec2(outwards)) > 0 ? Vec2(outwards) : Vec2(0, -1);
    const auto isOpen = [](Vec2 at) { return !SolidWorld::OverlapCircle(at, kClearance, Walls()); };
    if (const std::optional<Vec2> open = ColliderUtil::OpenGroundNear(pos, first, *BaseChar::MoveRect, isOpen)) {
      put = ToVec3(*open);
    }
  }
  SetPos(put, true);
  return true;
}

bool CharPathfinder::IsOverlap() const { return IsInWall(GetNode().Position()); }
