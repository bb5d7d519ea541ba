// How a monster finds a fight, and the moves and attacks that behaviours are made of.

#include "monsters/EnemyChar.h"

#include "combat/CharManager.h"
#include "combat/GameData.h"
#include "combat/body/CharCommonData.h"
#include "combat/fire/FireData.h"
#include "data/monsters/MonsterInfo.h"
#include "data/texts/RandomStringInfo.h"
#include "foundation/Util.Random.h"
#include "player/map/UserSpawn.h"
#include "ui/ChatDialog.h"
#include "world/WorldMain.h"

namespace {

// Seconds that must pass between two searches for a target.
constexpr float kSearchInterval = 0.5f;
constexpr float kWanderRadius = 1, kWanderPause = 2;
constexpr float kDashStandOff = 0.5f;  // Units short of its goal at which a dash ends.
constexpr float kDashRecovery = 0.5f;

// Empty for those that call without a sound.
std::string DrawHelpCall(const MonsterInfo& row) {
  if (row.MonsterCamp == eMonsterCamp::Wilder) return Util::RandParams("MOB301", "MOB302");
  if (row.MonsterCamp == eMonsterCamp::Scavenger) return Util::RandParams("MOB311", "MOB312", "MOB313");
  const bool isApexBeast = row.MonsterCamp == eMonsterCamp::APEX && row.MonsterSubType == eMonsterSubType::Furry;
  return isApexBeast ? Util::RandParams("MOB321", "MOB322", "MOB323") : "";
}

}  // namespace

void EnemyChar::OnUpdate() {
  BaseChar::OnUpdate();
  // The base update above runs in any case; the state step is held back while updates are off, the
  // monster is locked, or it is dead or not valid.
  if (IsUpdate && !*Locked && IsLive() && IsValid()) UpdateState();
}

void EnemyChar::SetState(eState state) {
  // Stopping first ends a walk begun in the old state and, through StopMove, writes the resting
  // place to the saved record.
  StopMove();
  BaseChar::SetState(state);
}

void EnemyChar::UpdateIdle() {
  // The goal is drawn round SpawnPos and not round the present position, so repeated strolls do
  // not carry the monster away from its home.
  if (UseIdleMove() && MoveAble()) MoveTo(SpawnPos + Util::RandCirclePos(kWanderRadius), kWanderPause);
  if (UseBattle() && FindTarget()) SetState(eState::Battle);
}

void EnemyChar::EndBattle() {
  // A fresh target keeps the battle going. FindTarget is also false when the last search was half
  // a second ago or less, and then the battle ends.
  if (!FindTarget()) BaseChar::EndBattle();
}

bool EnemyChar::FindTarget() {
  // Init sets the time to now, so a newly spawned monster also waits out the interval before its
  // first search.
  if (Clock::Now() - FindTargetTime <= kSearchInterval) return false;
  // The time is stamped before the checks below, so a search refused during loading still uses up
  // its interval.
  FindTargetTime = Clock::Now();
  if (!IsLive() || (WorldMain::IsValid() && WorldMain::Inst()->IsLoading)) return false;
  const Ref<BaseChar> found = CharManager::Inst()->Find(Center(), GetSearchRadius(), Camp());
  // An empty result is stored too, so a search that finds nobody clears the old target.
  SetTarget(found);
  return static_cast<bool>(found);
}

void EnemyChar::PlayFirstAction(bool wait) {
  // The exchange uses the flag up. A monster that was called into the fight skips the call this
  // time and goes on to its attack start; at a later opening it may call for help itself.
  if (!std::exchange(ReceivedHelp, false) && MonsterData->UseHelpCall) return CallForHelp(wait);
  if (!MonsterData->UseAttackStart) return;
  PlayFire(eAnimClipType::AttackStart, FireData::NONE(), eAim::Fixed, {0});
  if (const float length = GetClipLength(eAnimClipType::AttackStart); length > 0) PlayDelay(length, eAim::Follow);
}

void EnemyChar::CallForHelp(bool wait) {
  // The cry needs valid fire data, but the call below does not: kin in range are alerted even when
  // there is no sound to play.
  if (const auto cry = FireData::Create(DrawHelpCall(*MonsterData)); cry->Valid()) {
    PlayFire(eAnimClipType::Help, cry, eAim::Fixed, {0});
    // Without `wait`, or with a clip of no length, no pause is queued after the cry.
    if (const float length = GetClipLength(eAnimClipType::Help); wait && length > 0) PlayDelay(length, eAim::Follow);
  }
  const float range = Util::ConvertWP(float(MonsterData->HelpCallRange));
  for (const auto& kin : CharManager::Inst()->FindCamp(this, MonsterData->MonsterCamp, range)) kin->ReceiveHelp(Target);
}

bool EnemyChar::ConfirmHelp(eMonsterCamp camp) const {
  // Only an idle monster of the same camp without a valid target answers, so a call does not pull
  // others out of their own fights.
  return UseReceiveHelp() && !IsValidTarget() && CurState == eState::Idle && MonsterData &&
         MonsterData->MonsterCamp == camp;
}

