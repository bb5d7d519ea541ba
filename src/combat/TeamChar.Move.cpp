/*
 * Turns a wanted direction into one frame of walking, facing and drawing order, and adds the slide
 * on slippery ground and the parachute entry. Move keeps the direction in MoveDir, StartMove notes
 * where the walk began, and StopMove turns the distance covered into a slide that UpdateSlide
 * spends frame by frame. The sliding depends on EnableSlide throughout: while it is off, those
 * steps leave its fields alone.
 */
#include "combat/TeamChar.h"

#include "combat/CharManager.h"
#include "combat/body/Shadow.h"
#include "data/squad/FormationInfo.h"
#include "engine/render/Camera.h"
#include "foundation/Util.Screen.h"
#include "monsters/Parachute.h"
#include "player/USER.h"
#include "player/UserData.h"
#include "player/map/UserWorld.h"
#include "presentation/Sorting.h"

namespace {

constexpr float kClipMix = 0.2f;

}  // namespace

bool TeamChar::IsMoveAble() const {
  const auto formation = CharManager::GetFormationData(false);
  return !formation || formation->IsMoveAble;
}

void TeamChar::Move(Vec3 dir, float movePower, bool useAni, bool lockFlip) {
  if (!IsLive() || IsDash || IsRun || IsSturn()) return;
  // A formation that forbids moving still lets the character turn.
  if (!IsMoveAble()) return Look(ToVec3(dir));
  // ChangeMoveDir measures the turn against the old MoveDir, so the field is set after it.
  // Differences shorter than 0.00001 do not count as a turn.
  if (Math::LengthSq(Vec2(dir) - MoveDir) >= 1e-10f) {
    ChangeMoveDir(dir);
    MoveDir = dir;
  }
  if (MoveDir == Vec2()) return;
  if (!IsMoving) StartMove();
  Look(ToVec3(MoveDir));
  UpdateMoveFlip(MoveDir.x, lockFlip);

  const Vec3 steered = CalulatorDir(dir);
  // A member whose steering comes out as zero idles for this frame but still counts as moving; the
  // leader keeps the run clip.
  if (IsLeader() || steered != Vec3()) {
    const float speed = movePower < 0.5f && FollowOwner ? FollowOwner->GetMobility() : GetMobility();
    Translate(ToVec3(steered) * speed * Clock::Delta());
    if (useAni) Play(GetClip_Run(), AnimTrackBase(), true, kClipMix);
  } else {
    Play(GetClip_Idle(), AnimTrackBase(), true, kClipMix);
  }
  UpdateSorting();
  AdjustPos();
}

void TeamChar::AdjustPos() {
  BaseChar::AdjustPos();
  if (IsLeader()) USER::Data()->World->LastPos = GetNode().Position();
}

void TeamChar::Look(Vec3 dir) {
  if (Target) return;
  // A flip uses up the whole call, so the aim moves only once the character already faces that
  // side. A straight up or down direction never flips it.
  if (dir.x != 0 && (dir.x > 0) != IsFlip()) return SetFlip(dir.x > 0);
  if (Aim && AimAxis) Aim->SetPosition(AimAxis->Position() + GetLookDir(Math::Normalize(dir)));
}

Vec3 TeamChar::GetLookDir(Vec3 lookDir) const {
  constexpr float kOffVertical = 30;
  const Vec3 vertical(0, Math::Sign(lookDir.y), 0);
  if (Math::AngleBetween(lookDir, vertical) > kOffVertical) return lookDir;
  // The sign takes in both up or down and the facing, so the result leans to the side faced.
  // Flipped, which is facing right, a look of (0.1, 0.99) is about 6 degrees off the vertical and
  // becomes about (0.5, 0.87).
  return Math::TurnZ(kOffVertical * vertical.y * (IsFlip() ? -1.0f : 1.0f)) * vertical;
}

void TeamChar::StartMove() {
  BaseChar::StartMove();
  if (!EnableSlide) return;
  MoveStartPos = GetNode().Position();
  MobilityReverseValue = 0.5f;
}

void TeamChar::ChangeMoveDir(Vec2 newDir) {
  if (!EnableSlide || !IsMoving) return;
  const float turn = Math::AngleBetween(ToVec3(MoveDir), ToVec3(newDir)) / 180;
  // An about-turn gives 0.7 and a right angle 0.35, which changes nothing while the 0.5 of a fresh
  // start is still there.
  MobilityReverseValue = std::max(MobilityReverseValue, turn * 0.7f);
}

void TeamChar::StopMove() {
  // The slide needs a run-up: 0.3 units walked give 0.3 of the direction, and one unit or more
  // gives all of it.
  if (IsMoving) SetSliding(ToVec3(MoveDir), std::min(1.0f, Math::Distance(MoveStartPos, GetNode().Position())), 1);
  BaseChar::StopMove();
}

void TeamChar::EndDashPos(Vec3 dir) {
  BaseChar::EndDashPos(dir);
  SetSliding(dir, 3, 3);
}

void TeamChar::SetSliding(Vec3 dir, float value, float power) {
  if (!EnableSlide) return;
  // Slides add up, while the latest power replaces the one before.
  SlidingDir += dir * value;
  SlidingPower = power;
}

void TeamChar::ResetSlide() {
  EnableSlide = false;
  SlidingDir = {};
  SlidingPower = 1;
  // An infinitely distant start is cut to 1 in StopMove, so a walk begun before sliding was
  // enabled still ends in a full slide.
  MoveStartPos = Vec3(-Math::Infinity);
}

void TeamChar::UpdateSlide() {
  if (!EnableSlide) return;
  if (Math::LengthSq(SlidingDir) > 0.01f) {
    Translate(SlidingDir * Clock::Delta());
    AdjustPos();
    // Only x and y die away. With a power of 1 and a frame of 0.02 s they lose 2 percent, and the
    // slide ends once it is no longer than 0.1.
    SlidingDir = Math::Blend(SlidingDir, {0, 0, SlidingDir.z}, Clock::Delta() * SlidingPower);
  } else {
    SlidingDir = {};
    SlidingPower = 1;
  }
  MobilityReverseValue = std::max(0.0f, MobilityReverseValue - 0.5f * Clock::Delta());
}

Routine TeamChar::_MoveFall() {
  constexpr float kFallTime = 3;
  IsSpawning = true;
  // Read before the node is lifted to the start, since the character already stands where it will
  // land.
  const Vec3 landing = GetNode().Position();
  const Vec3 start = landing + Vec3(Rng::Float(0, 6), 0.6f * Util::GetCameraBounds(Camera::Main(), 1, 1.1f).size.y, 0);
  const float startHeight = Rng::Float(4, 6);
  GetNode().SetPosition(start);
  // Sorted by the landing place for the whole fall, not by the height it passes through.
  SetSortingOrder(GameUtil::CalSortingOrder(landing));
  const LifeRef<Parachute> parachute = Parachute::Create(this);
  Play(eAnimClipType::Helicopter_Rope, 0, true, kClipMix);
  SetFlip(landing.x > start.x);

  for (float fallen = 0; fallen < 1;) {
    co_await NextFrame{};
    // Cut to 1 so that the last step puts the character exactly on the landing place.
    fallen = std::min(1.0f, fallen + Clock::Delta() / kFallTime);
    GetNode().SetPosition(Math::Blend(start, landing, fallen));
    if (MyShadow) MyShadow->Height = startHeight * (1 - fallen);
  }
  if (parachute) parachute->End();
  StopMove();
  IsSpawning = false;
}
