/*
 * Checks how the fighters, sites and bosses of the factions choose their actions, and how they
 * die, are pooled and come back. Many tests don't wait for the game to run: they call UpdateBattle
 * by hand, read the steps it queued in PlayFireDatas and empty the queue, so hundreds of decisions
 * are seen without playing one of them. Others let the arena run and look at damage, experience,
 * the camera or the character list. Behaviour that depends on chance is tried over many turns,
 * with limits that hold for any outcome. The fixture for bosses extends the one for fighters and
 * shares its helpers.
 */
#include "combat/ObjectManager.h"
#include "combat/fire/FireData.h"
#include "data/items/ItemData.h"
#include "data/weapons/WeaponInfo.h"
#include "engine/render/Camera.h"
#include "monsters/factions/ApexSites.h"
#include "monsters/factions/FactionBosses.h"
#include "player/USER.h"
#include "player/UserData.h"
#include "player/map/UserSpawn.h"
#include "player/squad/UserChar.h"
#include "player/story/UserEvent.h"
#include "support/Arena.h"
#include "ui/framework/UIWindow.h"
#include "world/CameraFollow.h"

namespace {

using enum eAnimClipType;

constexpr eAnimClipType kReloadStep = Reload_RL;  // stands for any reload step in the lists below

class Factions : public Arena {
 protected:
  void SetUp() override {
    Arena::SetUp();
    Begin();
  }

  // A fighter that has had its first think and stands free in battle with the leader.
  static Ref<FactionFighter> Ready(const std::string& monsterID, Vec2 pos, int level = 0) {
    // The monster must be a FactionFighter, since the result of the cast is used unchecked. Level
    // 0 keeps the level it spawned with.
    const Ref<FactionFighter> fighter = Spawn(monsterID, pos).As<FactionFighter>();
    if (level > 0) fighter->SetLevel(level);
    fighter->StartBattle(Leader());
    // The first think differs from later ones, so it is spent here and its steps are thrown away;
    // turn 0 of a test is then an ordinary turn.
    fighter->UpdateBattle(Apart(fighter), {}, Toward(fighter));
    fighter->PlayFireDatas.clear();
    return fighter;
  }

  // One think in range; the clips it queued. The queue is emptied and the monster freed for the next.
  static std::vector<eAnimClipType> Turn(Ref<FactionFighter> fighter, float targetLen = 3) {
    // A move or delay left by the last think could keep the monster from deciding again, so both
    // are cleared first. The distance handed to UpdateBattle is the caller's number and need not
    // match where the monster stands.
    fighter->StopMove();
    fighter->MoveDelay = 0;
    fighter->UpdateBattle(targetLen, {}, Toward(fighter));
    std::vector<eAnimClipType> clips;
    for (const auto& step : fighter->PlayFireDatas) {
      // The reload time is tested before the clip, so a reload counts as kReloadStep whatever clip
      // it plays. Steps with neither are plain waits and are left out. A failed reload has no
      // reload time here and shows up under its own clip.
      if (step->ReloadTime > 0)
        clips.push_back(kReloadStep);
      else if (step->ClipType != None)
        clips.push_back(step->ClipType);
    }
    fighter->PlayFireDatas.clear();
    return clips;
  }

  // Spawns until the pool hands back that very monster, and frees the others it handed out meanwhile.
  static Ref<EnemyChar> Reborn(const std::string& monsterID, Ref<EnemyChar> dead, Vec2 pos) {
    // The others are held until the search ends, because one freed at once could be handed
    // straight back on the next try. After ten tries the last monster is returned even if it is
    // the wrong one, so callers must compare it with the one that died.
    std::vector<Ref<EnemyChar>> others;
    Ref<EnemyChar> again;
    for (int tries = 0; tries < 10 && again != dead; ++tries) {
      again = Spawn(monsterID, pos);
      if (again != dead) others.push_back(again);
    }
    for (const auto& other : others) CharManager::DeleteChar(other);
    return again;
  }

