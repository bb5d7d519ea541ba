#include "combat/TeamChar.h"
#include "combat/fire/FireData.h"
#include "data/monsters/MonsterInfo.h"
#include "engine/render/SpriteView.h"
#include "foundation/ObjectPool.h"
#include "monsters/AirObject.h"
#include "monsters/Cargo.h"
#include "monsters/Droppod.h"
#include "monsters/HeliChar.h"
#include "monsters/Monster_PC_BigFoot.h"
#include "monsters/Monster_PC_EB.h"
#include "monsters/Monster_PC_Osprey.h"
#include "monsters/Monster_PC_UH60.h"
#include "monsters/Parachute.h"
#include "monsters/Rope.h"
#include "monsters/Soldier.h"
#include "monsters/Survivor.h"
#include "monsters/TeamTactical.h"
#include "player/USER.h"
#include "player/UserData.h"
#include "player/UserNPC.h"
#include "player/map/UserSpawn.h"
#include "player/story/MissionManager.h"
#include "player/story/UserMissionCounter.h"
#include "support/Arena.h"
#include "support/TableRows.h"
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

// A survivor's talk point is marked as the mission's, in its blue as every target of a mission is, while a mission
// counts rescues: one standing as the mission is taken up, and one that comes after; neither once it is done.
TEST_F(Support, ASurvivorIsMarkedAsTheMissionsWhileAMissionCountsRescues) {
  UseRows("MissionInfo: [{MissionID: Rescue, MissionName: TXT_MOB_SURVIVOR, MissionType: Survivor, MIssionCount: 2}]");
  const auto before = Spawn("Survivor", {3, 0}).As<Survivor>();
  ASSERT_TRUE(before && before->IsTargetable());
  EXPECT_FALSE(before->Interaction->IsMission());
  ASSERT_TRUE(MissionManager::Inst()->AcceptMission("Rescue"));
  EXPECT_TRUE(before->Interaction->IsMission());
  const auto after = Spawn("Survivor", {-3, 0}).As<Survivor>();
  ASSERT_TRUE(after);
  EXPECT_TRUE(after->Interaction->IsMission());
  MissionManager::Inst()->CompleteMission(USER::GetMission("Rescue"));
  EXPECT_FALSE(before->Interaction->IsMission());
  EXPECT_FALSE(after->Interaction->IsMission());
}

