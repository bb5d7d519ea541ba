#pragma once

#include "combat/fire/ShotTags.h"
#include "engine/Core.h"

class BaseChar;
class BoxTrigger;
class Projectile;
struct ItemInfo;

// The box in front of a character who holds a shield. It stops hostile bullets that come from the front.
class Shield : public Component {
 public:
  static void Describe(Schema<Shield>& schema);
  // From the pool; empty when that has none.
  static Ref<Shield> Create(Ref<BaseChar> owner, Ref<SceneNode> node);

  void Set(Ref<BaseChar> owner);
  // False when that row was set already.
  bool SetData(Shared<const ItemInfo> itemData);
  void UpdateSize();
  void OnTrigger(Ref<Projectile> p);
  // Whether the bullet comes against the way the owner faces, and the owner's block chance holds.
  bool IsBlock(Vec2 bulletDir);
  void OnBroken();
  void Remove();

  static constexpr auto ContactTags = kShotTags;
  void WhenTouched(Ref<TriggerShape> other) override;

  Ref<BoxTrigger> Col;
  Ref<BaseChar> Owner;
  Shared<const ItemInfo> ItemData;
};
