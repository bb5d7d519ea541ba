#include "combat/TeamChar.h"
#include "data/monsters/MonsterInfo.h"
#include "monsters/Monster_PC_BigFoot.h"
#include "monsters/Monster_PC_EB.h"
#include "monsters/Monster_PC_Osprey.h"
#include "monsters/Monster_PC_UH60.h"
#include "monsters/Rope.h"
#include "monsters/Survivor.h"
#include "monsters/TeamTactical.h"
#include "player/USER.h"
#include "player/UserData.h"
#include "player/UserNPC.h"
#include "player/map/UserSpawn.h"
#include "support/Arena.h"
#include "world/InteractionObj.h"

namespace {

using enum BaseChar::eState;

class Support : public Arena {
 protected:
  void SetUp() override {
    Arena::SetUp();
    Begin();
  }

  // The squad's own machines, as the camp's docks give them.
  static void OwnDrones(int grade) {
    for (const char* id : {"3001", "3002"}) USER::GetNPC(id, true)->Grade = grade;
    USER::Data()->UpdateDroneSkills();
    CharManager::Inst()->CheckDrone();
  }
  static Ref<Monster_PC_EB> Scout() { return CharManager::Inst()->GetDroneEB().As<Monster_PC_EB>(); }
  static Ref<Monster_PC_BigFoot> Walker() { return CharManager::Inst()->GetDroneBF().As<Monster_PC_BigFoot>(); }
};

// Each of the squad's machines and the survivor is made whole from its row, keeps out of the squad's sights, and
// comes out of the pool as it first did.
TEST_F(Support, EveryMachineAndTheSurvivorLoadsAndComesBackTheSameFromThePool) {
  struct Case {
    const char* MonsterID;
    bool Targetable;
  };
  for (const Case& c : {Case{"Firefly2", false},
                        {"Mule2", false},
                        {"Gunship1", false},
                        {"OSPREY_1", false},
                        {"UH60_1", false},
                        {"Survivor", true}}) {
    SCOPED_TRACE(c.MonsterID);
    for (int life = 0; life < 2; ++life) {
      const auto unit = Spawn(c.MonsterID, {6, 3});
      ASSERT_TRUE(unit);
      EXPECT_TRUE(unit->Skeleton());
      EXPECT_TRUE(unit->IsPC());
      EXPECT_FALSE(unit->IsEnemy());
      EXPECT_EQ(unit->IsTargetable(), c.Targetable);
      Wait(1);
      EXPECT_TRUE(unit->IsLive());
      EXPECT_TRUE(unit->PlayFireDatas.empty());
      CharManager::DeleteChar(unit);
      Step();
    }
  }
}

}  // namespace

namespace {

TEST_F(Support, ARescuedSurvivorCannotBeTalkedToAgainAndItsRecordStaysDeadThroughAHealOrAHit) {
  const auto survivor = Spawn("Survivor", {3, 0}).As<Survivor>();
  const auto record = MakeShared<UserSpawnMob>();
  survivor->SetUserData(record);
  ASSERT_TRUE(survivor->IsTargetable());
  Hurt(survivor, 100);

  survivor->EndInteraction();
  EXPECT_TRUE(record->IsDead());
  EXPECT_FALSE(survivor->IsTargetable());
  EXPECT_FALSE(survivor->Interaction->IsValid());
  // On its way out a heal or a stray shot writes nothing back, and the shooter turns away.
  survivor->RecoveryHP(1);
  const auto raider = SpawnDummy({6, 0}, 100, "Raider");
  raider->SetTarget(survivor);
  EXPECT_FALSE(survivor->OnDamage(raider, nullptr, 10, eHitType::BodyT, false));
  EXPECT_FALSE(raider->Target);
  EXPECT_TRUE(record->IsDead());

  // There is no building to walk out of here: it fades where it stands.
  EXPECT_TRUE(StepUntil([&] { return !survivor->IsValid(); }, 1));
  EXPECT_TRUE(record->IsDead());
}

}  // namespace