TEST_F(Support, ARescuedSurvivorCountsOnceAndItsRecordStaysDeadThroughAHealOrAHit) {
  UseRows("MissionInfo: [{MissionID: Rescue, MissionName: TXT_MOB_SURVIVOR, MissionType: Survivor, MIssionCount: 5}]");
  ASSERT_TRUE(MissionManager::Inst()->AcceptMission("Rescue"));
  const auto rescued = [] { return USER::Data()->MissionCounter->GetCount(eMissionType::Survivor, "", ""); };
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
  EXPECT_FALSE(survivor->OnDamage(raider, nullptr, 10, eHitType::BodyT));
  EXPECT_FALSE(raider->Target);
  EXPECT_TRUE(record->IsDead());

  // There is no building to walk out of here: it fades where it stands.
  EXPECT_TRUE(StepUntil([&] { return !survivor->IsValid(); }, 1));
  EXPECT_TRUE(record->IsDead());
  EXPECT_EQ(rescued(), 1);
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
  EXPECT_FALSE(scout->OnDamage(nullptr, nullptr, 100'000, eHitType::BodyT));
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
  EXPECT_TRUE(gunship->GetCurFlip()) << "it faces right, the way it came in";
  EXPECT_FALSE(gunship->OnDamage(target, nullptr, 100'000, eHitType::BodyT));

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

namespace {

// A plane crosses in its duration over its speed and goes back to the pool with its look, also when the zone is
// cleared under it.
TEST_F(Support, APlaneCrossesOnceAndTakesItsLookBackToThePool) {
  int landed = 0;
  const auto plane = AirObject::Create("cas_ap_a10", 2, 2, {-10, 0, 0}, {10, 0, 0}, 0, {Unowned, [&] { ++landed; }});
  ASSERT_TRUE(plane && plane->Obj);
  const Ref<SceneNode> look = plane->Obj;
  EXPECT_TRUE(StepUntil([&] { return !plane->GetNode().IsActiveSelf(); }, 1.2));
  EXPECT_EQ(landed, 1);
  EXPECT_FALSE(look->IsActiveInTree());

  const auto again = AirObject::Create("cas_ap_c17", 4, 1, {-10, 0, 0}, {10, 0, 0}, 0, {});
  ASSERT_TRUE(again && again->Obj);
  const Ref<SceneNode> cargo = again->Obj;
  ObjectPool::Despawn(again->NodeRef());
  Step();
  EXPECT_FALSE(again->Obj);
  EXPECT_NE(cargo->Parent(), again->NodeRef());

  // One given no time stands at its end at once, not at its start.
  const auto instant = AirObject::Create("cas_ap_a10", 0, 1, {-10, 0, 0}, {10, 0, 0}, 0, {});
  ASSERT_TRUE(instant);
  EXPECT_EQ(instant->GetNode().Position(), Vec3(10, 0, 0));
}

// A crate crosses in its duration, its shadow a dark copy of it, and goes back to the pool after its callback.
TEST_F(Support, ACrateCrossesWithItsShadowAndIsGone) {
  int landed = 0;
  const auto crate = Cargo::Create("cargo_crate", 2, {-4, 2, 0}, {4, 2, 0}, 0, {Unowned, [&] { ++landed; }});
  ASSERT_TRUE(crate && crate->Sprite->Sprite() && crate->Shadow->Sprite());
  EXPECT_EQ(crate->Shadow->Sprite()->Name, "cargo_crate");
  EXPECT_EQ(crate->Shadow->Color, Rgba(0, 0, 0, 0.6f));
  EXPECT_TRUE(crate->Sprite->SortingOrder == 1 && crate->Shadow->SortingOrder == 0);
  Wait(1);
  EXPECT_NEAR(crate->GetNode().Position().x, 0, 0.2f);
  EXPECT_TRUE(StepUntil([&] { return !crate->GetNode().IsActiveSelf(); }, 1.2));
  EXPECT_EQ(landed, 1);
}

// The hunter's pod falls for two seconds, opens for two, fades and is gone.
TEST_F(Support, TheHuntersPodFallsOpensAndFades) {
  const auto pod = Droppod::Create({3, 0, 0});
  ASSERT_TRUE(pod && pod->Skeleton() && pod->Body && pod->MyShadow);
  EXPECT_EQ(pod->Alpha(), 0);
  const RoutineHandle drop = pod->StartRoutine(pod->_Drop());
  EXPECT_EQ(pod->Alpha(), 1);
  Wait(1.9);
  EXPECT_TRUE(drop.IsRunning());
  EXPECT_TRUE(StepUntil([&] { return !drop.IsRunning(); }, 0.3));
  const RoutineHandle open = pod->StartRoutine(pod->_Open());
  EXPECT_TRUE(StepUntil([&] { return !open.IsRunning(); }, 2.3));
  EXPECT_TRUE(StepUntil([&] { return !pod->IsValid(); }, 0.5));
  EXPECT_FALSE(pod->MyShadow);
}

// A canopy hangs over a faller until its landing, and then folds away.
TEST_F(Support, ACanopyFollowsItsOwnerAndFoldsAway) {
  EXPECT_FALSE(Parachute::Create(nullptr));
  const auto canopy = Parachute::Create(Leader());
  ASSERT_TRUE(canopy && canopy->Anim);
  Walk({1, 0}, 0.5);
  EXPECT_EQ(Vec2(canopy->GetNode().Position()), PosOf(Leader()));
  canopy->End();
  EXPECT_TRUE(StepUntil([&] { return !canopy->GetNode().IsActiveSelf(); }, 1));
}

}  // namespace

namespace {

// A guard's rifle: the magazine runs down by bursts, the last burst takes what is left and brings the reload, and a
// high level never misfires, fumbles or taunts.
TEST_F(Support, AGuardFiresItsMagazineInBurstsAndReloadsAfterTheLast) {
  struct Case {
    int Level;
    float Rate;
  };
  for (const Case& c : {Case{1, 1}, {3, 0.75f}, {5, 0.25f}, {6, 0}}) {
    const auto row = MONSTER_INFO::Get("Warden");
    const auto guard = CharManager::CreateEnemy(row->MonterAI, {3, 0}).As<Monster_NPC_Soldier>();
    ASSERT_TRUE(guard);
    guard->SetByData(row, c.Level, {3, 0, 0});
    EXPECT_FALSE(guard->IsEnemy());
    EXPECT_TRUE(guard->Interaction->IsValid());
    guard->SetTarget(Leader());
    guard->UpdateBattle(3, {}, {-1, 0, 0});
    EXPECT_EQ(guard->ExterAction_Rate, c.Rate);
    ASSERT_EQ(guard->MainFireData->FireCount(), 3);
    guard->CurMagazine = 7;
    for (const int left : {4, 1, 0}) {
      guard->ResetMove();
      guard->PlayFireDatas.clear();
      guard->Action_Count = 0;  // no taunts in this count
      guard->UpdateBattle(3, {}, {-1, 0, 0});
      if (left == 0) {
        // The reload has filled it again, after the steps that show it.
        EXPECT_EQ(guard->CurMagazine, guard->MainFireData->Count());
        EXPECT_GT(guard->PlayFireDatas.back()->ReloadTime, 0);
      } else {
        EXPECT_EQ(guard->CurMagazine, left);
      }
    }
    CharManager::DeleteChar(guard);
    Step();
  }
  // And in a real fight it shoots.
  const auto guard = Spawn("Warden", {5, 0});
  guard->StartBattle(Leader());
  const int before = Leader()->HP;
  EXPECT_TRUE(StepUntil([&] { return Leader()->HP < before; }, 10));
}

}  // namespace

namespace {

TEST_F(Support, AHelicopterFliesStraightOverAWallAndTellsFrontFromBehind) {
  struct Case {
    Vec3 Dir;
    bool Inside;
  };
  for (const Case& c : {Case{{1, 0, 0}, true}, {{0, 1, 0}, false}, {{-1, -0.2f, 0}, false}, {{1, 1, 0}, true}}) {
    EXPECT_EQ(HeliChar::ContainsAngle(c.Dir, {1, 0, 0}, -90, 90), c.Inside) << c.Dir.x << "," << c.Dir.y;
  }

  AddWall({8, -3, 1, 6});
  const auto gunship = Spawn("Gunship1", {5, 0}).As<Monster_PC_AttackHeli>();
  gunship->IsUpdate = false;
  gunship->MoveTo(Vec3(12, 0, 0), 0, true);
  float widest = 0;
  ASSERT_TRUE(StepUntil(
      [&] {
        widest = std::max(widest, std::abs(PosOf(gunship).y));
        return PosOf(gunship).x > 11.5f;
      },
      5));
  EXPECT_LT(widest, 0.2f);
}

}  // namespace

namespace {

// In a formation that holds places, a drone stays put at its place, steps to it from near by, and walks a path to it
// from farther off.
TEST_F(Support, InAFixedFormationADroneStaysStepsOrWalksAPathByItsDistance) {
  SetFormation("1002");
  OwnDrones(1);
  const auto walker = Walker();
  ASSERT_TRUE(walker);
  walker->IsUpdate = false;
  Step();
  struct Case {
    float Away;
    bool Steps, Paths;
  };
  for (const Case& c : {Case{0.05f, false, false}, {1, true, false}, {3, false, true}}) {
    SCOPED_TRACE(c.Away);
    walker->ResetMove();
    walker->SetPos(Vec3(walker->FollowPoint() + Vec2(0, c.Away), 0));
    walker->UpdateMove();
    EXPECT_EQ(walker->IsMoving && !walker->IsAIMoving, c.Steps);
    EXPECT_EQ(walker->IsAIMoving, c.Paths);
  }
}

}  // namespace
