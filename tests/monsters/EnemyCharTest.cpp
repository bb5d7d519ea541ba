/*
 * Spawns monsters beside the squad's leader in an arena and checks when they pick a fight, how
 * they close in, what their hits cost and what survives their death. Monsters come from a pool, so
 * several tests kill or delete one and spawn again to see whether the old life leaks into the new
 * one. Damage is dealt through OnDamage where the attacker matters, while OnDie is called directly
 * where just the death is wanted. Time passes through Step, Wait and StepUntil, and health is read
 * before such a wait so that the change can be measured.
 */
#include "combat/ObjectManager.h"
#include "combat/fire/FireData.h"
#include "data/monsters/MonsterInfo.h"
#include "data/weapons/FireInfo.h"
#include "data/weapons/ProjectileInfo.h"
#include "player/USER.h"
#include "player/UserData.h"
#include "player/map/UserSpawn.h"
#include "player/squad/UserChar.h"
#include "support/Arena.h"

namespace {

using enum BaseChar::eState;

class Enemies : public Arena {
 protected:
  void SetUp() override {
    Arena::SetUp();
    Begin();
  }

  // Deals exactly the health the monster has left, so death comes by way of the ordinary damage
  // path and `by` counts as the killer. A null `by` stands for a death that nobody caused.
  static void Kill(Ref<EnemyChar> monster, Ref<BaseObject> by) {
    monster->OnDamage(by, nullptr, monster->HP, eHitType::BodyT);
  }
  static float Apart(Ref<Component> a, Ref<Component> b) { return Math::Distance(PosOf(a), PosOf(b)); }
};

TEST_F(Enemies, OneWandersNearItsSpawnAndFightsOnlyWhatItFindsOrIsHurtBy) {
  // The same creature is put in three situations: out of reach of the leader, near her, and near
  // her with the "Idle" behaviour. The near one is still idle after 0.4 seconds and fighting by
  // 3.9, so finding a target takes a moment rather than happening at spawn.
  const auto distant = Spawn("Shambler", {15, 0}, "Dummy");
  const auto close = Spawn("Shambler", {3, 0}, "Dummy");
  const auto passive = Spawn("Shambler", {-3, 0}, "Idle");
  Wait(0.4);
  EXPECT_EQ(close->CurState, Idle);
  Wait(3.5);
  EXPECT_EQ(close->CurState, Battle);
  EXPECT_EQ(distant->CurState, Idle);
  // Wandering is bounded on both sides: between 0.5 and 1.5 units from the spawn point, so a
  // monster that never moved fails as well as one that strayed.
  EXPECT_NEAR(Math::Distance(PosOf(distant), Vec2(15, 0)), 1, 0.5f);
  EXPECT_EQ(passive->CurState, Idle);

  // A single point of damage is enough, because it is the attacker passed to OnDamage that becomes
  // the target, not the size of the hit.
  passive->OnDamage(Leader(), nullptr, 1, eHitType::BodyT);
  EXPECT_EQ(passive->Target, Leader());
}

TEST_F(Enemies, ATargetThatIsTakenAwayAliveEndsTheBattle) {
  const auto hunter = SpawnDummy({15, 0});
  const auto prey = SpawnDummy({17, 0}, 100, "Raider");
  ASSERT_TRUE(StepUntil([&] { return hunter->Target == prey; }));
  // The prey is removed without being hurt, so the hunter gets no death to react to and has to
  // notice for itself that its target is gone.
  CharManager::DeleteChar(prey, 5);
  Step(2);
  EXPECT_EQ(hunter->CurState, Idle);
}

TEST_F(Enemies, ACallForHelpBringsIdleKinAndDoesNotChain) {
  // The positions decide what is proved. The kin stands 5 units from the caller; `beyond` is 10
  // from the caller but 5 from the kin, so a chained call alone could reach it. The stranger is
  // 5.9 away, not much further than the kin, and is passed over for being of another kind.
  const auto caller = SpawnDummy({10, 0}, 100, "Raider");
  const auto kin = SpawnDummy({15, 0}, 100, "Raider");
  const auto beyond = SpawnDummy({20, 0}, 100, "Raider");
  const auto stranger = SpawnDummy({10, 5.9f});
  caller->StartBattle(Leader());
  caller->PlayFirstAction(true);
  EXPECT_EQ(kin->Target, Leader());
  EXPECT_FALSE(stranger->Target);
  // The kin is in battle because it was called, so its own first action must not pass the call on.
  kin->PlayFirstAction(true);
  EXPECT_FALSE(beyond->Target);
  Step(2);
  EXPECT_TRUE(ObjectManager::Node()->FindDescendant("HELP_CALL"));
}

TEST_F(Enemies, OnlyARecordedRewardingKillByTheSquadGivesExperience) {
  struct Case {
    bool Reward, BySquad, GivesExp;
  };
  const Shared<UserChar> saved = USER::Data()->CharList.at(0);
  // The first row meets both conditions and each later row drops one of them, so a failure points
  // at the condition that was ignored. A record is attached in all three.
  for (const Case& c : {Case{true, true, true}, {false, true, false}, {true, false, false}}) {
    const auto monster = SpawnDummy({10, 0}, 100);
    const auto record = MakeShared<UserSpawnMob>();
    monster->SetUserData(record);
    monster->SetMobReward(c.Reward);
    Hurt(monster, 30);
    EXPECT_EQ(record->HP, 70);

    // Read after the 30 points of damage, so the comparison covers the killing blow alone.
    const auto before = saved->Exp;
    Kill(monster, c.BySquad ? Leader() : nullptr);
    EXPECT_EQ(record->HP, 0);
    EXPECT_EQ(saved->Exp > before, c.GivesExp);
  }
}

TEST_F(Enemies, ADeathWeaponFiresFromWhereItsOwnerVanishedEvenIfThatIsReused) {
  const auto bomb = Spawn("Shambler", {1, 0}, "AI_Example");
  bomb->OnDie(nullptr, eHitType::BodyT, 0);
  // Spawned before a single frame is stepped, so the pooled body already stands 20 units off when
  // the results are read. The blast has to hurt the leader, next to the old place, and leave the
  // reused body at full health.
  const auto reborn = Spawn("Survivor", {20, 0}, "AI_Example");
  ASSERT_EQ(reborn, bomb);
  Step(3);
  EXPECT_LT(Leader()->HP, Leader()->MaxHP);
  EXPECT_TRUE(reborn->IsMaxHP());
}

TEST_F(Enemies, TheExampleClosesInAndCutsWhileTheCirclerNeverFires) {
  const auto circler = Spawn("Raider", {12, 0}, "AI_MOB");
  circler->StartBattle(Leader());
  EXPECT_TRUE(StepUntil([&] { return Apart(circler, Leader()) < 6.5f; }));
  Wait(4);
  EXPECT_TRUE(Leader()->IsMaxHP());
  // Taken away so that the next part measures the brawler's hits and nothing else.
  CharManager::DeleteChar(circler);

  // A copy of the table row, because changing the weapon list on the shared row would rearm the
  // Raiders of later tests too.
  const auto row = MakeShared<MonsterInfo>(*MONSTER_INFO::Get("Raider"));
  row->WeaponIDList = "19001";
  const auto brawler = CharManager::CreateEnemy("AI_Example", {8, 0});
  brawler->SetByData(row, 1, {8, 0, 0});
  brawler->IsUpdate = true;
  brawler->StartBattle(Leader());
  // Waits for the dash to end at arm's length before health is read, so the damage that follows
  // comes from the blow and not from the approach.
  ASSERT_TRUE(StepUntil([&] { return Apart(brawler, Leader()) <= 1 && !brawler->IsDash; }, 20));
  const int before = Leader()->HP;
  EXPECT_TRUE(StepUntil([&] { return Leader()->HP < before; }));
}

TEST_F(Enemies, APooledMonstersNextLifeStartsAsAFreshOne) {
  // The first life is dirtied on purpose: a record, flags, a target, a queued delay, a search
  // radius and damage from the squad. Each is checked after the respawn, and a new field that has
  // to be reset belongs in both halves.
  const auto first = Spawn("Raider", {6, 0}, "Dummy");
  const auto record = MakeShared<UserSpawnMob>();
  first->SetUserData(record);
  first->ReceivedHelp = true;
  first->CustomSearchRadius = 12;
  first->OnCameraIn();
  first->StartBattle(Leader());
  first->PlayDelay(5, eAim::Fixed);
  Hurt(first, 40);
  first->OnDamage(Leader(), nullptr, 10, eHitType::BodyT);
  // Without this the later check for 0 would pass even if the counter had never moved.
  ASSERT_GT(first->DamagedByPC, 0);
  first->OnDie(nullptr, eHitType::BodyT, 0);
  Step();

  // Spawned at another place than the first, so that a stale SpawnPos would show.
  const auto second = Spawn("Raider", {-12, 0}, "Dummy");
  ASSERT_EQ(second, first);
  EXPECT_TRUE(second->IsMaxHP());
  EXPECT_EQ(second->CurState, Idle);
  EXPECT_FALSE(second->Target);
  EXPECT_TRUE(second->PlayFireDatas.empty());
  EXPECT_FALSE(second->UserData);
  EXPECT_FALSE(second->ReceivedHelp);
  EXPECT_FALSE(second->IsCameraIn);
  EXPECT_EQ(second->DamagedByPC, 0);
  EXPECT_EQ(second->CustomSearchRadius, 0);
  EXPECT_EQ(second->SpawnPos, Vec3(-12, 0, 0));
  // Its death left the record at 0, and the new life does not write into the old record.
  Hurt(second, 5);
  EXPECT_EQ(record->HP, 0);
}

// The look of what a weapon fires first; empty for none.
std::string ShotOf(const Shared<FireData>& fire) {
  // The dictionary and its first list are tested before they are read, since begin() on an empty
  // dictionary and front() on an empty list may not be dereferenced.
  if (!fire || fire->FireDic.empty() || fire->FireDic.begin()->second.empty()) return "";
  const auto projectile = PROJECTILE_INFO::Get(fire->FireDic.begin()->second.front()->ProjectileID);
  return projectile ? projectile->Resource : "";
}

// The creatures' blows carry no damage of their own, so a creature hits for its table's damage, raised only by its
// bonus; the dazed Shambler's bent claw is the one that adds a little. They rake with claws of their own, seen as
// such. The squad's knife is another weapon and keeps its own damage and its own slash.
TEST_F(Enemies, ACreaturesBlowDealsTheCreaturesOwnDamageAndTheSquadsKnifeKeepsItsOwn) {
  struct Case {
    const char* MonsterID;
    int Blow;  // what the weapon adds
  };
  for (const Case& c : {Case{"Clawer", 0},
                        {"Stalker", 0},
                        {"Brute", 0},
                        {"WDKing", 0},
                        {"Pit2", 0},
                        {"Brood1", 0},
                        {"PodCharger", 0},
                        {"ApexTracker", 0},
                        {"Shambler_Dazed", 16}}) {
    SCOPED_TRACE(c.MonsterID);
    const auto monster = Spawn(c.MonsterID, {20, 0}, "Idle");
    ASSERT_TRUE(monster);
    const int own = MONSTER_INFO::Get(c.MonsterID)->Damage + c.Blow;
    // The bonus multiplies table damage and blow together, and the product is rounded down once:
    // 10 points with a bonus of 0.25 would give 12.5 and count as 12.
    EXPECT_EQ(monster->GetDamage(), Math::FloorToInt((1 + monster->GetDamageBonus()) * static_cast<float>(own)));
    EXPECT_EQ(ShotOf(monster->MainFireData), "ShotClaw");
    CharManager::DeleteChar(monster);
  }
  Step();

  // A Clawer's blow that lands takes what its table says, less the leader's armour.
  const auto clawer = Spawn("Clawer", {1.5f, 0});
  clawer->StartBattle(Leader());
  const int before = Leader()->HP;
  ASSERT_TRUE(StepUntil([&] { return Leader()->HP < before; }, 10));
  const float dealt = (1 + clawer->GetDamageBonus()) * static_cast<float>(MONSTER_INFO::Get("Clawer")->Damage);
  // The product stays a float until the end, as rounding `dealt` first could lose a point. With 20
  // dealt, a defence of 0.25 and no reduction, 15 is taken. The reduction is added to 1, so a
  // negative value is what lowers the hit.
  EXPECT_EQ(before - Leader()->HP,
            Math::FloorToInt(dealt * (1 - Leader()->GetDefense()) * (1 + Leader()->GetDamageReduction())));
  CharManager::DeleteChar(clawer);

  Equip(Leader(), "19001");
  EXPECT_EQ(Leader()->MainFireData->GetDamage(), 60);
  EXPECT_EQ(ShotOf(Leader()->MainFireData), "ShotSlash");
}

TEST_F(Enemies, TheFieldsWalkerAndRiflemanCloseInAndHurtTheSquad) {
  for (const char* monsterID : {"Shambler", "Raider"}) {
    // Healing before each monster keeps the damage of the last one from adding up until the leader
    // dies.
    Leader()->RecoveryHP(1);
    const auto monster = Spawn(monsterID, {4, 0});
    ASSERT_TRUE(monster) << monsterID;
    const int before = Leader()->HP;
    EXPECT_TRUE(StepUntil([&] { return Leader()->HP < before; }, 20)) << monsterID;
    CharManager::DeleteChar(monster);
    Step();
  }
}

TEST_F(Enemies, ADashStopsHalfAUnitShortAndFreesTheMonster) {
  const auto dasher = SpawnDummy({14, 0});
  dasher->DashAtk({11, 0, 0});
  EXPECT_FALSE(dasher->MoveAble());
  ASSERT_TRUE(StepUntil([&] { return dasher->MoveAble(); }, 2));
  // The dash aims at x = 11 from x = 14 and ends at 11.5, on the near side of its goal.
  EXPECT_NEAR(PosOf(dasher).x, 11.5f, 0.15f);
}

}  // namespace

