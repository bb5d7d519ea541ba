/*
 * Picks the leader's target and decides what the members do in each update. The leader looks for
 * the nearest enemy about ten times a second; members take over its target, fire while the shoot
 * control is pressed, and otherwise walk to their place in the formation. For members, UpdateState
 * runs battle, movement, attack and reload in that order. FollowFormation chooses by distance
 * between a straight walk and a path, and a path under way is mostly left to finish.
 */
#include "combat/TeamChar.h"

#include "combat/CharManager.h"
#include "combat/body/CharPathfinder.h"
#include "combat/fire/FireData.h"
#include "data/common/CommonInfo.h"
#include "data/squad/FormationInfo.h"
#include "foundation/Util.Ranges.h"
#include "ui/UIWindowControl.h"
#include "world/GameUtil.World.h"

namespace {

constexpr float kFindPeriod = 0.1f;  // seconds

bool IsTrailFormation() {
  const auto formation = CharManager::GetFormationData(false);
  return formation && formation->PositionType == ePositionType::Follow;
}

}  // namespace

void TeamChar::UpdateFindTarget() {
  if (Clock::Now() - FindTargetTime <= kFindPeriod) return;
  FindTargetTime = Clock::Now();
  // Fishing skips the search and drops the target even with an enemy near. Members only pass the
  // timer here and get their target in UpdateAtk.
  if (IsLeader() && (IsFishing || !Find())) SetTarget(nullptr);
}

bool TeamChar::Find() {
  const Ref<BaseChar> nearest = CharManager::Inst()->FindNearestEnemy(GetNode().Position(), true);
  if (!nearest) return false;
  SetTarget(nearest);
  return true;
}

void TeamChar::SetTarget(Ref<BaseObject> target) {
  BaseChar::SetTarget(target);
  // Passing null for a member also lifts a mark it may still hold from having led.
  MarkTarget(IsLeader() ? target : nullptr);
}

void TeamChar::MarkTarget(Ref<BaseObject> target) {
  if (MarkedTarget == target) return;
  // The field changes before either call, and the old target is released before the new one is
  // told.
  if (const Ref<BaseObject> before = std::exchange(MarkedTarget, target)) before->OffTarget();
  if (target) target->OnTarget();
}

void TeamChar::UpdateState() {
  // UpdateAtk uses the leader unchecked, so a missing leader has to end the update here.
  if (!IsMember() || IsSturn() || !CharManager::LeaderInst()) return;
  UpdateBattle();
  UpdateMove();
  UpdateAtk();
  ReloadAI(false);
}

void TeamChar::UpdateBattle() {
  if (UpdatePlayFire()) return;
  // A member free to move refreshes its target info at every update, one held in place once a
  // second.
  if (MoveAble() || Clock::Now() >= AIUpdateTime) {
    AIUpdateTime = Clock::Now() + 1;
    if (IsValidTarget()) UpdateTargetInfo();
  }
  const Ref<TeamChar> leader = CharManager::LeaderInst();
  // The target goes as soon as the member's or the leader's is no longer valid. UpdateAtk, later
  // in the same update, takes the leader's if it differs.
  if (Target && !(IsValidTarget() && leader && leader->IsValidTarget())) SetTarget(nullptr);
}

void TeamChar::UpdateBattle(float targetLen, Vec3 targetPos, Vec3 targetDir) {
  // The first call only sets Combat_Range; closing in starts with the next one, when there is a
  // range to compare with.
  if (!std::exchange(First_Action, true)) {
    UpdateCombatRange();
  } else if (MoveAble() && targetLen > Combat_Range) {
    MoveAI(targetPos - targetDir * Combat_Range);
  }
}

void TeamChar::UpdateCombatRange() {
  const float limit = GameUtil::IsDay() ? Math::Infinity : COMMON_INFO::GetValue<float>("NightRangeMax");
  // The night cap applies before conversion, in the same unit as the weapon's range; the infinite
  // limit by day changes nothing.
  Combat_Range = Util::ConvertWP(std::min(static_cast<float>(MainFireData->Range()), limit));
}

void TeamChar::UpdateAtk() {
  const Ref<TeamChar> leader = CharManager::LeaderInst();
  if (Target != leader->Target) {
    SetTarget(leader->Target);
    UpdateAtkAim(true);
  }
  if (UIWindowControl::This && UIWindowControl::This->ConfirmPressShoot() && !IsReloadAI) {
    if (!IsValidTarget()) {
      Look(leader->GetCurDir());
      IsLook = true;
    }
    Atk(false);
  } else if (std::exchange(IsLook, false)) {
    ResetAim(0.1f);
  }
}

void TeamChar::UpdateMove() {
  if (!FollowOwner) return;
  if (!IsAIMoving) {
    if (!IsMoveAble()) return;
    FollowFormation();
    // Comes second because it reads IsMoving, which FollowFormation may just have changed.
    UpdateUpSpeed();
  } else if (!IsTrailFormation() && Math::AngleBetween(ToVec3(MoveDir), ToVec3(FollowDir())) > 120) {
    MoveAI(ToVec3(FollowPoint()));  // the leader has turned back
  }
}

// A trail keeps one unit a slot from the leader. A place that is near is walked to straight, and a far one by path.
void TeamChar::FollowFormation() {
  const bool isTrail = IsTrailFormation();
  const float slot = static_cast<float>(TeamSlot());
  const float holdDistance = isTrail ? slot - 1 : 0;
  if (!IsFollowAway(isTrail ? holdDistance : 0.1f, FollowPoint())) {
    if (IsMoving) StopMove();
    return;
  }

  const Vec3 destination = ToVec3(FollowPoint() - FollowDir() * holdDistance);
  const Vec3 way = destination - GetNode().Position();
  // In a trail, slot 2 walks straight up to (5 - 2) * 0.5 + 0.1 = 1.6 units, and slots from 3 on
  // up to 1.1.
  const float straightUpTo = isTrail ? std::max((5 - slot) * 0.5f, 1.0f) + 0.1f : 1.5f;
  if (Math::Length(way) > straightUpTo) return MoveAI(destination);

  // Easing in behind a leader on the move saves stopping and starting at every step.
  const float waySq = Math::LengthSq(way);
  const bool easesIn = waySq <= 0.05f && UIWindowControl::This && UIWindowControl::This->Power > 0;
  // The squared distance doubles as the move power, so within about 0.7 units, where it is below
  // 0.5, Move uses the leader's pace.
  Move(easesIn ? way : Math::Normalize(way), waySq, true, false);
}

void TeamChar::UpdateUpSpeed() {
  // Slot 3 in a trail holds 2 units and speeds up beyond 2.5; outside a trail the limit is 0.5.
  const float slack = 0.5f + (IsTrailFormation() ? static_cast<float>(TeamSlot() - 1) : 0);
  const bool isBehind = IsMoving && IsFollowAway(slack, FollowPoint());
  if (isBehind != IsUpSpeed) SetUpSpeed(isBehind);
}

void TeamChar::SetUpSpeed(bool active) {
  IsUpSpeed = active;
  MobilityRatio = active ? UpSpeed : 1;
  // GetMobility holds the ratio already: a path is longer than the straight way, so it gets it twice.
  if (Pathfinder) Pathfinder->Speed = GetMobility() * MobilityRatio;
}