  static float Apart(Ref<Component> monster) { return Math::Distance(PosOf(monster), PosOf(Leader())); }
  static Vec3 Toward(Ref<Component> monster) { return ToVec3(Math::Normalize(PosOf(Leader()) - PosOf(monster))); }
  static int CountOf(const std::vector<eAnimClipType>& clips, eAnimClipType clip) {
    return static_cast<int>(std::ranges::count(clips, clip));
  }
};

TEST_F(Factions, EachFighterHurtsTheSquadDiesOnceAndFightsTheSameInItsNextLife) {
  const Shared<UserChar> saved = USER::Data()->CharList.at(0);
  for (const char* monsterID : {"ApexPointman", "ApexRifleman", "Raider", "ApexRocketeer", "ApexDroneLight",
                                "ApexDroneHeavy", "OlymposBreacher", "OlymposGunner", "ApexSergeant", "ApexTracker"}) {
    Ref<EnemyChar> first;
    for (int life = 0; life < 2; ++life) {
      // Ten kinds with two lives each hurt the same leader, so she is healed before every fight.
      Leader()->RecoveryHP(1);
      ASSERT_TRUE(Leader()->IsLive()) << "before " << monsterID;
      const auto monster = life == 0 ? Spawn(monsterID, {5, 1}) : Reborn(monsterID, first, {5, 1});
      ASSERT_TRUE(monster) << monsterID;
      if (life == 0) first = monster;
      ASSERT_EQ(monster, first) << monsterID << " comes back from the pool";
      // Experience needs both a record and the reward flag, so each life is given them anew.
      monster->SetUserData(MakeShared<UserSpawnMob>());
      monster->SetMobReward(true);
      monster->StartBattle(Leader());
      const int unhurt = Leader()->HP;
      EXPECT_TRUE(StepUntil([&] { return Leader()->HP < unhurt; }, 25)) << monsterID << " in life " << life;

      // Level and experience are compared together because experience alone may drop when a level
      // is gained: going from level 1 with 90 to level 2 with 5 is still progress.
      const auto progress = [&] { return std::pair(saved->Level, saved->Exp); };
      const auto before = progress();
      monster->OnDamage(Leader(), nullptr, monster->HP, eHitType::BodyT);
      const auto afterKill = progress();
      EXPECT_NE(afterKill, before) << monsterID;
      // A hit on a body already dead must not pay out again, and the wait gives a late reward time
      // to show.
      monster->OnDamage(Leader(), nullptr, 10, eHitType::BodyT);
      Wait(1.5);
      EXPECT_EQ(progress(), afterKill) << monsterID << " died twice";
    }
  }
}

TEST_F(Factions, ARiflemanFiresItsMagazineDownInBurstsAndReloadsInTheSameTurn) {
  const auto rifleman = Ready("ApexRifleman6", {4, 0}, 6);
  ASSERT_EQ(rifleman->MainFireData->Count(), 30);
  ASSERT_EQ(rifleman->MainFireData->FireCount(), 4);
  EXPECT_FLOAT_EQ(rifleman->Combat_Range, 6);
  // With no chance of an extra action, nothing breaks up the bursts and the counts below are
  // exact.
  EXPECT_EQ(rifleman->ExterAction_Rate, 0);
  std::vector<int> bursts;
  // Thirty rounds in bursts of four: seven turns use 28, the eighth fires the 2 that are left and
  // reloads at once, which puts the magazine back at 30.
  for (int turn = 0; turn < 8; ++turn) {
    const auto clips = Turn(rifleman);
    bursts.push_back(CountOf(clips, Shoot));
    EXPECT_EQ(CountOf(clips, kReloadStep), turn == 7 ? 1 : 0) << turn;
  }
  EXPECT_EQ(bursts, (std::vector<int>{4, 4, 4, 4, 4, 4, 4, 2}));
  EXPECT_EQ(rifleman->CurMagazine, 30);
}

TEST_F(Factions, OnlyGreenRiflemenJamFumbleAndTauntAndNeverInTheirFirstOrReloadingTurn) {
  struct Case {
    int Level;
    bool Fumbles;
  };
  // The same monster is tried at level 6, where none of the mishaps may occur, and at level 2,
  // where every sort must turn up at least once in 400 turns.
  for (const Case& c : {Case{6, false}, {2, true}}) {
    const auto rifleman = Ready("ApexRifleman", {4, 0}, c.Level);
    int jams = 0, taunts = 0, fumbles = 0;
    for (int turn = 0; turn < 400; ++turn) {
      // Worked out before the turn, because the turn itself changes the magazine. If what is left
      // is no more than one burst, as with 2 rounds and a burst of 4, this turn ends in a reload.
      const bool reloads = rifleman->CurMagazine <= rifleman->MainFireData->FireCount();
      const auto clips = Turn(rifleman);
      // Jams, taunts and rolls share one allowance of a single extra per turn. A fumbled reload is
      // left out of the sum because it belongs to the reloading turn, where extras are forbidden.
      const int extras = CountOf(clips, Shoot_F) + CountOf(clips, Provoke_01) + CountOf(clips, Provoke_02) +
                         CountOf(clips, Front_Roll) + CountOf(clips, Back_Roll);
      if (turn == 0 || reloads) EXPECT_EQ(extras, 0) << "turn " << turn;
      EXPECT_LE(extras, 1) << "turn " << turn;
      jams += CountOf(clips, Shoot_F);
      taunts += CountOf(clips, Provoke_01) + CountOf(clips, Provoke_02);
      fumbles += CountOf(clips, Reload_01_Fail);
    }
    EXPECT_EQ(jams > 0, c.Fumbles) << c.Level;
    EXPECT_EQ(taunts > 0, c.Fumbles) << c.Level;
    EXPECT_EQ(fumbles > 0, c.Fumbles) << c.Level;
    CharManager::DeleteChar(rifleman);
  }
}

TEST_F(Factions, AFumbledReloadThrowsItsRowAndStandsTwoSecondsLonger) {
  const auto rifleman = Ready("Raider", {4, 0});
  rifleman->MainFireData = FireData::Create("10902");
  // Turns on the last round, until a reload fails.
  std::vector<eAnimClipType> clips;
  // Setting the magazine to 1 makes each turn end in a reload, and so gives the failure a chance
  // each time. The loop stops on the turn that fails, so `clips` still holds that turn.
  for (int tries = 0; tries < 200 && !rifleman->FireData_ReloadFail; ++tries) {
    rifleman->CurMagazine = 1;
    clips = Turn(rifleman);
  }
  ASSERT_TRUE(rifleman->FireData_ReloadFail);
  EXPECT_EQ(rifleman->FireData_ReloadFail->Item->ID, "MOB102");
  EXPECT_EQ(clips.back(), kReloadStep);
  // The fumble is played just before the real reload, so a failed attempt still ends with a full
  // reload step.
  EXPECT_EQ(clips.end()[-2], Reload_02_Fail);
  EXPECT_FLOAT_EQ(rifleman->Delay_Time, 3.75f);
}

TEST_F(Factions, TheGunnersSpecialComesAtMostOnceInFourTurnsAndItsCountOutlivesThePool) {
  const auto gunner = Ready("OlymposGunner", {4, 0});
  std::vector<int> specials;
  for (int turn = 0; turn < 60; ++turn) {
    const auto clips = Turn(gunner);
    if (CountOf(clips, Action_01) + CountOf(clips, Action_02) > 0) specials.push_back(turn);
  }
  ASSERT_FALSE(specials.empty());
  // The gap is counted in turns: specials on turns 5 and 9 are allowed, on 5 and 8 they are not.
  for (size_t i = 1; i < specials.size(); ++i) EXPECT_GE(specials[i] - specials[i - 1], 4);
  // Set by hand to a value that a reset would wipe out. After the respawn it is read before any
  // think, which could change it. Unlike most state in the pool, this count is meant to carry
  // over.
  gunner->Action_Count = 3;
  gunner->OnDie(nullptr, eHitType::BodyT, 0);
  Step();
  const auto again = Reborn("OlymposGunner", gunner, {4, 0}).As<FactionFighter>();
  ASSERT_EQ(again, gunner);
  EXPECT_EQ(again->Action_Count, 3);
}

}  // namespace

