/*
 * Turns hits into lost HP, reactions and death. A projectile's hit passes through the general
 * OnDamage, which takes the HP and then starts either the death or a flinch; only afterwards are
 * the debuff and the projectile's own Hit handled. Tick damage shares LoseHP and PlayDie but has
 * no attacker. PlayDie ends stuns, healing and reloading before it calls OnDie, which credits the
 * killer. The stun flags and the blinking of an invincible character are kept here too.
 */
#include "combat/BaseChar.h"

#include "combat/body/CharCommonData.h"
#include "combat/fire/Projectile.h"
#include "data/weapons/ProjectileInfo.h"
#include "data/weapons/WeaponInfo.h"
#include "engine/anim/SkeletonView.h"
#include "foundation/GameColor.h"
#include "player/BuffData.h"
#include "presentation/effects/EffectCtrl.h"

namespace {

constexpr float kFlashTime = 0.1f;
constexpr float kBlinkOff = 0.1f;
constexpr float kBlinkOn = 0.15f;
constexpr float kDotTextSize = 4;

// Where the damage rate against each kind of character is found.
struct KindRate {
  eMonsterSubType Kind;
  float WeaponInfo::* Column;
  eOptionType Option;
};
constexpr KindRate kKindRates[] = {
    {eMonsterSubType::Furry, &WeaponInfo::FurryDmgRate, eOptionType::FurryDmgRate},
    {eMonsterSubType::Human, &WeaponInfo::HumanDmgRate, eOptionType::HumanDmgRate},
    {eMonsterSubType::Wilder, &WeaponInfo::WilderDmgRate, eOptionType::WilderDmgRate},
    {eMonsterSubType::Vehicle, &WeaponInfo::VehicleDmgRate, eOptionType::VehicleDmgRate},
    {eMonsterSubType::Titan, &WeaponInfo::TitanDmgRate, eOptionType::TitanDmgRate},
};

void LoseHP(BaseChar& c, int damage) {
  // HP stops at zero: 30 HP and 50 damage leave 0, not -20.
  c.ChangeHP(std::max(0, c.HP - damage), true);
  c.SetColor(Rgba::Red, BaseChar::kFlashLayer, kFlashTime);
}

void SetSkeletonAlpha(BaseChar& c, float alpha) {
  if (c.Anim) c.Anim->Color.a = alpha;
}

}  // namespace

float BaseChar::CalAdjustDamage(Ref<Projectile> p) const {
  if (!CharCommonData || !p->WeaponData) return 1;
  for (const KindRate& rate : kKindRates) {
    // The weapon's column and the projectile's option are added, not multiplied: 1.2 and 0.3 give
    // a rate of 1.5. A kind that is not in the table gets 1.
    if (rate.Kind == CharCommonData->MonsterSubType)
      return *p->WeaponData.*rate.Column + p->GetValue<float>(rate.Option);
  }
  return 1;
}

void BaseChar::OnDamage(Ref<Projectile> p, int damage, eHitType hitType) {
  const Ref<BaseObject> attacker = p ? Ref<BaseObject>(p->Owner) : nullptr;
  // False means that the character was already dead, so the projectile's Hit is not called. A
  // killing hit returns true: Hit is called, but the debuff is skipped.
  if (!OnDamage(attacker, p, damage, hitType) || !p) return;
  if (IsLive() && p->ProjectileData->IsDeBuff) OnAddBuff(p->ProjectileData, p->DotDmg);
  p->Hit(Ref<BaseObject>(this));
}

bool BaseChar::OnDamage(Ref<BaseObject> attacker, Ref<Projectile> p, int damage, eHitType hitType) {
  if (!IsLive()) return false;
  LoseHP(*this, damage);
  if (attacker) attacker->OnHited(this);
  // Asked again because LoseHP may have killed; the check at the top keeps a dead character from
  // dying twice.
  if (!IsLive()) {
    PlayDie(attacker, hitType);
  } else if (!IsAtkAnim()) {
    PlayDmgAnim(hitType, AnimTrackPlay2());
  }

  // Melee, ground and explosion damage have no useful point of impact, so their effect appears at
  // the centre of the body.
  const bool hasImpactPoint = p && !p->IsMelee() && !p->IsGround() && !p->IsExplosion();
  EffectCtrl::Damage(this, hasImpactPoint ? p->GetNode().Position() : Center(), p ? p->Dir : Vec3(0, 1, 0), damage,
                     hitType);
  if (hitType == eHitType::Head) EffectCtrl::Headshot(this);
  return true;
}

