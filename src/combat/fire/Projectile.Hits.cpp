// What a projectile does to whatever it touches, and the sights and sounds of that.

#include "combat/fire/Projectile.h"

#include "combat/CharManager.h"
#include "combat/ObjectManager.h"
#include "combat/fire/BulletCollider.h"
#include "combat/fire/ObjectCollider.h"
#include "data/common/CommonInfo.h"
#include "data/items/ItemInfo.h"
#include "data/weapons/ProjectileInfo.h"
#include "engine/physics/TriggerShape.h"
#include "foundation/Util.Random.h"
#include "player/USER.h"
#include "presentation/Sorting.h"
#include "presentation/effects/PlayEffect.h"
#include "presentation/sound/SoundManager.h"
#include "world/CameraEffector.h"

namespace {

constexpr float kRehitTime = 1;      // Before a lingering projectile hurts the same character again.
constexpr int kHitEffectLead = 100;  // How far in front of the struck character a hit is drawn.

Ref<PlayEffect> Show(const std::string& effect, Vec3 pos, float scale, int order) {
  const Ref<PlayEffect> shown = PlayEffect::Create(effect, ObjectManager::Node());
  return shown ? shown->SetPos(pos)->SetScale(scale)->SetSortingOrder(order) : nullptr;
}

void ShowAlong(Vec3 dir, const std::string& effect, Vec3 pos, float scale, int order) {
  if (const Ref<PlayEffect> shown = Show(effect, pos, scale, order)) shown->SetDir(dir, false);
}

void PlayAnyVariant(const std::string& sound, Vec3 pos) {
  if (!sound.empty()) SoundManager::PlaySound(Util::Rand(SoundManager::GetSimilars(sound)), pos);
}

}  // namespace

// An explosion has two steps, not a slope. With Damage 100, ExploDmgMax 1 and ExploDmgMin 0.5, a
// target within ExploRangeMin takes 100 and one farther out takes 50. There is no outer limit
// here, as DamageAround has already chosen who is in range.
int Projectile::GetDamage(Vec3 targetPos) const {
  if (!IsExplosion()) return Damage;
  const bool isNear = Math::Distance(GetNode().Position(), targetPos) <= Util::ConvertWP(float(Row().ExploRangeMin));
  return Math::RoundToInt(float(Damage) * (isNear ? Row().ExploDmgMax : Row().ExploDmgMin));
}

void Projectile::Hit(Ref<BaseObject> target) {
  if (!IsValid()) return;
  Knockback(target);
  const int order = GameUtil::CalSortingOrder(target->GetNode().Position()) + kHitEffectLead;
  OnHitEffect(target, order, !target->IsLive(), target->UseBlood());
  // With PiercingRemain at 2, the first two hits bring it to 0 and the third removes the
  // projectile. An explosion stays, because one blast may hurt several characters; ExplodeOn or
  // EndMove removes it afterwards.
  if (PiercingRemain <= 0 && !IsExplosion()) return Remove();
  if (PiercingRemain > 0) --PiercingRemain;
  AddDamaged(target);
}

void Projectile::Hit(Ref<ObjectCollider> collider) {
  if (IsExplosion()) return EndMove();
  // One step in front of the object that was struck. With no target, the effect shows where the
  // projectile is.
  OnHitEffect({}, collider->SortingOrder + 1, false, false);
  Remove();
}

void Projectile::ExplodeOn(Ref<BaseChar> touched) {
  // DamageAround does the damage as well as reporting it. If it hurts nobody, the flight goes on
  // with no effect and no children let go.
  if (!DamageAround(touched)) return;
  PlayExplosionEff();
  FireChildren(ExAddFireData);
  // This asks for the row's piercing, not what remains of it, so a piercing explosive stays and
  // can go off again.
  if (Piercing() == 0) Remove();
}

bool Projectile::DamageAround(Ref<BaseChar> touched) {
  auto caught = CharManager::Inst()->Find<BaseChar>(GetNode().Position(), ExploRange());
  // The search goes by position and range and may leave out the very character that was touched.
  // It is added only if missing, so that one blast does not try it twice.
  if (touched && std::ranges::find(caught, touched) == caught.end()) caught.push_back(touched);
  bool hurtAnyone = false;
  int kills = 0;
  for (const Ref<BaseChar>& c : caught) {
    const Ref<BulletCollider> chest = c ? c->Comp_BulletCollider_BodyT : nullptr;
    // OnEnter decides whether the hit counts. A character without a chest collider is passed over.
    if (!chest || !chest->OnEnter(this)) continue;
    hurtAnyone = true;
    // Checked again after the hit: a reference that has emptied by now counts as a kill too.
    if (!c || !c->IsLive()) ++kills;
  }
  if (kills > 0 && Owner) Owner->OnAttackExplosion(this, kills);
  return hurtAnyone;
}

