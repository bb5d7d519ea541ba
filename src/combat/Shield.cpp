/*
 * Keeps a trigger box on a character and passes hostile bullets that meet it from the front to
 * that character's OnBlock. Create and Set bind the owner and switch the box on, SetData sizes it
 * for the item, and each contact then runs through OnTrigger and IsBlock. OnBroken switches the
 * box off, and Set switches it on again.
 */
#include "combat/Shield.h"

#include "combat/fire/Projectile.h"
#include "data/items/ItemInfo.h"
#include "data/weapons/ShieldInfo.h"
#include "engine/physics/TriggerShape.h"
#include "foundation/ObjectPool.h"

REGISTER_COMPONENT(Shield);

void Shield::Describe(Schema<Shield>& schema) { FIELDS(Col); }

Ref<Shield> Shield::Create(Ref<BaseChar> owner, Ref<SceneNode> node) {
  const auto shield = ObjectPool::Spawn<Shield>(node);
  if (shield) shield->Set(owner);
  return shield;
}

void Shield::Set(Ref<BaseChar> owner) {
  Owner = owner;
  Col->SetComponentEnabled(true);
}

bool Shield::SetData(Shared<const ItemInfo> itemData) {
  if (itemData == ItemData) return false;
  ItemData = itemData;
  UpdateSize();
  return true;
}

void Shield::UpdateSize() {
  const auto box = ItemData ? SHIELD_INFO::Get(ItemData->ItemID) : nullptr;
  // An item without a row keeps the box as it was.
  if (!box) return;
  Col->SetSize(ToVec3(box->Size));
  Col->SetCenter({-box->Center.x, box->Center.y, 0});
}

void Shield::WhenTouched(Ref<TriggerShape> other) { OnTrigger(Projectile::Of(other)); }

void Shield::OnTrigger(Ref<Projectile> p) {
  if (!p || !Owner || p->Camp == Owner->Camp() || p->IsExplosion() || p->IsMelee()) return;
  if (IsBlock(p->Dir)) Owner->OnBlock(p);
}

bool Shield::IsBlock(Vec2 bulletDir) {
  if (!Owner || !Owner->IsValid() || !Owner->IsLive()) return false;
  // A negative dot product means that the bullet flies against the aim: aim (1, 0) and bullet (-1,
  // 0) give -1. The owner's block roll comes last, so it is made only for frontal bullets.
  return glm::dot(bulletDir, Vec2(Owner->GetAtkDir())) < 0 && Owner->IsBlock();
}

void Shield::OnBroken() { Col->SetComponentEnabled(false); }

void Shield::Remove() {
  Owner = nullptr;
  // With the row cleared, the next SetData counts as a change even for the same item.
  ItemData = nullptr;
  ObjectPool::Despawn(this);
}
