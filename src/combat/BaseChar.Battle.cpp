/*
 * Runs a character's fight as a queue of timed steps. UpdateState chooses between battle and idle;
 * in battle the front step of PlayFireDatas takes the update for itself, and the target data and
 * the overload of UpdateBattle that receives it are reached only once the queue is empty. The Play
 * functions merely append steps, so the order in which they are called is the order in which the
 * steps run. Leaving the battle empties the queue.
 */
#include "combat/BaseChar.h"

#include "combat/fire/FireData.h"
#include "data/weapons/BustTypeInfo.h"
#include "data/weapons/WeaponInfo.h"

namespace {

constexpr float kBusyThinkInterval = 1;

Shared<PlayFireData> QueueStep(BaseChar& owner, eAnimClipType clipType) {
  const auto step = MakeShared<PlayFireData>();
  step->Owner = &owner;
  step->ClipType = clipType;
  owner.PlayFireDatas.push_back(step);
  return step;
}

}  // namespace

void BaseChar::UpdateState() { CurState == eState::Battle ? UpdateBattle() : UpdateIdle(); }

void BaseChar::UpdateBattle() {
  if (!IsLive()) return;
  if (!IsTargetLive()) return EndBattle();
  // The step is updated before the stun is tested, so a step queued during a stun still advances.
  if (UpdatePlayFire() || IsSturn()) return;
  // A character that can move thinks on every update; one that cannot thinks again only when
  // AIUpdateTime is reached, one second after its last thought.
  if (!MoveAble() && Clock::Now() < AIUpdateTime) return;

  AIUpdateTime = Clock::Now() + kBusyThinkInterval;
  UpdateTargetInfo();
  UpdateBattle(TargetLen, TargetPos, TargetDir);
}

bool BaseChar::UpdatePlayFire() {
  if (PlayFireDatas.empty()) return false;
  // A death, a stun or the step's own callback may empty or refill the queue while the step runs.
  const Shared<PlayFireData> step = PlayFireDatas.front();
  // Erased by identity, not popped: if the update has cleared the queue and queued something new,
  // a pop would drop the new step.
  if (!step->Update()) std::erase(PlayFireDatas, step);
  // True even when the step has just finished, so the next thought waits for the following update.
  return true;
}

void BaseChar::UpdateTargetInfo() {
  // Without a target the last position, direction and distance stay as they were.
  if (!Target) return;
  TargetPos = Target->GetNode().Position();
  const Vec3 way = TargetPos - GetNode().Position();
  TargetDir = Math::Normalize(way);
  TargetLen = Math::Length(way);
}

void BaseChar::StartBattle(Ref<BaseObject> target) {
  SetTarget(target);
  SetState(eState::Battle);
}

void BaseChar::EndBattle() {
  SetState(eState::Idle);
  PlayFireDatas.clear();
}

Shared<PlayFireData> BaseChar::PlayFire(eAnimClipType clipType, float animTime, eClipSpeed useAnimSpeed,
                                        Shared<FireData> fireData, eAim updateAim, std::vector<float> eventTimes) {
  const auto step = QueueStep(*this, clipType);
  step->AnimTime = animTime;
  step->UseAnimSpeed = useAnimSpeed == eClipSpeed::Stretched;
  step->FireData = fireData;
  step->UpdateAim = updateAim == eAim::Follow;
  step->EventTimes = std::move(eventTimes);
  return step;
}

Shared<PlayFireData> BaseChar::PlayFire(eAnimClipType clipType, Shared<FireData> fireData, eAim updateAim,
                                        std::vector<float> eventTimes) {
  return PlayFire(clipType, GetClipLength(clipType), eClipSpeed::Natural, fireData, updateAim, std::move(eventTimes));
}

PlayFireSteps BaseChar::PlayFireCount(int count, eAnimClipType clipType, float animTime, eClipSpeed useAnimSpeed,
                                      Shared<FireData> fireData, eAim updateAim, const std::vector<float>& eventTimes) {
  PlayFireSteps steps;
  for (int i = 0; i < count; ++i) {
    // Each step gets its own copy of the event times but shares the one FireData. A count of zero
    // or less queues nothing and gives an empty list.
    steps.push_back(PlayFire(clipType, animTime, useAnimSpeed, fireData, updateAim, eventTimes));
  }
  return steps;
}

PlayFireSteps BaseChar::PlayFireCount(int count, eAnimClipType clipType, Shared<FireData> fireData, eAim updateAim,
                                      const std::vector<float>& eventTimes) {
  return PlayFireCount(count, clipType, GetClipLength(clipType), eClipSpeed::Natural, fireData, updateAim, eventTimes);
}

PlayFireSteps BaseChar::PlayFireAll(eAnimClipType clipType, Shared<FireData> fireData, float eventTime,
                                    bool checkLive) {
  if (!fireData || !fireData->Valid()) return {};
  const WeaponInfo& weapon = *fireData->Data;
  // One step per round in the magazine: a Magazine of 5 and a FireRate of 0.2 queue five steps
  // with an AnimTime of 0.2 each.
  PlayFireSteps steps = PlayFireCount(weapon.Magazine, clipType, weapon.FireRate, eClipSpeed::Stretched, fireData,
                                      eAim::Fixed, {eventTime});
  // The steps are already queued, but they are first updated by UpdatePlayFire, so the flag still
  // arrives in time.
  for (const auto& step : steps) step->CheckLive = checkLive;
  return steps;
}

Shared<PlayFireData> BaseChar::PlayDelay(float delay, eAim updateAim) {
  // A pause is a step with no clip and no fire data; it holds back whatever is queued after it.
  return PlayFire(eAnimClipType::None, delay, eClipSpeed::Natural, nullptr, updateAim);
}

Shared<PlayFireData> BaseChar::PlayReload(eAnimClipType clipType, float reloadTime, int emptyAmmo) {
  const auto step = QueueStep(*this, clipType);
  step->ReloadTime = reloadTime;
  step->EmptyAmmo = emptyAmmo;
  return step;
}

void BaseChar::PlayAutoFire() {
  if (!BustTypeData) return;
  const float fireRate = MainFireData->FireRate();
  // With a fire rate of 0.1, a FireCount of 3 and a DelayRate of 5, this queues three shots with
  // their event at 0.1, then a pause of 0.5.
  PlayFireCount(BustTypeData->FireCount, eAnimClipType::Shoot, MainFireData, eAim::Follow, {fireRate});
  PlayDelay(fireRate * BustTypeData->DelayRate, eAim::Follow);
}

float BaseChar::GetClipLength(eAnimClipType type) const { return GetClipLength(GetAnimClip(type)); }

bool BaseChar::AtkDie(float delay, bool force) {
  if (!Atk(force)) return false;
  // Goes straight to OnDie and not through PlayDie, so HP is not touched here and no death clip is
  // started.
  OnDie({}, eHitType::BodyT, delay);
  return true;
}