void BaseChar::OnAddBuff(Shared<const ProjectileInfo> data, int dotDmg) {
  // The same ID is passed as buff and as type, so AddBuff searches by type. The result is null
  // when resistance has used up the duration.
  const auto buff = AddBuff(data->BuffID, data->BuffID, data->DeBuffDuration, data->DeBuff1Value, data->DeBuff2Value,
                            data->DeBuff3Value);
  if (buff) buff->SetDot(dotDmg);
}

void BaseChar::OnDotDamage(int damage) {
  if (!IsLive() || damage <= 0) return;
  LoseHP(*this, damage);
  // With no attacker given, OnDie finds no killer to credit.
  if (!IsLive()) PlayDie({}, eHitType::BodyT);
  EffectCtrl::MoveUp(this, LocalCenter, std::to_string(damage), kDotTextSize, GameColor::Dmg);
}

void BaseChar::PlayDmgAnim(eHitType hitType, int track) {
  using enum eAnimClipType;
  const eAnimClipType clip = hitType == eHitType::Head ? Dmg_01 : hitType == eHitType::BodyB ? Dmg_03 : Dmg_02;
  PlayOnce(HasAnimClip(clip) ? clip : Dmg_02, track, 0.3f, 0);
}

void BaseChar::PlayDie(Ref<BaseObject> attacker, eHitType hitType) {
  EndAllStuns();
  if (IsRecovery) EndRecovery();
  StopReload();  // or the body would go on loading, round by round
  const eAnimClipType clip = GetClip_Die();
  // Must come before Play, or it would stop the death clip as well.
  StopAll(0.1f);
  StopMove();
  Play(clip, AnimTrackBase(), false, 0.2f);
  OnDie(attacker, hitType, GetClipLength(clip));
}

void BaseChar::OnDie(Ref<BaseObject> attacker, eHitType, float) {
  const Ref<BaseChar> killer = attacker.As<BaseChar>();
  if (killer && (killer->GetNode().Tag == "char" || killer->GetNode().Tag == "main")) killer->OnKilled(this);
}

// Each stun cause has its own bits, and all bits of the flag asked for must be set. With bits 1
// and 2 set, removing 2 leaves 1 in force.
bool BaseChar::HasSturnFlag(eSturnFlag flag) const { return (int(CurSturnType) & int(flag)) == int(flag); }
void BaseChar::AddSturnFlag(eSturnFlag flag) { CurSturnType = eSturnFlag(int(CurSturnType) | int(flag)); }
void BaseChar::DelSturnFlag(eSturnFlag flag) { CurSturnType = eSturnFlag(int(CurSturnType) & ~int(flag)); }

void BaseChar::OnSturn(eSturnFlag flag) {
  StopMove();
  PlayFireDatas.clear();
  AddSturnFlag(flag);
}

void BaseChar::EndSturn() {
  Stop(AnimTrackPlay3(), 0.1f);
  // Removes only this cause; a stun from a broken shield stays until EndBreakShield.
  DelSturnFlag(eSturnFlag::StatusEffect);
  EndStunTime = 0;
}

void BaseChar::EndAllStuns() {
  if (HasSturnFlag(eSturnFlag::BrokenShield)) EndBreakShield();
  if (HasSturnFlag(eSturnFlag::StatusEffect)) EndSturn();
}

bool BaseChar::IsInvincible() const { return InvincibleTime > 0 && InvincibleTime >= Clock::Now(); }

void BaseChar::SetInvincible(float duration) {
  InvincibleTime = Clock::Now() + duration;
  // A second call during a blink only moves InvincibleTime, which the running loop reads on each
  // pass.
  if (!Blinking) Blinking = StartRoutine(Blink());
}

Routine BaseChar::Blink() {
  // The time is tested once per cycle of 0.25 seconds, so a started cycle is completed and the
  // loop ends with the body visible.
  while (InvincibleTime > Clock::Now()) {
    SetSkeletonAlpha(*this, 0);
    co_await Seconds{kBlinkOff};
    SetSkeletonAlpha(*this, 1);
    co_await Seconds{kBlinkOn};
  }
}

// A blink that is cut short must not leave the body unseen.
void BaseChar::EndBlink() {
  if (!Blinking) return;
  Blinking.Stop();
  SetSkeletonAlpha(*this, 1);
}