namespace {

// A repair that is stopped and at once begun again mends through one loop only, at the drone's rate.
TEST_F(Support, TheScoutMendsTheWalkerAndAStoppedRepairLeavesNoLoopBehind) {
  OwnDrones(2);
  const auto scout = Scout();
  const auto walker = Walker();
  ASSERT_TRUE(scout && walker);
  ASSERT_EQ(scout->RepairValue, 20);
  Hurt(walker, 600);
  ASSERT_TRUE(StepUntil([&] { return scout->IsRepairing && walker->HP > walker->MaxHP - 600; }, 5));

  scout->StopRepair();
  EXPECT_FALSE(scout->IsRepairing);
  EXPECT_FALSE(scout->Has_Coroutine("PlayRepair"));
  EXPECT_FALSE(scout->Has_Coroutine("CheckRepair"));
  Step(2);
  ASSERT_TRUE(scout->IsRepairing);
  const int from = walker->HP;
  Wait(3.5);
  EXPECT_LE(walker->HP - from, 4 * scout->RepairValue);
  EXPECT_GE(walker->HP - from, 2 * scout->RepairValue);

  // Whole again, it is left alone, and the drone goes back to following.
  walker->RecoveryHP(1);
  EXPECT_TRUE(StepUntil([&] { return !scout->IsRepairing; }, 2));
  EXPECT_FALSE(scout->Has_Coroutine("PlayRepair"));
}

// The scout cannot be hurt; the walker is knocked out rather than killed, and stands up again when revived.
TEST_F(Support, TheScoutIgnoresHarmAndTheWalkerIsDisabledNotKilled) {
  OwnDrones(1);
  const auto scout = Scout();
  const auto walker = Walker();
  ASSERT_TRUE(scout && walker);
  EXPECT_FALSE(scout->OnDamage(nullptr, nullptr, 100'000, eHitType::BodyT, false));
  EXPECT_TRUE(scout->IsMaxHP());
  Fell(walker);
  Step();
  EXPECT_TRUE(walker->IsValid());
  EXPECT_TRUE(walker->IsInjury());
  EXPECT_TRUE(walker->OnRevive(0.5f, 0, 0.1f));
  EXPECT_FALSE(walker->IsInjury());
}

// Both drones keep up with the leader.
TEST_F(Support, TheDronesFollowTheLeader) {
  OwnDrones(1);
  ASSERT_TRUE(Scout() && Walker());
  Walk({1, 0}, 3);
  Wait(2);
  for (const Ref<TeamDrone> drone : {Scout().As<TeamDrone>(), Walker().As<TeamDrone>()}) {
    EXPECT_LT(Math::Distance(PosOf(drone), PosOf(Leader())), 3) << drone->CharID();
  }
}

// The gunship flies in, hurts what is in view, and when its time is up flies off and is gone once.
TEST_F(Support, TheGunshipStrikesAndThenLeaves) {
  const auto npc = USER::GetNPC("2009", true);
  npc->Grade = 1;
  const auto target = SpawnDummy({5, 0}, 100'000);
  const auto gunship = CharManager::Inst()->CreateTactical(npc).As<Monster_PC_AttackHeli>();
  ASSERT_TRUE(gunship);
  EXPECT_FALSE(gunship->IsTargetable());
  EXPECT_TRUE(StepUntil([&] { return target->HP < target->MaxHP; }, 20));
  EXPECT_GT(gunship->Combat_Range, 6);
  EXPECT_FALSE(gunship->OnDamage(target, nullptr, 100'000, eHitType::BodyT, false));

  ASSERT_TRUE(StepUntil([&] { return gunship->IsDespawn; }, 30));
  EXPECT_FALSE(gunship->Target);
  EXPECT_TRUE(StepUntil([&] { return !gunship->IsValid(); }, 10));
}

// The rope helicopter's calls, as the conductor makes them.
TEST_F(Support, TheHelicopterFliesOpensItsDoorAndLetsItsRopeDown) {
  EXPECT_FALSE(Monster_PC_UH60::Create());
  USER::GetNPC("3005", true)->Grade = 1;
  const auto heli = Monster_PC_UH60::Create();
  ASSERT_TRUE(heli);
  ASSERT_TRUE(heli->Door);

  heli->Move({4, 2, 0}, 0);
  EXPECT_FALSE(heli->IsFoceMove);
  EXPECT_EQ(PosOf(heli), Vec2(4, 2));
  heli->Move({8, 2, 0}, 1);
  EXPECT_TRUE(heli->IsFoceMove);
  EXPECT_TRUE(StepUntil([&] { return !heli->IsFoceMove; }, 2));
  EXPECT_EQ(PosOf(heli), Vec2(8, 2));

  heli->PlayOpen(true, false);
  EXPECT_FLOAT_EQ(heli->Door->LocalPosition().x, heli->DoorCloseX);
  Wait(1.6);
  EXPECT_NEAR(heli->Door->LocalPosition().x, heli->DoorOpenX, 1e-4f);

  const auto rope = heli->MakeRope();
  ASSERT_TRUE(rope);
  EXPECT_EQ(rope->MaskHeight(), 0);
  rope->Play(true);
  Wait(0.7);
  EXPECT_EQ(rope->MaskHeight(), Rope::Length);
  rope->Play(false);
  Wait(0.7);
  EXPECT_EQ(rope->MaskHeight(), 0);
  rope->Remove();
  CharManager::DeleteChar(heli);
}

// The tilt-rotor sets down and lifts off, and draws under the squad only while it is on the ground.
TEST_F(Support, TheTiltRotorLandsAndLifts) {
  USER::GetNPC("3007", true)->Grade = 1;
  const auto osprey = Monster_PC_Osprey::Create();
  ASSERT_TRUE(osprey);
  osprey->PlayLanding(true, true);
  EXPECT_EQ(osprey->AddOrder, -110);
  osprey->PlayLanding(false, false);
  Wait(1.2);
  EXPECT_EQ(osprey->AddOrder, 0);
  EXPECT_TRUE(Monster_PC_Osprey::CreateEMP());
}

}  // namespace
