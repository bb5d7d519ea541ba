/*
 * Supplies the small world that the bare-character tests run in: table rows with round numbers, a
 * pooled template and helpers for spawning, passing time and shooting. SetUp loads the rows and
 * registers the template, after which Spawn can draw dummies from the pool and give them their
 * data. Pass is the one place that moves both clocks, and Shoot builds on it.
 */
#include "Dummy.h"

#include "combat/body/CharCommonData.h"
#include "combat/body/CharPathfinder.h"
#include "data/items/ItemData.h"
#include "engine/render/Camera.h"
#include "engine/render/SortingGroup.h"
#include "foundation/ObjectPool.h"
#include "presentation/Sorting.h"
#include "support/TableRows.h"
#include "world/GameTimeManager.h"
#include "world/Pool_World.h"

namespace {

// Tests depend on these numbers, so a change here moves their expected values. The gun's 40 and
// the body's 10 make 50 a shot. A row with "like" starts from the named row, and "defaults" holds
// until the next such entry. The five rows that share the id Five make one trigger pull send out
// five projectiles.
constexpr const char* kRows = R"(
ItemInfo:
  - defaults: {ItemType: Weapon, Resource: Rifle}
  - {ItemID: Gun}
  - {ItemID: Bolt}
  - {ItemID: Fan}
  - {ItemID: Torch}
  - defaults: {}
  - {ItemID: Plate, ItemType: Shield, Resource: Shield, ShieldQ0BlockRate: 1, Option1Type: [BlockPointMax, 100],
     Option2Type: [BlockPointRecovery, 8], Option3Type: [BlockPointDP, 20%]}
  - {ItemID: Vest, ItemType: Armor, Option1Type: [Defense, 25%], Option2Type: [Health, 20]}
  - {ItemID: Drum, ItemType: TuningParts, ItemSubType: Mag, TuningPartsGrade: 2}
  - {ItemID: Kit, ItemType: Recovery, RecoveryHP: 10, RecoveryTime: 5}
  - {ItemID: Dud, ItemType: Recovery, RecoveryHP: 10, RecoveryTime: 0}
ShieldInfo:
  - {ItemID: Plate, Size: [0.2, 0.9], Center: [0.05, 0]}
WeaponInfo:
  - {WeaponID: Gun, WeaponType: AR, WeaponHandType: Gun_2H, FireID: One, DamageQ0: 40, FireRate: 0.2, Range: 600,
     ReloadTime: 2, ReloadAni: Reload_01, Magazine: 30, MagazineT3: 39, IsChamber: true, Mobility: -10%,
     FireMoveSpeed: -25%, HeadDmgRate: 1, UpperBodyDmgRate: 1, LowerBodyDmgRate: 1, HumanDmgRate: 1,
     VehicleDmgRate: 0.5, ShieldDmgRate: 1}
  - {WeaponID: Bolt, like: Gun, ReloadAni: Reload_03, Magazine: 5}
  - {WeaponID: Fan, like: Gun, WeaponType: SG, FireID: Five, AimPenaltyMin: 2, AimPenaltyMax: 12, AimPenaltyFire: 4,
     AimPenaltyMove: 3, AimPenaltyDecrease: 6}
  - {WeaponID: Torch, like: Gun, FireID: Flame}
FireInfo:
  - defaults: {Num: 1, FireBone: BoneGun1, ProjectileID: Slug}
  - {FireID: One}
  - {FireID: Flame, ProjectileID: Ember}
  - {FireID: Five}
  - {FireID: Five}
  - {FireID: Five}
  - {FireID: Five}
  - {FireID: Five}
ProjectileInfo:
  - {ProjectileID: Slug, Resource: ShotRound, ProjectileDmgRate: 1, Scale: 1,
     IsCollision: true, IsDistanceType: true, Speed: 20, Distance: 700}
  - {ProjectileID: Ember, like: Slug, IsDeBuff: true, BuffID: Burn, DotDmg: 10%, DeBuffDuration: 2.5}
FireTypeInfo:
  - {FireTypeID: Burst, BustTypeID: Three, Option1Type: Defense, Option1Value: 5%}
BustTypeInfo:
  - {BustTypeID: Three, FireCount: 3, DelayRate: 2}
BuffInfo:
  - {BuffID: Tough, Option1Type: Health, Option2Type: Defense, Option3Type: Defense}
  - {BuffID: Burn, BuffColor: "#FF8000"}
  - {BuffID: Stun, IsStun: true}
  - {BuffID: AS10002}
)";

}  // namespace

