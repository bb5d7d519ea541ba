/*
 * Fires real table rows in a full arena and checks what they hit, how hard, and what they leave
 * behind. Launch sends a single row from the leader without spread, Settle steps until no bullet
 * is in flight, and Lost reads the damage from the target's HP. Other tests go through the
 * leader's own trigger, the object manager's timed steps or a tactical strike. Swings, blasts and
 * puddles also count as bullets in flight, so Settle covers them too.
 */
#include "combat/GameUtil.Feedback.h"
#include "combat/ObjectManager.h"
#include "combat/TargetManager.h"
#include "combat/fire/Bullet.h"
#include "combat/fire/GameUtil.Fire.h"
#include "combat/fire/ObjectCollider.h"
#include "combat/markers/TargetRange.h"
#include "data/items/ItemData.h"
#include "data/monsters/MonsterInfo.h"
#include "data/squad/TacticalInfo.h"
#include "data/weapons/FireInfo.h"
#include "data/weapons/WeaponInfo.h"
#include "player/UserNPC.h"
#include "presentation/effects/PlayEffect.h"
#include "support/Arena.h"
#include "world/DropItemBox.h"
#include "world/GameTimeManager.h"

namespace {

// Heights above a humanoid's feet.
constexpr float kHead = 1.1f, kChest = 0.66f, kLegs = 0.2f;

class Shots : public Arena {
 protected:
  void SetUp() override {
    Arena::SetUp();
    Begin();
  }

  // The first row of a fire id, from the leader with no spread: 100 damage with the assault rifle's rates.
  static void Launch(const std::string& fireID, Vec2 pos, Vec2 dir = {1, 0}, Ref<BaseObject> target = {}) {
    // Works on a copy, because setting the spread to zero on the shared row would change it for
    // everyone else.
    const auto row = MakeShared<FireInfo>(*FIRE_INFO::Get(fireID).front());
    row->AngleRand = 0;
    GameUtil::Fire(FireParams::Create({.Owner = Leader(),
                                       .Pos = ToVec3(pos),
                                       .Dir = ToVec3(dir),
                                       .Damage = 100,
                                       .WeaponData = WEAPON_INFO::Get("10005"),
                                       .FireData = row,
                                       .Target = target}));
  }

  static std::vector<Ref<Bullet>> InFlight() { return ObjectManager::Node()->GetAllBelow<Bullet>(); }
  static int Lost(Ref<BaseChar> c) { return c->MaxHP - c->HP; }
  void Settle() {
    // A failed assertion leaves only this helper, not the test that called it.
    ASSERT_TRUE(StepUntil([] { return InFlight().empty(); }));
  }

