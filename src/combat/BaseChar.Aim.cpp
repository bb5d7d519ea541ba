/*
 * Points a character by moving Aim, a node whose direction from AimAxis is the way it looks. A
 * change of target starts TurnAim, a short timed turn during which UpdateAim stands back;
 * afterwards UpdateAim keeps Aim on the target or, in a run, ahead of the pivot. UpdateAtkDir
 * turns the two nodes into AtkDir for the shots. The aim penalty rises in FireAimPenalty and sinks
 * again in UpdateAimPenalty.
 */
#include "combat/BaseChar.h"

#include "combat/fire/FireData.h"
#include "data/weapons/WeaponInfo.h"
#include "engine/core/ClassTest.h"

namespace {

constexpr std::string_view kTurnKey = "RotateAim";
constexpr float kTurnTime = 0.1f;
constexpr float kResetAimDelay = 0.1f;
constexpr float kNearestAim = 0.1f;  // a target closer to the pivot has no steady direction

Vec3 Facing(const BaseChar& c) { return {c.IsFlip() ? 1 : -1, 0, 0}; }
Vec3 DirectionTo(Vec3 from, Vec3 to) { return Math::Normalize(to - from); }

}  // namespace

bool BaseChar::GetCurFlip() const { return IsFlip(); }

Vec3 BaseChar::GetCurDir() const {
  if (!IsValid()) return {};
  if (IsAIMoving) return ToVec3(MoveDir);
  return Aim && AimAxis ? DirectionTo(AimAxis->Position(), Aim->Position()) : Facing(*this);
}

bool BaseChar::IsTargetLive() const {
  // Asked by every character in a fight each frame; the class test is kept per class (see IsA).
  BaseObject* const target = Target.Get();
  if (!IsA<BaseChar>(target)) return false;
  const BaseChar& c = static_cast<const BaseChar&>(*target);
  return c.IsValid() && c.IsLive();
}

void BaseChar::SetTarget(Ref<BaseObject> target) {
  // Setting the same target again must not start the turn afresh.
  if (Target != target) {
    target ? RotateAim(target->NodeRef(), target->LocalCenter, false, 0, true) : ResetAim(kResetAimDelay);
  }
  Target = target;
}

// Aims ahead of the character's own pivot. Facing right with the pivot at x = 5, Aim ends at x =
// 8: 1 from this offset and 2 from checkFlip in TurnAim.
void BaseChar::ResetAim(float delay) { RotateAim(AimAxis, Facing(*this), true, delay, true); }

void BaseChar::RotateAim(Ref<SceneNode> node, Vec3 offset, bool checkFlip, float delay, bool force) {
  if (!Aim || !AimAxis) return;
  if (force) Stop_Coroutine(kTurnKey);
  Play_Coroutine(kTurnKey, TurnAim(node, offset, checkFlip, delay));
}

Routine BaseChar::TurnAim(Ref<SceneNode> node, Vec3 offset, bool checkFlip, float delay) {
  IsPlayRotateAim = true;
  if (delay > 0) co_await Seconds{delay};

  if (node) {
    const Vec3 start = Aim->Position();
    Vec3 goal = node->Position() + offset;
    SetFlip(goal.x > AimAxis->Position().x);
    // The goal is worked out anew each frame because the node may move. If the node goes away the
    // loop ends, and Aim lands on the last goal known.
    for (float t = 0; t < kTurnTime && node;) {
      goal = node->Position() + offset;
      if (checkFlip) goal += Facing(*this) * 2.f;
      Aim->SetPosition(Math::Blend(start, goal, t / kTurnTime));
      t += Clock::Delta();
      co_await NextFrame{};
    }
    Aim->SetPosition(goal);
  }
  Remove_Coroutine(kTurnKey);
  IsPlayRotateAim = false;
}

void BaseChar::UpdateAim() {
  if (IsSturn() || !Target || !Aim || !AimAxis || IsPlayRotateAim) return;
  const Vec3 pivot = AimAxis->Position();
  const Vec3 center = Target->Center();
  if (Math::Distance(pivot, center) < kNearestAim) return;

  const Vec3 goal = IsRun ? pivot + ToVec3(MoveDir) : center;
  const float side = IsRun ? MoveDir.x : center.x - pivot.x;
  // A call either moves Aim or turns the body, not both: with the goal on the other side it only
  // flips, and a later call moves Aim. A goal straight above or below keeps the present side.
  if (side == 0 || (side > 0) == IsFlip()) {
    Aim->SetPosition(goal);
  } else {
    SetFlip(side > 0);
  }
}

void BaseChar::SetAim(Vec3 dir) {
  if (Aim && AimAxis) Aim->SetPosition(AimAxis->Position() + dir);
}

void BaseChar::UpdateAtkDir() {
  if (Aim && AimAxis) {
    AtkDir = DirectionTo(AimAxis->Position(), Aim->Position());
  } else {
    AtkDir = Target ? DirectionTo(Center(), Target->Center()) : Facing(*this);
  }
}

Vec3 BaseChar::GetAtkDir() {
  UpdateAtkDir();
  return AtkDir;
}

void BaseChar::FireAimPenalty() {
  const auto weapon = MainWeaponData();
  if (!weapon) return;
  AimPenaltyValue = Math::Clamp(AimPenaltyValue + weapon->AimPenaltyFire, weapon->AimPenaltyMin, weapon->AimPenaltyMax);
}

void BaseChar::UpdateAimPenalty() {
  // Every frame for every character: the record is read in place, not shared for the call.
  const WeaponInfo* weapon = MainFireData->Data.Get();
  if (!weapon) return;
  // The penalty can't sink below this. Moving raises it by the square of MoveDir's length, so at
  // length 0.5 a quarter of AimPenaltyMove is added.
  const float floor = weapon->AimPenaltyMin + (IsMoving ? weapon->AimPenaltyMove * Math::LengthSq(MoveDir) : 0);
  if (AimPenaltyValue > floor)
    AimPenaltyValue -= Clock::Delta() * weapon->AimPenaltyDecrease / (1 - GetFireRateRatio());
  AimPenaltyValue = std::max(AimPenaltyValue, floor);
}