void EnemyChar::ReceiveHelp(Ref<BaseObject> target) {
  if (IsValidTarget() || CurState != eState::Idle) return;
  StartBattle(target);
  ReceivedHelp = true;
}

// ---- Attacks ----

void EnemyChar::UpdateAtkAim(bool force) {
  // The facing is the target direction by default, the direction of movement while running, and
  // with `force` a fresh line to the target, or AtkDir if there is none.
  Vec3 facing = TargetDir;
  if (IsRun) {
    facing = ToVec3(MoveDir);
  } else if (force) {
    facing = Target ? Target->GetNode().Position() - GetNode().Position() : AtkDir;
  }
  // A facing straight up or down has no side, so the monster keeps the one it has.
  if (facing.x != 0) SetFlip(facing.x > 0);
  UpdateAim();
}

bool EnemyChar::Atk(bool force) {
  UpdateAtkAim(false);
  return BaseChar::Atk(force);
}

void EnemyChar::AtkFail() {
  BaseChar::AtkFail();
  ChatDialog::Play(this, ChatDialogData::CreateText(RANDOM_STRING_INFO::Get("RTXT_MOB_FIRE_FAIL")), {});
}

// A queued step fires at its own times, so the events of its clip may only make sounds.
void EnemyChar::OnEvent(Shared<TrackEntry> trackEntry, const std::string& eventName) {
  if (PlayFireDatas.empty() || eventName.find("snd:") != std::string::npos) BaseChar::OnEvent(trackEntry, eventName);
}

void EnemyChar::DashAtk(Vec3 targetPos) {
  if (IsLive() && !IsDash && !IsRun && !IsSturn()) StartRoutine(_DashAtk(targetPos));
}

Routine EnemyChar::_DashAtk(Vec3 targetPos) {
  ConfirmAtkDelay(true);
  IsDash = IsMoving = true;
  const Vec3 start = GetNode().Position();
  const Vec3 dir = Math::Normalize(targetPos - start);
  // A goal 4 units away gives a dash of 3.5. The length is negative when the goal is nearer than
  // half a unit, which is why the animation speed below is set only for a positive one.
  const float length = Math::Distance(start, targetPos) - kDashStandOff;
  const float duration = GetMobility() / 4;
  SetFlip(dir.x > 0);

  for (float elapsed = 0; elapsed < duration && IsLive(); elapsed += Clock::Delta()) {
    // Each position is worked out from the start point and not from the last frame, so uneven
    // frames add no error. The clamp keeps a curve that overshoots from carrying the monster past
    // the end.
    SetPos(start + dir * length * Math::Clamp01(GameData::Inst()->CurveDashAtk.Evaluate(elapsed / duration)));
    Play(GetClip_Run(), AnimTrackBase(), true, 0.1f);
    if (length > 0) SetSpeed(GetMobility() / length, AnimTrackBase());
    UpdateSorting();
    co_await NextFrame{};
  }
  // The loop may have changed the speed of the base track, so it is put back even if the monster
  // died on the way.
  SetSpeed(1, AnimTrackBase());
  if (IsLive()) {
    StopMove();
    Atk(true);
    SetAim(dir);
    co_await Seconds{kDashRecovery};
  }
  // The flag is held through the strike and the recovery, so DashAtk refuses another dash until
  // both are over.
  IsDash = false;
}

// ---- Movement ----

void EnemyChar::CloseIn(float targetLen, Vec3 targetDir, float range, float standOff) {
  // With a range of 12 and a stand-off of 2, a target 15 away gives a walk of 5, which ends about
  // 10 from it. In the far case a target 30 away gives a walk of 21, with a wider spread of angle.
  if (Util::Compare(TargetLen, range, 10.f)) {
    MoveTo(targetDir, -10, 10, targetLen - (range - standOff));
  } else {
    MoveTo(targetDir, -30, 30, targetLen - 9);
  }
}

void EnemyChar::MoveTo(Vec3 dir, float angleMin, float angleMax, float length, float delay) {
  if (MoveAble()) MoveTo(GetNode().Position() + Util::RandAngle(dir, angleMin, angleMax) * length, delay);
}

void EnemyChar::MoveTo(Vec3 pos, float delay, bool force) {
  if (!force && !MoveAble()) return;
  MoveDelay = delay;
  MoveAI(pos);
}

// A nest or a turret stays where the map put it, even beyond the edge.
void EnemyChar::AdjustPos() {
  if (GetMobility() != 0) BaseChar::AdjustPos();
}

void EnemyChar::UpdateMoveAniSpeed() {
  BaseChar::UpdateMoveAniSpeed();
  // This follows the base call so that the speed from the row has the last word; ResetMove puts it
  // back to 1.
  if (MonsterData) SetSpeed(MonsterData->MoveAniSpeed, AnimTrackBase());
}

void EnemyChar::ResetMove() {
  BaseChar::ResetMove();
  SetSpeed(1, AnimTrackBase());
}

void EnemyChar::StopMove() {
  BaseChar::StopMove();
  // The position is saved when the monster stops, not while it walks.
  if (UserData) UserData->SetPos(GetNode().Position());
}
