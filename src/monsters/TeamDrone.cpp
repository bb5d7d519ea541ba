/*
 * Moves a squad machine along with its leader and gives it the formation's bonuses. UpdateState
 * settles movement first and then calls the attack hook. UpdateMove asks CalTo for a goal and a
 * path distance, then chooses between a found path, a direct step through Move, and stopping. A
 * goal equal to the drone's own position is the signal to stand still, so the CalTo methods leave
 * `to` untouched when there is nowhere to go.
 */
#include "monsters/TeamDrone.h"

#include "combat/CharManager.h"
#include "combat/TeamChar.h"
#include "data/squad/FormationInfo.h"
#include "foundation/Extension.Vectors.h"
#include "monsters/SquadEscort.h"
#include "presentation/Sorting.h"
#include "ui/UIWindowControl.h"

namespace {

constexpr float kMoveMix = 0.2f;

}  // namespace

bool TeamDrone::IsFollowFormation() {
  const auto chosen = CharManager::GetFormationData(false);
  return chosen && chosen->PositionType == ePositionType::Follow;
}

void TeamDrone::SetByData(Shared<const MonsterInfo> data, Shared<const DroneStatInfo> stat, int upgrade, Vec3 pos) {
  // Stored before the base set-up, so that whatever it calls can already read it.
  DroneData = stat;
  EnemyChar::SetByData(data, upgrade, pos);
}

void TeamDrone::UpdateState() {
  UpdateMove();
  UpdateAtk();
}

bool TeamDrone::IsMoveAble() const {
  const auto active = CharManager::GetFormationData(true);
  return active && active->IsMoveAble;
}

float TeamDrone::GetEtcValue(eOptionType optionType, IgnoreValues ignoreValues) const {
  // The formation is the one source read here, so ignoring it leaves nothing to add.
  if (ignoreValues.Contains(eIgnoreValue::Formation)) return 0;
  return FORMATION_INFO::GetValue(CharManager::GetFormationData(true), optionType, IsLeader());
}

std::vector<OptionData> TeamDrone::GetEtcOptions() const {
  std::vector<OptionData> all = EnemyChar::GetEtcOptions();
  const std::vector<OptionData> formation = FORMATION_INFO::GetOptions(CharManager::GetFormationData(true), IsLeader());
  all.insert(all.end(), formation.begin(), formation.end());
  return all;
}

bool TeamDrone::OnDamage(Ref<BaseObject> attacker, Ref<Projectile> p, int damage, eHitType hitType) {
  const bool taken = EnemyChar::OnDamage(attacker, p, damage, hitType);
  // A hit on the squad's machines calls the angler back to the fight.
  if (taken && UIWindowControl::This) UIWindowControl::This->StopFishing();
  return taken;
}

void TeamDrone::UpdateMove() {
  if (IsAIMoving || !IsMoveAble()) {
    UpdateCheckFollow();
    return;
  }
  float checkAILen = 0;
  const Vec3 pos = GetNode().Position();
  Vec3 to = pos;
  CalTo(checkAILen, to);
  const float dist = Math::Distance(Vec2(to), Vec2(pos));
  const Vec2 delta = Vec2(to) - Vec2(pos);
  const float power = Math::LengthSq(delta);
  // In a place-holding formation checkAILen is 1.5: a goal 3 units off gets a path and one 1 unit
  // off a direct step. Within 0.1 CalTo leaves `to` alone, so the drone stops.
  if (power > 0 && dist > checkAILen) {
    MoveAI(to);
  } else if (power > 0) {
    Move(SquadEscort::StepDir(delta, power), power);
  } else if (IsMoving) {
    StopMove();
  }
}

void TeamDrone::CalTo(float& checkAILen, Vec3& to) {
  if (IsFollowFormation()) {
    CalFollowTo(checkAILen, to);
    return;
  }
  const Vec2 point = FollowPoint();
  if (Math::Distance(point, Vec2(GetNode().Position())) > 0.1f) {
    to = Vec3(point, 0);
    checkAILen = 1.5f;
  }
}

void TeamDrone::CalFollowTo(float& checkAILen, Vec3& to) {
  checkAILen = 0.7f;
  const Ref<TeamChar> leader = CharManager::LeaderInst();
  if (!leader) return;
  // The offset is about 0.71 long and turns with the leader's direction, so the goal swings round
  // as the leader turns.
  const Vec2 offset = Extension::Rotate(Vec2(0.5f, 0.5f), Vec2(leader->GetCurDir()));
  const Vec2 point = Vec2(leader->GetNode().Position()) + offset;
  SquadEscort::KeepNear(point, Vec2(GetNode().Position()), to);
}

void TeamDrone::Move(Vec2 dir, float movePower) {
  if (!IsLive() || IsDash || IsRun || IsSturn()) return;
  if (!IsMoveAble()) {
    Look(Vec3(dir, 0));
    return;
  }
  if (!SquadEscort::Steer(*this, dir)) return;
  if (!IsMoving) StartMove();
  Look(Vec3(MoveDir, 0));
  UpdateMoveFlip(MoveDir.x, false);

  const Vec3 v = CalulatorDir(Vec3(dir, 0));
  eAnimClipType clip = GetClip_Idle();
  if (v != Vec3()) {
    GetNode().Move(Vec3(v.x, v.y, 0) * SquadEscort::StepSpeed(*this, movePower) * Clock::Delta());
    UpdateSorting();
    AdjustPos();
    clip = GetClip_Run();
  }
  Play(clip, AnimTrackBase(), true, kMoveMix);
}

void TeamDrone::Look(Vec3 dir) {
  if (IsValidTarget()) return;
  // A flip uses up this call, and the aim moves on a later one. A straight vertical direction
  // keeps the side.
  if (dir.x != 0 && (dir.x > 0) != GetCurFlip()) {
    SetFlip(dir.x > 0);
    return;
  }
  if (Aim && AimAxis) Aim->SetPosition(AimAxis->Position() + Math::Normalize(dir));
}