  static Ref<EnemyChar> SpawnArmed(Vec2 pos, const std::string& weapon, const std::string& shield, eMonsterCamp camp) {
    // Copied so that the changes stay with this fighter. With 1000 health and block points one
    // blow can neither kill nor break a shield, and full knock-back resistance keeps the fighter
    // in place.
    const auto row = MakeShared<MonsterInfo>(*MONSTER_INFO::Get("Raider"));
    row->WeaponIDList = weapon;
    row->ShieldIDList = shield;
    row->MonsterCamp = camp;
    row->Health = row->BlockPointMax = 1000;
    row->Damage = 50;
    row->ResistKnockBack = 1;
    const Ref<EnemyChar> fighter = CharManager::CreateEnemy("Dummy", pos);
    fighter->SetByData(row, 1, ToVec3(pos));
    return fighter;
  }
};

TEST_F(Shots, HeldFireKillsAndLeavesNothingBehind) {
  // Held by life, since the body is taken away after death and the reference must then read as
  // empty.
  const LifeRef<EnemyChar> dummy = SpawnDummy({3, 0}, 200);
  const int loaded = Leader()->CurAmmo();
  HoldFire();
  ASSERT_TRUE(StepUntil([&] { return !InFlight().empty(); }));
  // Checked at the first bullet, so exactly one round may have gone.
  EXPECT_EQ(Leader()->CurAmmo(), loaded - 1);
  EXPECT_TRUE(ObjectManager::Node()->FindDescendant("MUZZLE"));
  ASSERT_TRUE(StepUntil([&] { return !dummy->IsLive(); }));
  EXPECT_GE(dummy->DamagedByPC, 200);
  EXPECT_TRUE(ObjectManager::Node()->FindDescendant("HIT_BULLET"));
  HoldFire(false);

  Wait(5);
  EXPECT_FALSE(dummy);
  EXPECT_TRUE(InFlight().empty());
  EXPECT_TRUE(ObjectManager::Node()->GetAllBelow<PlayEffect>().empty());
}

TEST_F(Shots, DamageGoesByThePartThatIsHit) {
  const float headBonus = Leader()->GetHeadShotDamage();
  // The head takes 1.5 plus the leader's own bonus, floored, the chest the plain 100 and the legs
  // 85%.
  const std::pair<float, int> cases[] = {
      {kHead, Math::FloorToInt(100 * (1.5f + headBonus))}, {kChest, 100}, {kLegs, 85}};
  float y = 3;
  for (const auto& [height, damage] : cases) {
    // Dummies stand three units apart in height, so a level shot at one passes clear of the
    // others.
    const auto dummy = SpawnDummy({3, y += 3});
    Step(2);
    Launch("Rifle", {0, y + height});
    Settle();
    EXPECT_EQ(Lost(dummy), damage) << height;
  }
}

TEST_F(Shots, APiercingRoundSparesItsOwnSideAndStopsInTheThirdBody) {
  std::vector<Ref<EnemyChar>> file;
  for (const float x : {1.5f, 2.5f, 3.5f, 4.5f}) file.push_back(SpawnDummy({x, 0}));
  Step(2);
  // Starts behind the leader, so the round has to cross its own side first without harm or loss.
  Launch("Sniper", {-1, kChest});
  Settle();
  EXPECT_EQ(Lost(Leader()), 0);
  for (int i = 0; i < 4; ++i) EXPECT_EQ(Lost(file[i]), i < 3 ? 100 : 0) << i;
}

TEST_F(Shots, AWallStopsEvenAPiercingRoundButNotASwing) {
  const auto dummy = SpawnDummy({7, 0});
  ObjectCollider::Create(SceneNode::Create("Wall"), {6.5f, 0.5f}, {0.05f, 2});
  Step(2);
  Launch("Sniper", {1, kChest});
  Settle();
  EXPECT_EQ(Lost(dummy), 0);
  // A swing stands at the weapon's range, which for the rifle is 6.5 units; at head height it still counts as the
  // chest.
  Launch("Knife", {0.3f, kHead});
  Settle();
  EXPECT_EQ(Lost(dummy), 100);
}

TEST_F(Shots, AnExplosionHurtsEachHostileOnceAndLessAtItsEdge) {
  // One at the centre of the blast, one near its edge for half damage, and one out of reach.
  const auto near = SpawnDummy({2, 0}), far = SpawnDummy({2, -1.4f}), clear = SpawnDummy({6, 0});
  Step(2);
  Launch("Rocket", {0.5f, kLegs});
  Settle();
  EXPECT_EQ(Lost(near), 100);
  EXPECT_EQ(Lost(far), 50);
  EXPECT_EQ(Lost(clear), 0);
  EXPECT_EQ(Lost(Leader()), 0);
}

TEST_F(Shots, AThrowArcsUpEitherWayAndLandsAtItsRange) {
  for (const float side : {1.f, -1.f}) {
    const auto dummy = SpawnDummy({4.5f * side, 5});
    Launch("Grenade", {0, 5}, {side, 0});
    Wait(0.3);
    // Well above the launch height of 5 after 0.3 seconds, whichever way it was thrown.
    EXPECT_GT(PosOf(InFlight().at(0)).y, 5.5f);
    Settle();
    EXPECT_EQ(Lost(dummy), 100);
  }
}

TEST_F(Shots, AGuidedRocketTurnsOnToItsTargetButPicksOneOnlyAmongSeveral) {
  const auto first = SpawnDummy({4, 8});
  Launch("Seeker", {0, 5});
  Settle();
  // With a single hostile around no target is picked, and the rocket flies level, passing below
  // the dummy at height 8.
  EXPECT_EQ(Lost(first), 0);

  // Far off on the other side: it only makes up the number, so that the rocket now chooses the
  // nearer one.
  const auto second = SpawnDummy({-12, -8});
  Launch("Seeker", {0, 5});
  Settle();
  EXPECT_GT(Lost(first), 0);
  EXPECT_EQ(Lost(second), 0);
}

TEST_F(Shots, SpitLeavesAPuddleThatBitesOnceASecond) {
  const auto dummy = SpawnDummy({4.5f, 5});
  Launch("Spit", {0, 5});
  ASSERT_TRUE(StepUntil([&] { return Lost(dummy) > 100; }));
  // The direct hit takes 100, and whatever goes beyond it is the puddle's first bite. The next one
  // may come only after a full second: none by 0.9, but one by 1.2.
  const int firstBite = Lost(dummy) - 100;
  Wait(0.9);
  EXPECT_EQ(Lost(dummy), 100 + firstBite);
  EXPECT_TRUE(dummy->GetBuff("Spores", ""));
  Wait(0.3);
  EXPECT_GT(Lost(dummy), 100 + firstBite);
  Settle();
}

TEST_F(Shots, ALoopingParentShedsChildrenUntilItEnds) {
  Launch("Cluster", {0, 5});
  Wait(0.45);
  // The parent and two children. The newest one carries a quarter of the parent's 100 damage.
  ASSERT_EQ(InFlight().size(), 3u);
  EXPECT_EQ(InFlight().back()->Damage, 25);
  Wait(0.85);
  EXPECT_GE(InFlight().size(), 3u);
  Settle();
}

TEST_F(Shots, OnlyTheVictimsOwnShieldBlocksASwing) {
  struct Case {
    const char* AttackersShield;
    const char* VictimsShield;
    bool VictimFacesAway, IsBlocked;
  };
  float y = 3;
  // The third case gives the shield to the attacker, whose own shield must not catch the swing he
  // makes.
  for (const Case& c : {Case{"", "20001", false, true}, {"", "20001", true, false}, {"20001", "", false, false}}) {
    const auto attacker = SpawnArmed({0, y += 3}, "17001", c.AttackersShield, eMonsterCamp::Wilder);
    const auto victim = SpawnArmed({0.9f, y}, "17001", c.VictimsShield, eMonsterCamp::Scavenger);
    // Flipped means facing right, away from the attacker on the left. The aim is turned to match.
    victim->SetFlip(c.VictimFacesAway);
    victim->SetAim({c.VictimFacesAway ? 1 : -1, 0, 0});
    Wait(0.3);
    attacker->SetAtkDir({1, 0, 0});
    ObjectManager::Inst()->Fire(attacker, FireData::Create("Claw"), 50);
    Settle();
    EXPECT_EQ(Lost(victim), c.IsBlocked ? 0 : 50) << y;
    EXPECT_EQ(victim->GetBlockPoint() < victim->BlockPointMax, c.IsBlocked) << y;
  }
}

TEST_F(Shots, AStepFiresAtItsEventTimesUnlessItsOwnerIsStunned) {
  const auto gunner = SpawnDummy({0, 8});
  PlayFireData step;
  step.Owner = gunner;
  step.FireData = FireData::Create("Turret");
  step.EventTimes = {0.1f, 0.2f, 0.4f};
  ObjectManager::Inst()->PlayFire(step);
  EXPECT_TRUE(InFlight().empty());
  Wait(0.3);
  EXPECT_EQ(InFlight().size(), 2u);
  // Cancels the event at 0.4. The two bullets already fired fly on, so the count stays at two.
  gunner->AddBuff("Stun", "", 5, 0, 0, 0);
  Wait(0.2);
  EXPECT_EQ(InFlight().size(), 2u);
}

TEST_F(Shots, ArtilleryFallsOnTheTargetAndClearsItsMark) {
  StopWorldClock();
  const auto dummy = SpawnDummy({4, 0});
  const auto mortar = MakeShared<UserNPC>();
  mortar->Grade = 1;
  const auto call = [&] {
    // The strike is called on the leader's target, so one has to be found first.
    ASSERT_TRUE(StepUntil([] { return Leader()->IsValidTarget(); }));
    ObjectManager::Inst()->SpawnTactical(mortar, TACTICAL_INFO::Get("2008"));
    EXPECT_EQ(TargetManager::Inst()->LockOnDatas.size(), 1u);
  };
  call();
  Wait(3);
  EXPECT_EQ(Lost(dummy), 0) << "the strike waits for the world's clock";
  *GameTimeManager::time += 2;
  // The world clock is stopped and was pushed on by 2 by hand; only then do the shells come down.
  Wait(3);
  EXPECT_EQ(Lost(dummy), 600 + 300 + 300 + 600);
  EXPECT_TRUE(TargetManager::Inst()->LockOnDatas.empty());

  call();
  Launch("Grenade", {});
  ObjectManager::ClearObj();
  EXPECT_TRUE(InFlight().empty());
  EXPECT_TRUE(ObjectManager::Node()->GetAllBelow<PlayEffect>().empty());
  EXPECT_TRUE(TargetManager::Inst()->LockOnDatas.empty());
  // Clearing takes away the marks but must leave the leader's own range display switched on.
  EXPECT_TRUE(TargetManager::Inst()->Range->GetNode().IsActiveInTree());
}

TEST_F(Shots, DropsScatterInsideTheFieldAndStopShortOfWalls) {
  struct Box : BaseDropItem {
    // Goes straight to the landing point, so the test can read it without waiting for the fall.
    void PlayDrop(Vec3, Vec3 to, float) override { SetPos(to); }
  };
  const Ref<Box> box = SceneNode::Create("Box")->Add<Box>();
  AddWall({-1, -5, 0.5f, 10});
  // Landing points are random, hence the repetition.
  for (int i = 0; i < 40; ++i) {
    ObjectManager::Inst()->Drop({}, 0, box);
    // The wall covers x from -1 to -0.5, and a drop from the origin must stay to the right of it.
    EXPECT_GT(PosOf(box).x, -0.5f);
    EXPECT_LE(Math::Length(PosOf(box)), 1.2f);
    ObjectManager::Inst()->Drop({50, 0, 0}, 0, box);
    // Dropped outside the field, the box has to land in the last 1.2 units before the right edge;
    // 0.001 is allowed for rounding.
    EXPECT_NEAR(PosOf(box).x, BaseChar::MoveRect->Right() - 0.6f, 0.601f);
  }
}

TEST_F(Shots, MassedFireKeepsTheLeaderShootingForItsTime) {
  const int loaded = Leader()->CurAmmo();
  GameUtil::PlayMassedFire(0.6f);
  Wait(1);
  const int left = Leader()->CurAmmo();
  // At least two rounds went without the trigger being held, and none follow once the 0.6 seconds
  // are over.
  EXPECT_LT(left, loaded - 1);
  Wait(1);
  EXPECT_EQ(Leader()->CurAmmo(), left);
}

TEST_F(Shots, AWeaponCyclesItsGroupsAndKeepsAChamberedRound) {
  const auto mortar = FireData::Create("Mortar1");
  FireGroup group;
  // Four groups in turn, then back to the first.
  for (const int number : {1, 2, 3, 4, 1}) {
    ASSERT_TRUE(mortar->Fire(group));
    EXPECT_EQ(group.at(0)->Num, number);
  }
  EXPECT_FALSE(FireData::NONE()->Fire(group));

  // The old magazine holds 30, so 31 means one in the chamber. That round is kept on top of the
  // smaller magazine, 20 + 1, while 12 already fits and stays.
  for (const auto& [loaded, kept] : {std::pair{31, 21}, {30, 20}, {12, 12}}) {
    const auto rifle = FireData::Create("10005");
    rifle->SetCurAmmo(loaded);
    rifle->SetMagazine(20, true);
    EXPECT_EQ(rifle->CurAmmo(), kept);
  }

  using enum eAnimClipType;
  EXPECT_EQ(GameUtil::GetReloadFail(Reload_03), Reload_03_Fail);
  // Some reloads share another clip's failure, and some have none at all.
  EXPECT_EQ(GameUtil::GetReloadFail(Reload_06), Reload_01_Fail);
  EXPECT_EQ(GameUtil::GetReloadFail(Reload_07), None);
  EXPECT_EQ(GameUtil::GetCooltimeText(12.4f), "Ready in 12 s");
  EXPECT_EQ(GameUtil::GetCooltimeText(0.46f), "Ready in 0.5 s");
  // Anything still left shows as at least 0.1, so the text does not read zero before the time is
  // up.
  EXPECT_EQ(GameUtil::GetCooltimeText(0.02f), "Ready in 0.1 s");
}

}  // namespace
