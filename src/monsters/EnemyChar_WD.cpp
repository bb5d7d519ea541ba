/*
 * Adds a night form to the base monster. UpdateDayNight switches the head slots, the stats and the
 * tint when it is called, while the clip and bonus getters ask for the time of day on every call.
 * Each bonus is added to the base class's own value, so by day the base value comes through
 * unchanged. Detonate passes its monster to WilderRush::Launch, which ties the death to the end of
 * the movement.
 */
#include "monsters/EnemyChar_WD.h"

#include "combat/CharManager.h"
#include "combat/fire/FireData.h"
#include "data/common/CommonInfo.h"
#include "foundation/Util.Random.h"
#include "presentation/sound/SoundManager.h"
#include "world/GameUtil.World.h"

namespace {

constexpr float kRoarMix = 0.1f;

// The setting is read only at night; by day the bonus is 0.
float NightValue(const char* id) { return GameUtil::IsNight() ? COMMON_INFO::GetValue<float>(id) : 0; }

}  // namespace

void EnemyChar_WD::SetByData(Shared<const MonsterInfo> data, int level, Vec3 pos) {
  // The base class applies the data and level first, because the next step works on the monster
  // they set up.
  EnemyChar::SetByData(std::move(data), level, pos);
  UpdateDayNight();
}

void EnemyChar_WD::UpdateDayNight() {
  const bool night = GameUtil::IsNight();
  if (UseNightAnim()) {
    EnableSlot(eSlotType::Head_Day, !night);
    EnableSlot(eSlotType::Head_Night, night);
  }
  if (!night) return;
  // Maximum HP takes in the night's GetHPRatio only when the stats are applied, so nightfall has
  // to ask for it.
  UpdateStat(false, true);
  // With no CharManager the monster counts as out of reach and is tinted black.
  const bool inReach = CharManager::IsValid() && CharManager::Inst()->IsInTargetRange(this);
  SetBaseColor(inReach ? Rgba::White : Rgba::Black, true);
}

void EnemyChar_WD::PlayDayNight() {
  if (!GameUtil::IsNight() || !HasAnimClip(eAnimClipType::NightStart)) return;
  PlayOnce(eAnimClipType::NightStart, AnimTrackPlay3(), kRoarMix, 0);
  SoundManager::PlaySound(Util::RandParams("S_Roar_Wilder_1", "S_Roar_Wilder_2"), Center());
  PlayDelay(GetClipLength(eAnimClipType::NightStart), eAim::Fixed);
}

eAnimClipType EnemyChar_WD::GetClip_Idle() const {
  return UseNightAnim() && GameUtil::IsNight() ? eAnimClipType::Idle_Night : EnemyChar::GetClip_Idle();
}

eAnimClipType EnemyChar_WD::GetClip_Run() const {
  return UseNightAnim() && GameUtil::IsNight() ? eAnimClipType::Run_Night : EnemyChar::GetClip_Run();
}

float EnemyChar_WD::GetHPRatio() const { return EnemyChar::GetHPRatio() + NightValue(NIGHT_HP); }
float EnemyChar_WD::GetDamageBonus() const { return EnemyChar::GetDamageBonus() + NightValue(NIGHT_DMG); }
float EnemyChar_WD::GetMobilityRate() const { return EnemyChar::GetMobilityRate() + NightValue(NIGHT_SPEED); }

void EnemyChar_WD::Approach(float targetLen, Vec3 targetDir, float angle, float offset) {
  // With targetLen 5, offset -1 and angle 30 it walks 4 units, somewhere between -30 and 30
  // degrees off the target's direction.
  MoveTo(targetDir, -angle, angle, targetLen + offset);
}

void EnemyChar_WD::Taunt() {
  const auto clip = Util::Rand(60, 100) ? eAnimClipType::Provoke_02 : eAnimClipType::Provoke_01;
  PlayFire(clip, FireData::NONE(), eAim::Fixed, {0});
}

void EnemyChar_WD::Detonate(const KeyCurve& curve, Vec3 dir, Shared<FireData> weapon, float eventTime) {
  WilderRush::Launch(*this, curve, dir, std::move(weapon), eventTime);
}

void WilderRush::Launch(EnemyChar& self, const KeyCurve& curve, Vec3 dir, Shared<FireData> weapon, float eventTime) {
  // The callback runs later, when the monster may already be gone, so it holds a LifeRef and has
  // to lock it before use.
  const LifeRef<EnemyChar> life(&self);
  // Shot dead on the way, it has had its death: the end of the move must not give a second one.
  Callback<> end(Unowned, [life] {
    if (const Ref<EnemyChar> rusher = life.Lock(); rusher && rusher->IsLive()) {
      rusher->OnDie(nullptr, eHitType::BodyT, 0);
    }
  });
  self.PlayFire(eAnimClipType::Shoot, std::move(weapon), eAim::Fixed, {eventTime})
      ->SetPlayOnce(false)
      ->SetMove(curve, dir, std::move(end));
}