namespace {

TEST_F(Factions, ARadarSiteCallsItsFiveWavesInOrderBurnsOutAndStaysAWreck) {
  const auto site = Spawn("ApexRadar6", {6, 0});
  const auto record = MakeShared<UserSpawnMob>();
  site->SetUserData(record);
  // Brought down to a tenth of its health before its first think. The waves still come one to a
  // think and not all together.
  Hurt(site, site->MaxHP * 9 / 10);
  site->StartBattle(Leader());
  std::vector<int> summons;
  for (int think = 0; think < 7; ++think) {
    site->UpdateBattle(6, {}, {});
    // Counts the steps that have no clip and no reload time, one for each trooper called. Five
    // waves bring 3 + 3 + 3 + 3 + 4, and the two zeros show that no wave is called twice.
    summons.push_back(static_cast<int>(std::ranges::count_if(
        site->PlayFireDatas, [](const auto& step) { return step->ClipType == None && step->ReloadTime == 0; })));
    site->PlayFireDatas.clear();
  }
  EXPECT_EQ(summons, (std::vector<int>{3, 3, 3, 3, 4, 0, 0}));

  // Killed, it burns out and becomes a wreck that no one can target, and its record stays broken.
  site->OnDamage(Leader(), nullptr, site->HP, eHitType::BodyT);
  Wait(4);
  EXPECT_TRUE(record->IsBroken());
  EXPECT_TRUE(site->IsBroken());
  EXPECT_FALSE(site->IsLive());
  EXPECT_EQ(site->GetClip_Idle(), Damaged);
  EXPECT_FALSE(site->Comp_BulletCollider_BodyT);
  // Its stats applied again, as at dawn or after a sleep, leave it the wreck rather than merely dead.
  site->SetHP(site->MaxHP, false, true);
  // Full health is written back, yet the broken mark in the record has to win over the number.
  EXPECT_TRUE(record->IsBroken());

  // Set up again from that record, as the zone does after a sleep or a restart, it is still the wreck.
  CharManager::DeleteChar(site);
  Step();
  const auto again = Spawn("ApexRadar6", {6, 0});
  again->SetUserData(record);
  // The record is attached first and the site then told that it is broken, the order to keep when
  // a wreck is restored. It is a new spawn, so the wreck's look has to come from this call and not
  // from the earlier death.
  again->OnBroken();
  EXPECT_TRUE(again->IsBroken());
  EXPECT_EQ(again->GetClip_Idle(), Damaged);
  EXPECT_FALSE(again->IsLive());
}

TEST_F(Factions, ARadarSitesTroopsArriveBehindAWarningAndFight) {
  const auto site = Spawn("ApexRadar6", {7, 0}).As<Monster_Battle_N_APEX_RadarSite>();
  site->DelayTime = 0.5f;
  site->StartBattle(Leader());
  // Counts by ID prefix and leaves out the site itself, so the number is 0 until the first of its
  // troops has arrived.
  const auto troops = [] {
    return std::ranges::count_if(CharManager::Inst()->CharList, [](const Ref<BaseChar>& c) {
      return c->CharID().starts_with("Apex") && c->CharID() != "ApexRadar6";
    });
  };
  ASSERT_TRUE(StepUntil([&] { return troops() > 0; }, 10));
  // Read once the troops are there, so that the loss of health checked next falls after their
  // arrival.
  const int unhurt = Leader()->HP;
  EXPECT_TRUE(StepUntil([&] { return Leader()->HP < unhurt; }, 20));
}

TEST_F(Factions, AnAlarmCallsThreeWavesOfItsLevelOnceAndRingsOnlyInBattle) {
  for (const auto& [monsterID, rowLevel] : {std::pair("ApexAlarm6", 6), {"ApexAlarm8", 8}}) {
    const auto alarm = Spawn(monsterID, {3, 0}).As<Monster_Battle_N_APEX_Alarm>();
    alarm->SetLevel(rowLevel);
    EXPECT_EQ(alarm->GetClip_Idle(), Idle);
    alarm->StartBattle(Leader());
    // The state is set directly because the idle clip depends on it: the alarm rings in Battle and
    // is quiet again as soon as it goes back to Idle, with no frame in between.
    alarm->SetState(BaseChar::eState::Battle);
    EXPECT_EQ(alarm->GetClip_Idle(), Action_01);
    alarm->UpdateBattle(3, {}, {});
    const auto waits =
        std::ranges::count_if(alarm->PlayFireDatas, [](const auto& step) { return step->ClipType == None; });
    // One wait stands for each of the three waves.
    EXPECT_EQ(waits, 3);
    for (const auto& step : alarm->PlayFireDatas) {
      if (step->ClipType == Shoot) {
        // The rows carry the level in their ID, so the alarm of level 6 may fire nothing but rows
        // beginning with "M67001V6-".
        EXPECT_TRUE(step->FireData->Item->ID.starts_with(Format("M67001V{0}-", rowLevel))) << step->FireData->Item->ID;
      }
    }
    alarm->PlayFireDatas.clear();
    alarm->UpdateBattle(3, {}, {});
    EXPECT_TRUE(alarm->PlayFireDatas.empty()) << "it rings once a life";
    alarm->SetState(BaseChar::eState::Idle);
    EXPECT_EQ(alarm->GetClip_Idle(), Idle);
    CharManager::DeleteChar(alarm);
  }
}

TEST_F(Factions, ARadioOperatorCallsBetweenBurstsAndBringsTroopsOnlyAgainstTheSquad) {
  // Given 100,000 health so that it lasts as a target through all the turns.
  const auto bystander = SpawnDummy({-6, 0}, 100'000, "Shambler");
  for (const bool againstSquad : {true, false}) {
    const auto radio = Spawn("ApexRadio6", {3, 0}).As<Monster_Battle_N_APEX_Radio>();
    // Both sides are converted to the base reference because the two branches of a conditional
    // need one common type.
    radio->StartBattle(againstSquad ? Ref<BaseObject>(Leader()) : Ref<BaseObject>(bystander));
    radio->UpdateBattle(3, {}, {-1, 0, 0});
    int calls = 0, drops = 0;
    bool lastWasCall = false;
    for (int turn = 0; turn < 200; ++turn) {
      radio->StopMove();
      radio->MoveDelay = 0;
      radio->PlayFireDatas.clear();
      radio->UpdateBattle(3, {}, {-1, 0, 0});
      const auto call =
          std::ranges::find_if(radio->PlayFireDatas, [](const auto& s) { return s->ClipType == Walkie_Talkie; });
      const bool isCall = call != radio->PlayFireDatas.end();
      // Two calls in a row are forbidden, so 200 turns hold at most 100 calls; more than 20 are
      // asked for below, which leaves room for chance.
      EXPECT_FALSE(isCall && lastWasCall) << "turn " << turn;
      lastWasCall = isCall;
      calls += isCall;
      // The test for a call must come first, since `call` may be the end of the queue and could
      // not be read. Against the bystander the operator still calls, but none of those calls may
      // bring a drop.
      drops += isCall && (*call)->SpawnAirObjName == EnemyChar::CAS_AP_C17;
    }
    EXPECT_GT(calls, 20);
    EXPECT_EQ(drops > 0, againstSquad);
    CharManager::DeleteChar(radio);
  }
}

}  // namespace

namespace {

class Bosses : public Factions {
 protected:
  // Each think's first attack step: the row it fires, or else its clip.
  static std::vector<std::string> Thinks(Ref<EnemyChar> boss, int count) {
    // One entry for each think: "-" if it queued nothing with a clip, the weapon row's ID for a
    // call, as calls share their clips and differ by row, and the clip's name for anything else.
    // Later steps of the same think are not recorded.
    std::vector<std::string> plays;
    for (int think = 0; think < count; ++think) {
      boss->StopMove();
      boss->MoveDelay = 0;
      boss->PlayFireDatas.clear();
      boss->UpdateBattle(3, ToVec3(PosOf(Leader())), Toward(boss));
      const auto step = std::ranges::find_if(boss->PlayFireDatas, [](const auto& s) { return s->ClipType != None; });
      if (step == boss->PlayFireDatas.end()) {
        plays.push_back("-");
      } else if ((*step)->ClipType == Walkie_Talkie || (*step)->ClipType == Help) {
        plays.push_back((*step)->FireData->Item->ID);
      } else {
        plays.push_back(std::string(EnumName((*step)->ClipType)));
      }
    }
    boss->PlayFireDatas.clear();
    return plays;
  }

