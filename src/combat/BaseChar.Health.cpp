/*
 * Handles HP, healing over time, injury and revival. HP is written through ChangeHP, which does
 * not limit the value, so its callers must. Healing runs as a coroutine under one key, with
 * IsRecovery and RemainRecovery showing its state, and EndRecovery resets all three. PlayInjury
 * switches the hit boxes off and OnRevive switches them on again.
 */
#include "combat/BaseChar.h"

#include "combat/InjuryObj.h"
#include "combat/fire/BulletCollider.h"
#include "data/items/ItemInfo.h"
#include "engine/audio/SoundSource.h"
#include "foundation/Util.Random.h"
#include "presentation/effects/EffectCtrl.h"
#include "presentation/sound/SoundManager.h"

namespace {

constexpr std::string_view kHealKey = "PlayRecovery";

eInjuryType DrawSeverity() {
  using enum eInjuryType;
  return Util::RandRate(std::vector{Slightly, Seriously, Fatally}, std::vector{60, 30, 10});
}

void SetHitBoxesActive(BaseChar& c, bool active) {
  for (const auto& box : c.GetNode().GetAllBelow<BulletCollider>(Among::All)) box->GetNode().SetActive(active);
}

}  // namespace

void BaseChar::SetHP(int max, bool full, bool update) {
  // A higher maximum also raises HP by the difference: at 50 of 100, a new maximum of 120 gives
  // 70. A lower one takes nothing away except what exceeds it. MaxHP is stored even if the injury
  // check then returns.
  const int gain = std::max(0, max - std::exchange(MaxHP, max));
  if (IsInjury()) return;
  // A debuff that wears off a corpse must not bring it back to life.
  ChangeHP(full ? max : IsLive() ? std::min(HP + gain, max) : 0, update);
}

void BaseChar::AddHP(int add) { ChangeHP(Math::Clamp(HP + add, 0, MaxHP), true); }

void BaseChar::ChangeHP(int hp, bool update) {
  HP = hp;
  if (update) OnChangedHP();
}

void BaseChar::RecoveryHP(float hpRate) {
  // 0.3 is a hair more as a float, which must not round 30 up to 31.
  constexpr double kHairLess = 1 - 1e-6;
  // Rounds up, so 0.25 of 10 gives 3. The cap holds for rates above 1.
  ChangeHP(std::min(Math::CeilToInt(kHairLess * MaxHP * hpRate), MaxHP), true);
}

void BaseChar::OnHeal(Shared<const ItemInfo> data, int quality) {
  const int perTick = CalRecoveryHP(data, quality);
  if (perTick <= 0 || !IsLive()) return;
  const float ratio = GetRecoveryRatio(data);
  // The ratio is also the length of a tick, so a ratio of 0.5 halves the ticks and doubles the
  // speed of clip and sound.
  const float speed = ratio > 0 ? 1 / ratio : 1;
  if (HasAnimClip(data->UseAnimation)) {
    PlayOnce(data->UseAnimation, AnimTrackPlay2(), 0.1f, 0);
    SetSpeed(speed, AnimTrackPlay2());
  }
  if (const auto sound = SoundManager::PlaySound(data->UseSound, NodeRef())) sound->Pitch = speed;
  PlayRecovery(perTick, data->RecoveryTime, ratio);
}

int BaseChar::CalRecoveryHP(Shared<const ItemInfo> data, int quality) const {
  return ITEM_INFO::GetRecoveryHP(data, quality);
}

void BaseChar::PlayRecovery(int value, int loop, float ratio) {
  if (IsLive()) Play_Coroutine(kHealKey, Recover(value, loop, ratio));
}

Routine BaseChar::Recover(int value, int loop, float tick) {
  IsRecovery = true;
  RemainRecovery = loop * value;
  float due = Clock::Now();
  for (int i = 0; i < loop; ++i) {
    due += tick;
    // Waits for a fixed moment rather than a fixed time, so delays do not add up: with ticks of 1,
    // waking at 1.02 makes the next wait 0.98.
    co_await Seconds{due - Clock::Now()};
    AddHP(value);
    EffectCtrl::Heal(this, value);
    RemainRecovery -= value;
  }
  EndRecovery();
}

void BaseChar::EndRecovery() {
  RemainRecovery = 0;
  IsRecovery = false;
  // Comes last because Recover itself calls this at its end, and the state must be reset before
  // its coroutine is stopped.
  Stop_Coroutine(kHealKey);
}

void BaseChar::PlayInjury() {
  ResetCharColor();
  StopMove();
  EndRecovery();
  SetHitBoxesActive(*this, false);
  UpdateInjury(true);
  Play(eAnimClipType::Injury, AnimTrackBase(), true, 0.1f);
}

void BaseChar::UpdateInjury(bool active) {
  SetInjuryType(active ? DrawSeverity() : eInjuryType::None);
  // The old marker goes first, so a character has at most one.
  RemoveInjuryObj();
  if (active) Injury = InjuryObj::Create(this);
}

void BaseChar::RemoveInjuryObj() {
  if (const Ref<InjuryObj> marker = std::exchange(Injury, {})) marker->Remove();
}

void BaseChar::PlayDying() {
  SetInjuryType(eInjuryType::Dying);
  if (Injury) Injury->UpdateColor();
  Play(eAnimClipType::Dying, AnimTrackBase(), true, 0.5f);
}

bool BaseChar::OnRevive(float hpRate, float invincibleTime, float mixDuration) {
  // A removed character is refused before anything about it has changed.
  if (Removed) return false;
  SetHitBoxesActive(*this, true);
  UpdateInjury(false);
  RecoveryHP(hpRate);
  Play(eAnimClipType::Aim, AnimTrackAim(), true, mixDuration);  // The fall stopped every track.
  Play(GetClip_Idle(), AnimTrackBase(), true, mixDuration);
  if (IsNeedReload()) ReloadAI(false);
  ResetCharColor();
  SetInvincible(invincibleTime);
  return true;
}
