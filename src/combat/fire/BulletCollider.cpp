/*
 * Receives projectile contacts for one part of a character's body. WhenTouched sorts them into
 * explosions, blocked melee blows and plain hits; OnEnter checks whether a plain hit counts, works
 * out the damage and hands it on through EventDamage. Owner is the switch for all of this: without
 * one, contacts are ignored.
 */
#include "combat/fire/BulletCollider.h"

#include "combat/Shield.h"
#include "combat/fire/Projectile.h"
#include "data/weapons/WeaponInfo.h"
#include "engine/physics/TriggerWorld.h"
#include "foundation/Extension.Scene.h"
#include "foundation/ObjectPool.h"

REGISTER_COMPONENT(BulletCollider);

namespace {

float PartFactor(const BaseChar& target, const Projectile& p, eHitType part) {
  if (!p.WeaponData) return 1;
  // The bonus and the defence are added to the rate, not multiplied: a rate of 2, a bonus of 0.5
  // and a defence of 0.3 give 2.2.
  if (part == eHitType::Head) return p.WeaponData->HeadDmgRate + p.HeadShotDamage - target.GetHeadShotDefense();
  return part == eHitType::BodyT ? p.WeaponData->UpperBodyDmgRate : p.WeaponData->LowerBodyDmgRate;
}

int CalDamage(const BaseChar& target, Ref<Projectile> p, eHitType part) {
  const float dealt = float(p->GetDamage(target.GetNode().Position())) * PartFactor(target, *p, part);
  const float taken = dealt * target.CalAdjustDamage(p) * (1 - target.GetDefense()) * (1 + target.GetDamageReduction());
  // Rounded down, but a hit that counts costs at least 1, even when 0.4 is left.
  return std::max(Math::FloorToInt(taken), 1);
}

}  // namespace

Ref<BulletCollider> BulletCollider::Create(Ref<SceneNode> parent, Vec3 pos, Vec2 size) {
  const auto box = ObjectPool::SpawnInstantiate<BulletCollider>(pos, parent, false);
  if (box) Util::GetComponent(box, box->Col)->SetSize(ToVec3(size, 1));
  return box;
}

void BulletCollider::Init(DamageCallback eventDamage, eHitType hitType, Ref<BaseChar> owner) {
  // Cleared first, so that a second Init replaces the listener and damage is not reported twice.
  EventDamage.Clear();
  EventDamage.Add(std::move(eventDamage));
  HitType = hitType;
  Owner = owner;
}

void BulletCollider::Remove() {
  // It lasts to the end of the frame, by when its owner may be somebody else.
  Owner = nullptr;
  GetNode().Destroy();
}

void BulletCollider::WhenTouched(Ref<TriggerShape> other) {
  const Ref<Projectile> p = Projectile::Of(other);
  if (!p || !Owner || p->Camp == Owner->Camp()) return;
  if (p->IsExplosion()) {
    p->ExplodeOn(Owner);
  } else if (p->IsMelee() && !p->IsDamaged(Owner) && IsBehindShield(*p)) {
    // One that has already landed is not blocked when its victim spins round.
    Owner->OnBlock(p);
  } else {
    OnEnter(p);
  }
}

bool BulletCollider::IsBehindShield(const Projectile& p) const {
  // Blocking needs a shield, block points left and a shooter whose position can be asked.
  if (!Owner->Shield || Owner->GetBlockPoint() <= 0 || !p.Owner) return false;
  const Vec3 from = p.Owner->Center();
  const Vec3 reach = Owner->Center() - from;
  // The ray runs from the attacker's centre and ends at the owner's, so a shield on the far side
  // does not block.
  return std::ranges::any_of(TriggerWorld::RaycastAll(from, Math::Normalize(reach), Math::Length(reach)),
                             [&](const TriggerHit& hit) { return hit.Shape == Owner->Shield->Col; });
}

bool BulletCollider::OnEnter(Ref<Projectile> p) {
  // Repeats the checks of WhenTouched because OnEnter is public and can be called directly.
  // IsDamaged keeps a projectile that has already hurt this character from doing so again through
  // another hit box.
  if (!p || !Owner || p->Camp == Owner->Camp() || p->IsDamaged(Owner)) return false;
  if (p->SparesTheSquad && Owner->IsPC()) return false;
  if (!Extension::CompareTag(Owner, {"char", "main"}) || !Owner->IsLive() || Owner->IsInvincible()) return false;
  // Melee blows and explosions count as upper-body hits whichever box they touch, so they get no
  // head rate.
  const eHitType part = p->IsMelee() || p->IsExplosion() ? eHitType::BodyT : HitType;
  EventDamage(p, CalDamage(*Owner, p, part), part);
  return true;
}