void Projectile::Knockback(Ref<BaseObject> target) {
  const Ref<BaseChar> c = target.As<BaseChar>();
  if (!c || !c->IsValid()) return;
  // Resistance cuts both the power and the time. At 0.25, a row with power 4 and time 0.2 pushes
  // with 3 for 0.15 seconds, and a stopping power of 0.5 stretches that to 0.225. At a resistance
  // of 1 there is no push.
  const float yield = 1 - c->GetResistKnockBack();
  const float power = yield * Row().KnockBack_Power;
  if (power <= 0) return;
  // The round that counts is this one, not the one that the owner has loaded since.
  float stopping = GetValue<float>(eOptionType::StoppingPower, {eIgnoreValue::Bullet});
  if (BulletData) stopping += ITEM_INFO::GetValue<float>(BulletData, eOptionType::StoppingPower, 0);
  c->Knockback(Math::Normalize(GetKnockbackDir(target)), power, yield * Row().KnockBack_Time * (1 + stopping));
}

Vec3 Projectile::GetKnockbackDir(Ref<BaseObject> target) const {
  const Vec3 outward = target->GetNode().Position() - GetNode().Position();
  // A blast pushes away from its centre. A target exactly at the centre has no such direction, so
  // it is pushed along the flight like any other.
  return IsExplosion() && outward != Vec3() ? outward : Dir;
}

bool Projectile::IsDamaged(Ref<BaseObject> obj) const {
  return std::ranges::any_of(DamagedOjbs, [&](const auto& damaged) { return damaged == obj; });
}

void Projectile::AddDamaged(Ref<BaseObject> obj) {
  // Keeps one entry, and so one timer, for each target.
  if (IsDamaged(obj)) return;
  DamagedOjbs.push_back(obj);
  if (Piercing() > 0) StartRoutine(_ForgetDamaged(obj));
}

Routine Projectile::_ForgetDamaged(LifeRef<BaseObject> obj) {
  co_await Seconds{kRehitTime};
  std::erase(DamagedOjbs, obj);
  // A row without collision has its trigger switched off, and the toggle below would otherwise
  // turn it on.
  if (!ResourceCol || !ResourceCol->IsComponentEnabled()) co_return;
  // Whoever still stands in it is touched anew.
  ResourceCol->SetComponentEnabled(false);
  ResourceCol->SetComponentEnabled(true);
  ResourceCol->StartSweep();
}

void Projectile::OnHitEffect(Ref<BaseObject> target, int order, bool isDie, bool useBlood) {
  const ProjectileInfo& row = Row();
  PlayAnyVariant(row.HitSound, GetNode().Position());
  // The node of a swing or a blast can be well away from the one it struck, so the effect goes on
  // the target; other shots show it where they are.
  const Vec3 pos = target && (IsMelee() || IsExplosion()) ? target->Center() : GetNode().Position();
  const float killScale = isDie ? COMMON_INFO::GetValue<float>("LAST_HITFX_SCALE") : 1;
  ShowAlong(Dir, row.HitFX, pos, row.HitFXScale * killScale, order);
  if (useBlood && !USER::IsLowSpec()) ShowAlong(Dir, row.BloodHitFx, pos, row.BloodHitFxScale, order);
}

void Projectile::PlayExplosionEff() {
  const Vec3 pos = GetNode().Position();
  // Sorted by the ground below, so a blast in the air is drawn as if it stood on that spot.
  Show(Row().ExplosionFX, pos, Row().ExplosionFXScale, GameUtil::CalSortingOrder(GroundPos()));
  SoundManager::PlaySound(Row().ExplosionSound, pos);
  const float power = PROJECTILE_INFO::GetExCamPower(ProjectileData, Math::Distance(pos, CharManager::LeaderPos()));
  if (power > 0) CameraEffector::Play(eCameraEffectType::Shake, power, Row().ExCamDuration);
}

void Projectile::OnEndEffect(int order) {
  // On low spec the end sound is dropped along with the effect.
  if (USER::IsLowSpec()) return;
  PlayAnyVariant(Row().EndSound, GetNode().Position());
  ShowAlong(Dir, Row().EndFX, GetNode().Position(), Row().EndFXScale, order);
}
