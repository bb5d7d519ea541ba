/*
 * Runs an aircraft on loan to the squad, from its set-up to its flight away, and the gunship's way
 * of fighting. While idle it keeps near the leader through UpdateMove, CalTo and Move; FindTarget
 * gives it the nearest target, and CalTo then stops offering a goal. SetByData also starts the
 * routine that waits out the stay. Once that sets IsDespawn, UpdateState returns at once and the
 * routine flies the aircraft out and deletes it.
 */
#include "monsters/TeamTactical.h"

#include "combat/CharManager.h"
#include "combat/TeamChar.h"
#include "combat/fire/FireData.h"
#include "data/squad/TacticalInfo.h"
#include "engine/render/Camera.h"
#include "foundation/Extension.Vectors.h"
#include "foundation/Util.Random.h"
#include "foundation/Util.Screen.h"
#include "monsters/SquadEscort.h"

REGISTER_COMPONENT(Monster_PC_AttackHeli);

namespace {

constexpr float kSearchInterval = 0.1f;
constexpr float kMoveMix = 0.2f;

}  // namespace

void TeamTactical::SetByData(Shared<const MonsterInfo> data, Shared<const TacticalInfo> tactical, int grade, Vec3 pos) {
  TacticalData = tactical;
  IsDespawn = false;
  EnemyChar::SetByData(data, grade, pos);
  // Without tactical data the wait is 0, so it starts to leave almost at once.
  StartRoutine(_DelayDespawn(tactical ? tactical->SummonDuration : 0));
}

void TeamTactical::UpdateState() {
  if (IsDespawn) return;
  if (CurState == eState::Idle) UpdateMove();
  HeliChar::UpdateState();
}

bool TeamTactical::FindTarget() {
  // False here means that no search was due; the current target is kept. It is cleared after a
  // search that finds nothing.
  if (Clock::Now() - FindTargetTime <= kSearchInterval) return false;
  FindTargetTime = Clock::Now();
  const bool found = Find();
  if (!found) SetTarget(nullptr);
  return found;
}

bool TeamTactical::Find() {
  const Vec3 self = GetNode().Position();
  Ref<BaseChar> nearest;
  float best = Math::Infinity;
  for (const Ref<BaseChar>& c : CharManager::Inst()->FindEnemy(true)) {
    if (!c->IsTargetable()) continue;
    if (const float d = Math::Distance(c->GetNode().Position(), self); d < best) {
      best = d;
      nearest = c;
    }
  }
  if (!nearest) return false;
  SetTarget(nearest);
  return true;
}

void TeamTactical::UpdateMove() {
  if (IsAIMoving) return;
  float checkLen = 0;
  const Vec3 pos = GetNode().Position();
  Vec3 to = pos;
  CalTo(checkLen, to);
  const Vec2 delta = Vec2(to) - Vec2(pos);
  const float power = Math::Length(delta);
  if (power > 0) {
    Move(SquadEscort::StepDir(delta, power), power);
  } else if (IsMoving) {
    StopMove();
  }
}

void TeamTactical::CalTo(float& checkLen, Vec3& to) {
  // Leaving `to` at its own position makes UpdateMove see a distance of 0 and stop, so the leader
  // is not followed in a fight.
  if (IsValidTarget()) return;
  const Ref<TeamChar> leader = CharManager::LeaderInst();
  if (!leader) return;
  checkLen = 0.7f;
  const Vec2 point = Vec2(leader->GetNode().Position()) + Vec2(-3, 0);
  SquadEscort::KeepNear(point, Vec2(GetNode().Position()), to);
}

void TeamTactical::Move(Vec2 dir, float movePower) {
  if (!IsLive() || IsDash || IsRun || IsSturn()) return;
  if (!SquadEscort::Steer(*this, dir)) return;
  if (!IsMoving) StartMove();
  Look(Vec3(MoveDir, 0));
  PlayRunAni();
  const Vec3 v = CalulatorDir(Vec3(dir, 0));
  GetNode().Move(Vec3(v.x, v.y, 0) * SquadEscort::StepSpeed(*this, movePower) * Clock::Delta());
  UpdateSorting();
  AdjustPos();
}

Routine TeamTactical::_DelayDespawn(float delay) {
  co_await Seconds{delay};
  IsDespawn = true;
  SetTarget(nullptr);
  StopMove();
  // The goal is fixed here, so later camera moves do not shift it: from x 10 with bounds 30 wide
  // it flies to -5.
  const float goalX = GetNode().Position().x - Util::GetCameraBounds(Camera::Main(), 2, 1).size.x / 2;
  while (GetNode().Position().x > goalX) {
    Move({-1, 0}, 1);
    co_await NextFrame{};
  }
  CharManager::DeleteChar(this);
}

// ---- The gunship ----

void Monster_PC_AttackHeli::InitAIBattle() {
  FireData_1 = FireData::Create("S11001S1");
  First_Action = false;
  Action_Count = 0;
  Combat_Range = 0;
}

void Monster_PC_AttackHeli::UpdateBattle(float targetLen, Vec3 targetPos, Vec3 targetDir) {
  // The first think just reads the range, and 900 becomes 9.
  if (!std::exchange(First_Action, true)) {
    Combat_Range = static_cast<float>(MainFireData->Range()) / 100;
    return;
  }
  if (!MoveAble()) return;
  // The negated direction runs from the target to the gunship, so this asks it to be near the
  // target's left.
  if (targetLen <= Combat_Range && ContainsAngle(-targetDir, {-1, 0, 0}, -10, 30)) {
    if (Action_Count > 1) {
      SetAtkDir({1, 0, 0});
      PlayDelay(0.25f, eAim::Follow);
      PlayFireCount(FireData_1->FireCount(), eAnimClipType::Action_01, FireData_1->FireRate(), eClipSpeed::Natural,
                    FireData_1, eAim::Follow, {0.1f});
      PlayDelay(1.5f, eAim::Follow);
      Action_Count = 0;
    } else {
      PlayDelay(0.25f, eAim::Follow);
      PlayFireCount(MainFireData->FireCount(), eAnimClipType::Shoot, MainFireData->FireRate(), eClipSpeed::Stretched,
                    MainFireData, eAim::Follow, {0.05f});
      PlayDelay(1, eAim::Follow);
      ++Action_Count;
    }
    return;
  }
  const Vec3 side = Extension::Rotate(Vec3(-1, 0, 0), Rng::Float(-10, 5));
  // Half a unit inside the range, so that the next think can fire: with range 9, a target 12 away
  // gives 8.5 and one 4 away stays at 4.
  const float len = std::min(targetLen, Combat_Range - 0.5f);
  MoveTo(targetPos + side * len, 0, false);
}

void Monster_PC_AttackHeli::EndBattle() {
  SetState(eState::Idle);
  // Shots still queued would otherwise outlast the fight.
  PlayFireDatas.clear();
}

// It always faces right, the way it came in.
void Monster_PC_AttackHeli::SetFlip(bool) { TeamTactical::SetFlip(true); }

void Monster_PC_AttackHeli::PlayRunAni() {
  Play(MoveDir.x >= 0 ? GetClip_Run() : eAnimClipType::Backmove, AnimTrackBase(), true, kMoveMix);
}