namespace {

// A body without gun bones fires a gun's rounds from its middle, where its aim is taken: a tall creature close by
// aims down at the chest, and a round from its feet would pass under everything.
TEST_F(Enemies, RoundsFromABodyWithoutGunBonesHitTheLeaderCloseBy) {
  for (const char* monsterID : {"Shambler", "Brute", "WDKing"}) {
    for (const float apart : {1.f, 2.f, 4.f}) {
      SCOPED_TRACE(testing::Message() << monsterID << " at " << apart);
      Leader()->RecoveryHP(1);
      const auto monster = Spawn(monsterID, {apart, 0}, "Idle");
      monster->SetTarget(Leader());
      monster->Look(Leader()->GetNode().Position());
      // The frames let the body settle after it turns; the aim is then refreshed, so the shot
      // leaves along the present line to the leader.
      Step(10);
      monster->UpdateAtkDir();
      EXPECT_NEAR(monster->GetShootPoint(eFireBone::BoneGun1).y, monster->Center().y, 1e-4f);
      const int before = Leader()->HP;
      monster->Fire(FireData::Create("Turret"));
      EXPECT_TRUE(StepUntil([&] { return Leader()->HP < before; }, 1));
      CharManager::DeleteChar(monster);
      Step(2);
    }
  }
}

}  // namespace