void Dummy::OnUpdate() {
  BaseChar::OnUpdate();
  // Checked after the base update, so a character that died in it no longer goes through its state
  // step.
  if (IsLive()) UpdateState();
}

Shared<ItemData> Dummy::Give(const std::string& itemID) {
  const auto item = MakeShared<ItemData>(itemID);
  // Keys count up per dummy and are not reset, so items given to the same dummy stay distinct,
  // even over several lives.
  item->SetKey(NextKey++);
  // Tuning parts go through their own call; everything else is equipped directly.
  item->Type() == eItemType::TuningParts ? EquipPart(item, 0) : EquipItem(item, 0);
  return item;
}

void DummyTest::SetUp() {
  EngineTest::SetUp();
  SortingLayerUtil::Init();
  // The rows have to be in place before anything is spawned, since items and shots are looked up
  // in them by id.
  UseRows(kRows);
  SceneNode::Create("Camera")->Add<Camera>();
  BaseChar::SetMoveRect(Rect2::Around({}, {100, 100}));
  Pool_World::Create();

  const auto entry = MakeShared<ObjectPoolData>();
  entry->Template = SceneNode::Create("Dummy");
  // Keeps the template itself from acting as a character in the scene.
  entry->Template->SetActive(false);
  entry->Template->Tag = "char";
  entry->Template->Add<SortingGroup>();
  entry->Template->Add<CharPathfinder>();
  entry->Template->Add<Dummy>();
  ObjectPool::Inst->AddPooledObjectData(entry);
  Pass(0.1);
}

Ref<Dummy> DummyTest::Spawn(Vec2 pos, eMonsterCamp side) {
  // A dummy from the pool may have lived before. Nothing here clears its Bonus, FireType or Kills,
  // so a test that reuses one must set them itself.
  const auto c = ObjectPool::Spawn<Dummy>(ToVec3(pos), {}, true);
  c->Side = side;
  // Fresh data for each spawn lets a test change the kind of one dummy without touching the
  // others.
  c->CharCommonData = MakeShared<CharCommonData>();
  CharCommonData& data = *c->CharCommonData;
  data.SlotID = data.SkeletonID = "Humanoid";
  data.Skin = "Soldier";
  data.MonsterSubType = eMonsterSubType::Human;
  data.AnimCategories = {eAnimCategory::Player};
  data.Radius = 0.5f;
  data.Height = 1.25f;
  data.Damage = 10;
  data.Health = 100;
  data.Mobility = 4;
  // Comes last because it takes over the data filled in above.
  c->SetByData();
  return c;
}

void DummyTest::Pass(double seconds) {
  // Rounds to whole frames, so a quotient just under a whole number does not lose one. The world
  // clock moves before each step, and the step sees the new time.
  for (int frames = Math::RoundToInt(seconds / FrameTime); frames > 0; --frames) {
    *GameTimeManager::time += static_cast<float>(FrameTime);
    Step();
  }
}

void DummyTest::Shoot(Ref<Dummy> shooter, Ref<Dummy> target) {
  shooter->SetTarget(target);
  // Gives the aim time to swing round; firing at once would send the round along the old
  // direction.
  Pass(0.2);
  shooter->Atk(true);
  // At 20 units a second a slug covers 6 units in this time, twice the usual distance of three.
  Pass(0.3);
}