  // Reads whatever the story has put up, as the player would, for as long as it keeps talking.
  void ReadDialogues(double seconds) {
    // Closes at most one window every tenth of a second and runs for the full time even when
    // nothing is open, so it also serves as the wait for the scene.
    for (double waited = 0; waited < seconds; waited += 0.1) {
      if (UIWindow::TopWindow) UIWindow::TopWindow->Close();
      Wait(0.1);
    }
  }

  static bool Listed(Ref<BaseChar> c) { return std::ranges::count(CharManager::Inst()->CharList, c) > 0; }

  Ref<CameraFollow> Follow() {
    // Adds the follower to the arena's camera if it has none and points it at the leader. Call it
    // before the boss falls, or it would take the camera back from him.
    const auto follow = View->GetNode().GetOrAdd<CameraFollow>();
    follow->SetPlayer(Leader()->NodeRef(), true);
    return follow;
  }
};

TEST_F(Bosses, ACommanderKnockedTo15PerCentCallsEachStageInTurnThenFightsHisCycle) {
  const auto marcus = Spawn("Marcus", {3, 0}).As<Monster_Battle_N_APEX_Marcus>();
  marcus->StartBattle(Leader());
  EXPECT_EQ(Thinks(marcus, 1), (std::vector<std::string>{"-"})) << "the first think only opens";
  // Losing 85 per cent at one blow makes all four stages due together, and they must still come
  // one to a think, in order.
  Hurt(marcus, marcus->MaxHP * 85 / 100);
  // Four thinks go to the stages, the next six to two rounds of Shoot, Shoot, Skill01_2H, and the
  // eleventh to the call that closes the cycle.
  EXPECT_EQ(Thinks(marcus, 11),
            (std::vector<std::string>{"M64001-3V1", "M64001-3V1", "M64001-3", "M64001-3", "Shoot", "Shoot",
                                      "Skill01_2H", "Shoot", "Shoot", "Skill01_2H", "M64001-4"}));
}

TEST_F(Bosses, TheScavengerLeaderSwitchesGunsAtHalfHealthKeepsHisMagazineAndWhistlesUpHisGangInTurn) {
  const auto hikan = Spawn("Hikan", {3, 0}).As<Monster_Battle_N_SC_Hikan>();
  hikan->StartBattle(Leader());
  Thinks(hikan, 1);
  EXPECT_EQ(hikan->FireData_Main->Item->ID, "M34001W1");
  // An odd count, easy to tell from a fresh magazine, to show whether changing guns refills it.
  hikan->CurMagazine = 7;
  Hurt(hikan, hikan->MaxHP / 2);
  ASSERT_FLOAT_EQ(hikan->HealthRate(), 50);
  const auto plays = Thinks(hikan, 3);
  EXPECT_EQ(hikan->FireData_Main->Item->ID, "M34001W2");
  EXPECT_EQ(plays[0], "M34001-3");
  EXPECT_EQ(plays[1], "M34001-4");
  EXPECT_NE(plays[2], "M34001-4") << "the third stage waits for a quarter";
  EXPECT_LE(hikan->CurMagazine, 7);
  // The thinks after the change may have fired a burst, so up to one burst may be missing: with
  // bursts of 3 the count would lie between 4 and 7. More than 7 would mean a refill.
  EXPECT_GE(hikan->CurMagazine, 7 - hikan->FireData_Main->FireCount()) << "the new gun goes on with the old magazine";
}

TEST_F(Bosses, TheCommanderFallsWalksOutToTheRightFadesAndHandsTheCameraBack) {
  const auto follow = Follow();
  const auto marcus = Spawn("Marcus", {3, 0}).As<Monster_Battle_N_APEX_Marcus>();
  marcus->StartBattle(Leader());
  EXPECT_TRUE(USER::Event()->IsDone(eEventType::Meet_Boss_AP));
  marcus->OnDamage(Leader(), nullptr, marcus->HP, eHitType::BodyT);
  ReadDialogues(2);
  // A blow that takes all his health doesn't remove him: two seconds on he is still walking and
  // the camera is on him.
  EXPECT_EQ(follow->Player, marcus->NodeRef());
  EXPECT_GT(PosOf(marcus).x, 3.2f) << "walks right";
  ReadDialogues(15);
  ASSERT_FALSE(Listed(marcus));
  // He leaves the list, but his last position can still be read, and it shows how far he walked:
  // from x = 3 to about 22.
  EXPECT_NEAR(PosOf(marcus).x, 22, 1);
  EXPECT_TRUE(USER::Event()->IsDone(eEventType::Kill_Boss_AP));
  EXPECT_EQ(follow->Player, Leader()->NodeRef());

  // Once he has escaped, a later fall removes him at once.
  const auto again = Spawn("Marcus", {3, 0});
  again->OnDamage(Leader(), nullptr, again->HP, eHitType::BodyT);
  // One step is enough here, where the first fall needed its whole scene, because the event of his
  // defeat is already marked as done.
  Step();
  EXPECT_FALSE(Listed(again));
}

TEST_F(Bosses, ACommanderRemovedWhileEscapingGivesTheCameraBackToTheLeader) {
  const auto follow = Follow();
  const auto marcus = Spawn("Marcus", {3, 0});
  marcus->StartBattle(Leader());
  marcus->OnDamage(Leader(), nullptr, marcus->HP, eHitType::BodyT);
  ReadDialogues(2);
  // Makes sure the camera really was on him; otherwise the check after his removal would prove
  // nothing.
  ASSERT_EQ(follow->Player, marcus->NodeRef());
  CharManager::DeleteChar(marcus);
  Step();
  EXPECT_EQ(follow->Player, Leader()->NodeRef());
  // His pooled copy, reused, does not take the camera.
  Spawn("Raider", {-4, 0});
  // Leaves time for anything still pending from the broken-off scene to run in the reused body.
  Wait(3);
  EXPECT_EQ(follow->Player, Leader()->NodeRef());
}

}  // namespace

namespace {

TEST_F(Bosses, TheGunshipFiresOnlyAheadAndSlipsToTheRightOfATargetBehindIt) {
  // The stand-off: raised to 6 first, then held inside its range less 4.
  EXPECT_FLOAT_EQ(Monster_Battle_N_APEX_Heli::StandOff(30, 20), 16);
  EXPECT_FLOAT_EQ(Monster_Battle_N_APEX_Heli::StandOff(3, 20), 6);
  // Here the order of the two limits matters: 7 is above the floor of 6, but the cap of 9 - 4 = 5
  // wins, even though it lies below the floor.
  EXPECT_FLOAT_EQ(Monster_Battle_N_APEX_Heli::StandOff(7, 9), 5);

  const auto heli = Spawn("ApexGunship", {-6, 0}).As<Monster_Battle_N_APEX_Heli>();
  heli->StartBattle(Leader());
  Thinks(heli, 1);
  // The leader is on its right, behind it: it never fires its gun, and moves twice before its rear gun speaks.
  const auto behind = Thinks(heli, 3);
  EXPECT_EQ(behind[0], "-");
  EXPECT_EQ(behind[1], "-");
  EXPECT_EQ(behind[2], "Atk3");
  // Firing the rear gun sets the count of moves back to 0, so it has to move again before the next
  // such shot.
  EXPECT_EQ(heli->Move_Count, 0);

  // It falls for half a second and blows up, although it is taken away at the same moment.
  heli->OnDie(nullptr, eHitType::BodyT, 0);
  // Long enough for the fall of half a second. The explosion is looked for under the object
  // manager's node because the gunship itself is gone by then.
  Wait(1);
  EXPECT_FALSE(Listed(heli));
  EXPECT_TRUE(ObjectManager::Node()->FindDescendant("EXPLOSION_BIG"));
}

}  // namespace

namespace {

// Of APEX, only its collared beast barks when it finds the squad; a rifleman's call is silent. Either brings the idle
// APEX around it into the fight.
TEST_F(Factions, OnlyTheTrackerBarksItsCallAndEitherCallBringsIdleApex) {
  struct Case {
    const char* MonsterID;
    bool Barks;
  };
  for (const Case& c : {Case{"ApexTracker", true}, {"ApexRifleman", false}}) {
    SCOPED_TRACE(c.MonsterID);
    const auto caller = Spawn(c.MonsterID, {9, 0}, "Dummy");
    // Stands 4 units from the caller with nothing to do, so a target on it can be put down to the
    // call.
    const auto kin = Spawn("ApexRifleman", {13, 0}, "Dummy");
    caller->StartBattle(Leader());
    caller->PlayFirstAction(true);
    // A bark is a Help step that fires a row beginning with "MOB32"; both are required, so a Help
    // step with another row doesn't count.
    const bool barked = std::ranges::any_of(caller->PlayFireDatas, [](const auto& step) {
      return step->ClipType == Help && step->FireData->Data->WeaponID.starts_with("MOB32");
    });
    EXPECT_EQ(barked, c.Barks);
    EXPECT_EQ(kin->Target, Leader());
    CharManager::DeleteChar(caller);
    // The kin goes too, since one already in battle would make the next case pass without a call.
    CharManager::DeleteChar(kin);
    Step();
  }
}

}  // namespace
