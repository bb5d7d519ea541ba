#include "combat/CharManager.h"
#include "combat/TeamChar.h"
#include "data/common/CommonInfo.h"
#include "data/maps/ZoneInfo.h"
#include "data/monsters/MonsterInfo.h"
#include "data/npcs/BedInfo.h"
#include "data/texts/TextData.h"
#include "engine/gui/GuiButton.h"
#include "engine/gui/GuiCanvas.h"
#include "engine/gui/GuiControl.h"
#include "engine/gui/GuiRect.h"
#include "foundation/Util.Ranges.h"
#include "journeys/FieldJourney.h"
#include "monsters/EnemyChar.h"
#include "monsters/EnemyChar_WD.h"
#include "monsters/Monster_PC_UH60.h"
#include "monsters/NPC.h"
#include "monsters/Rope.h"
#include "monsters/Survivor.h"
#include "monsters/TeamDrone.h"
#include "monsters/factions/ApexSites.h"
#include "monsters/factions/FactionBosses.h"
#include "player/GameUtil.Camp.h"
#include "player/USER.h"
#include "player/UserData.h"
#include "player/UserGameTime.h"
#include "player/UserNPC.h"
#include "player/map/DropItemBoxData.h"
#include "player/map/UserSpawn.h"
#include "player/map/UserWorld.h"
#include "player/squad/UserChar.h"
#include "player/story/MissionManager.h"
#include "player/story/UserEvent.h"
#include "player/story/UserGoal.h"
#include "player/story/UserStory.h"
#include "presentation/sound/SoundBGM.h"
#include "presentation/sound/SoundManager.h"
#include "support/GameTest.h"
#include "ui/UIItemCurrentMission.h"
#include "ui/UIWindowControl.h"
#include "ui/UIWindowWorldMain.h"
#include "ui/controls/MobileJoystick_UI.h"
#include "ui/framework/UIWindowManager.h"
#include "windows/map/UIItemWorldMapTile.h"
#include "windows/map/UIWindowWorldMap.h"
#include "windows/menu/UIWindowHelp.h"
#include "windows/story/UIWindowDialogue.h"
#include "windows/story/UIWindowEnding.h"
#include "world/BgManager.h"
#include "world/CameraEffector.h"
#include "world/CameraFollow.h"
#include "world/Door.h"
#include "world/DropItemBox.h"
#include "world/GameUtil.World.h"
#include "world/Gate.h"
#include "world/InteractionManager.h"
#include "world/InteractionObj.h"
#include "world/MapData.h"
#include "world/SpawnManager.h"
#include "world/WorldMain.h"

namespace {

constexpr int kStickFinger = 1, kFireFinger = 2;
constexpr const char *kCamp = "Zone_X11Y15", *kHollows = "Zone_X12Y15", *kFarms = "Zone_X11Y14", *kWood = "Zone_X10Y14",
                     *kPass = "Zone_X13Y13", *kStrip = "Zone_X14Y13";

// The squad meets the monsters of the Basin's far end, acting through the stick, the action button and taps.
class MonsterJourney : public FieldJourney {
 protected:
  [[nodiscard]] bool GoTo(const std::string& mapID, Vec2 at) {
    Conductor()->MoveMap(mapID, Vec3(at, 0));
    return StepUntil([&] { return BgManager::CurMapID() == mapID && !Conductor()->IsLoading; }, 30);
  }

  // The player reads each line of whatever conversation is open, until `done`.
  [[nodiscard]] bool ReadOnUntil(const std::function<bool()>& done, double seconds) {
    return StepUntil(
        [&] {
          if (const auto talk = UIWindowManager::Find<UIWindowDialogue>(); talk && talk->IsShow()) talk->OnNext();
          Wait(0.2);
          return done();
        },
        seconds);
  }

  static Ref<NPC> FindNPC(const std::string& id) {
    for (const Ref<NPC>& npc : BgManager::Inst()->Npcs) {
      if (npc && npc->GetNPCID() == id) return npc;
    }
    return nullptr;
  }

  // The squad stays on its feet: these journeys are about what the monsters do, not about surviving them.
  static void KeepSquadStanding() {
    for (const Ref<TeamChar>& member : CharManager::Inst()->Teams) {
      if (member && member->IsLive()) member->HP = member->MaxHP;
    }
  }
};

// The last mission: at the tilt-rotor on the Last Strip it completes, the aircraft runs down the strip under the
// bombs, the ending and its last conversation play, and the squad wakes in the camp with its controls.
TEST_F(MonsterJourney, TheLastMissionEndsUnderBombsAndTheSquadWakesInTheCamp) {
  EnterWorld();
  ASSERT_TRUE(GoTo(kStrip, {-20, 1.5f}));
  const Ref<NPC> aircraft = FindNPC("3006");
  ASSERT_TRUE(aircraft) << "the tilt-rotor waits on the strip";
  const Vec2 parked = PosOf(aircraft);
  ASSERT_TRUE(MissionManager::Inst()->AcceptMission("M1004"));
  Step(5);
  Screenshot("LastStrip_TheAircraftWaits");
  ExpectCleanTexts();

  // Into the trigger by its side; the event takes the controls at once.
  Press(StickHome(), kStickFinger);
  const bool boarded = StepUntil(
      [&] {
        Steer(parked + Vec2(-2.5f, -2.5f));
        return Conductor()->IsEvent;
      },
      60);
  Release(kStickFinger);
  ASSERT_TRUE(boarded);
  EXPECT_TRUE(USER::GetMission("M1004")->IsComplete());

  // It runs to the right with the camera on it, and the bombs shake the view.
  bool shook = false;
  float ran = 0;
  ASSERT_TRUE(StepUntil(
      [&] {
        shook |= CameraEffector::IsValid() && CameraEffector::Inst()->IsWorking;
        const float before = ran;
        if (aircraft) ran = std::max(ran, PosOf(aircraft).x - parked.x);
        if (before < 12 && ran >= 12) Screenshot("LastStrip_UnderBombs");
        return UIWindowManager::IsShow<UIWindowEnding>();
      },
      30));
  EXPECT_TRUE(shook);
  EXPECT_GT(ran, 20);
  Wait(1);
  Screenshot("LastStrip_TheEnding");
  ExpectCleanTexts();

  ASSERT_TRUE(ReadOnUntil(
      [] {
        return BgManager::CurMapID() == kCamp && !Conductor()->IsLoading && !UIWindowManager::IsShow<UIWindowEnding>();
      },
      90));
  Wait(1);
  EXPECT_FALSE(Conductor()->IsEvent);
  EXPECT_LT(Math::Distance(LeaderPos(), Vec2(0, -4)), 0.6f);
  EXPECT_EQ(CameraFollow::Inst()->Player, CharManager::LeaderInst()->NodeRef());
  Screenshot("LastStrip_BackInTheCamp");
  // The story is over, and the camp says what is left: the leader's first words there send her to Odile, at whom the
  // mission line points.
  ASSERT_TRUE(StepUntil([] { return USER::GetMission("M1005") && USER::GetMission("M1005")->IsProgress(); }, 5));
  Step(2);
  const auto& lines = UIWindowWorldMain::Inst()->MissionList;
  EXPECT_TRUE(std::ranges::any_of(lines, [](const auto& line) {
    return line && line->UserData()->ID == "M1005" && line->ValidTarget;
  })) << "no mission line points at Odile after the ending";
  // The stick moves the leader again.
  EXPECT_TRUE(WalkTo(LeaderPos() + Vec2(2, 0), 10));
}

// Marcus keeps the pass. Met, he speaks and his music plays; each fifth of his health he has lost brings a drop of
// troops; felled, he limps out by the gate on the right with the camera on him, his parting words play, and the
// camera and the controls come back to the squad.
TEST_F(MonsterJourney, MarcusCallsADropAtEachFifthAndLimpsOutByTheRightHandGate) {
  EnterWorld();
  ASSERT_TRUE(GoTo(kPass, {13, 7.5f}));
  Ref<Monster_Battle_N_APEX_Marcus> marcus;
  for (const Ref<BaseChar>& c : CharManager::Inst()->CharList) {
    if (const auto m = c.As<Monster_Battle_N_APEX_Marcus>()) marcus = m;
  }
  ASSERT_TRUE(marcus) << "he keeps the yard behind the wall";
  Ref<Gate> right;
  for (const Ref<Gate>& gate : BgManager::Inst()->Gates) {
    if (gate && gate->DirType == eMapGateDirType::Right) right = gate;
  }
  ASSERT_TRUE(right);
  // A squad fresh from the wreck would need the whole evening for him; at half his health he still lasts long enough
  // between his fifths to call each drop.
  marcus->MaxHP = marcus->HP = marcus->MaxHP / 2;
  Screenshot("KestrelPass_TheYard");
  ExpectCleanTexts();

  // Into the yard through the gap, firing.
  bool met = false, music = false, firing = false;
  std::vector<float> stagesAt;
  int troops = 0;
  Press(StickHome(), kStickFinger);
  Press(ActionButton(), kFireFinger);
  const bool felled = StepUntil(
      [&] {
        KeepSquadStanding();
        if (const auto talk = UIWindowManager::Find<UIWindowDialogue>(); talk && talk->IsShow()) {
          // The conversation takes the touches; once it is read the thumb goes back on the fire button.
          met = firing = true;
          talk->OnNext();
          return false;
        }
        if (std::exchange(firing, false)) {
          Release(kFireFinger);
          Press(ActionButton(), kFireFinger);
        }
        music |= EnemyChar::HasSpawnedBossFlag(eSpawnedBossFlag::Boss) && SoundManager::Inst()->BGM->IsPlaying();
        if (marcus->SPATK_Count > std::ssize(stagesAt)) stagesAt.push_back(marcus->HealthRate());
        for (const Ref<BaseChar>& c : CharManager::Inst()->CharList) troops += c && c->CharID() == "ApexRifleman4";
        if (Math::Distance(PosOf(marcus), LeaderPos()) > 6) {
          Steer(PosOf(marcus));
        } else {
          MoveTo(StickHome(), kStickFinger);
        }
        return marcus->IsEscaping;
      },
      300);
  Release(kFireFinger);
  Release(kStickFinger);
  ASSERT_TRUE(felled) << "his health: " << marcus->HealthRate() << "%";
  EXPECT_TRUE(met) << "the meeting";
  EXPECT_TRUE(music);
  ASSERT_EQ(stagesAt.size(), 4u);
  for (size_t i = 0; i < stagesAt.size(); ++i) EXPECT_LE(stagesAt[i], 80 - 20 * static_cast<float>(i)) << i;
  EXPECT_GT(troops, 0) << "the drops brought troops";

  // He walks out to the right, the camera on him and the controls locked.
  EXPECT_FALSE(UIWindowControl::This->Enabled);
  EXPECT_EQ(CameraFollow::Inst()->Player, marcus->NodeRef());
  Wait(2);
  Screenshot("KestrelPass_HeLimpsOff");
  Vec2 lastSeen = PosOf(marcus);
  bool farewell = false;
  ASSERT_TRUE(ReadOnUntil(
      [&] {
        KeepSquadStanding();
        farewell |= UIWindowManager::IsShow<UIWindowDialogue>();
        if (marcus && marcus->IsEscaping) lastSeen = PosOf(marcus);
        return !marcus || !marcus->IsEscaping;
      },
      60));
  EXPECT_TRUE(farewell) << "his parting words";
  EXPECT_TRUE(ReadOnUntil([] { return !UIWindowManager::IsShow<UIWindowDialogue>(); }, 20));
  EXPECT_TRUE(USER::Event()->IsDone(eEventType::Kill_Boss_AP));
  EXPECT_EQ(CameraFollow::Inst()->Player, CharManager::LeaderInst()->NodeRef());
  EXPECT_TRUE(UIWindowControl::This->Enabled);
  EXPECT_LT(Math::Distance(lastSeen, Vec2(right->LinkPos())), 1.5f) << "he left by the right-hand gate";
  EXPECT_TRUE(WalkTo(LeaderPos() + Vec2(-2, 0), 10));
}

// While a scene has the controls (the commander's walk-out, say) the squad cannot answer fire, so none is aimed at
// it: a gunman in plain view holds his fire until the controls are back, then opens it.
TEST_F(MonsterJourney, NothingFiresAtTheSquadWhileASceneHasTheControls) {
  EnterWorld();
  ASSERT_TRUE(GoTo(kCamp, {0, -4}));
  const Ref<TeamChar> leader = CharManager::LeaderInst();
  const auto gunman = SpawnManager::SpawnRealtimeMob("ApexRifleman", 10, Vec3(LeaderPos() + Vec2(3, 1), 0), true,
                                                     eSpawnEffectType::None)
                          .As<EnemyChar>();
  ASSERT_TRUE(gunman);
  Step(2);
  ASSERT_TRUE(CharManager::IsInView(gunman));
  Conductor()->SetEnableUI(false);
  gunman->StartBattle(leader);
  const int unhurt = leader->HP;
  int lowest = unhurt;
  for (int frame = 0; frame < Math::RoundToInt(6 / FrameTime); ++frame) {
    Step();
    lowest = std::min(lowest, leader->HP);
  }
  EXPECT_EQ(lowest, unhurt) << "shot while the controls were off";
  Conductor()->SetEnableUI(true);
  EXPECT_TRUE(StepUntil([&] { return leader->HP < unhurt; }, 10)) << "with the controls back, he fires";
}

// A survivor hides behind a door of the farmhouse's upper floor: let out and talked to, it walks out and the count of
// the rescued rises by one. Then, at the camp's heliport, the helicopter is called to the Hollows: it comes in with
// its door shut, slides it open and lets its rope down; the squad is carried to the Hollows' pad, where the helicopter
// pulls its rope up and leaves, and both of the squad's drones are still with it.
TEST_F(MonsterJourney, ARescueBehindADoorThenTheHelicopterToTheHollowsWithBothDrones) {
  EnterWorld();
  for (const char* id : {"3001", "3002", "3005", "3007"}) USER::GetNPC(id, true)->Grade = 1;  // all mended at camp
  USER::Data()->UpdateDroneSkills();
  CharManager::Inst()->CheckDrone();
  USER::Data()->World->ActivatedZone.push_back("Zone_X12Y15");
  const auto rescued = [] {
    const auto count = USER::Data()->Goal->GetCount(eGoalType::Survivor);
    return count ? count->Count : 0;
  };

  // The hideout upstairs.
  ASSERT_TRUE(GoTo("Farmhouse_2F", {2, 0}));
  Ref<Door> hideout;
  for (const Ref<Door>& door : BgManager::Inst()->Doors) {
    if (door && door->RawData && door->RawData->ID == "Hideout") hideout = door;
  }
  ASSERT_TRUE(hideout);
  const Vec2 atDoor = hideout->Link ? Vec2(hideout->Link->Position()) : PosOf(hideout);
  // Up against it, and the squad stands while the bar fills.
  ASSERT_TRUE(WalkTo(atDoor));
  ASSERT_TRUE(StepUntil([&] { return hideout->IsOpen; }, 5));
  Ref<Survivor> survivor;
  ASSERT_TRUE(StepUntil(
      [&] {
        for (const Ref<BaseChar>& c : CharManager::Inst()->CharList) {
          if (const auto found = c.As<Survivor>(); found && found->IsTargetable()) survivor = found;
        }
        return static_cast<bool>(survivor);
      },
      10));
  Screenshot("Rescue_FoundInHiding");
  const double before = rescued();
  ASSERT_TRUE(WalkTo(PosOf(survivor) + Vec2(-1, 0)));
  ASSERT_TRUE(StepUntil([&] { return InteractionManager::Inst()->NearObj == survivor->Interaction; }, 3));
  Tap(ActionButton());
  ASSERT_TRUE(StepUntil([] { return UIWindowManager::IsShow<UIWindowDialogue>(); }, 5));
  Screenshot("Rescue_TheTalk");
  ExpectCleanTexts();
  ASSERT_TRUE(ReadOnUntil([&] { return !survivor->IsTargetable(); }, 20));
  EXPECT_EQ(rescued(), before + 1);
  const Vec2 hidAt = PosOf(survivor);
  ASSERT_TRUE(StepUntil([&] { return !survivor->IsValid(); }, 20)) << "it walks out and is gone";
  EXPECT_EQ(rescued(), before + 1) << "counted once";
  EXPECT_NE(hidAt, PosOf(hideout));

  // The camp's heliport.
  ASSERT_TRUE(GoTo(kCamp, {-16, -8}));
  Ref<NPC> pad = FindNPC("3007");
  ASSERT_TRUE(pad);
  const Ref<InteractionObj> talk = pad->GetNode().GetBelow<InteractionObj>();
  ASSERT_TRUE(talk);
  Press(StickHome(), kStickFinger);
  const bool atPad = StepUntil(
      [&] {
        Steer(PosOf(talk));
        return InteractionManager::Inst()->NearObj == talk;
      },
      20);
  Release(kStickFinger);
  ASSERT_TRUE(atPad);
  GameUtil::OnFunction(eFunction::Heli_Ride, "3005");  // what the helicopter's crew does when spoken to
  ASSERT_TRUE(StepUntil([] { return UIWindowManager::IsShow<UIWindowWorldMap>(); }, 3));
  Ref<UIItemWorldMapTile> hollows;
  for (const auto& tile : UIWindowManager::Find<UIWindowWorldMap>()->Tiles) {
    if (tile->Data && tile->Data->ZoneDateID == "Zone_X12Y15") hollows = tile;
  }
  ASSERT_TRUE(hollows && hollows->Teleport);
  Screenshot("Heliport_TheWorldMap");
  const auto point = GuiProbe::TouchPointOf(hollows->Btn);
  ASSERT_TRUE(point);
  Tap(*point);

  // It comes in with its door shut, opens it over the pad and lets the rope down.
  const auto heli = [] {
    for (const Ref<BaseChar>& c : CharManager::Inst()->CharList) {
      if (const auto found = c.As<Monster_PC_UH60>()) return found;
    }
    return Ref<Monster_PC_UH60>();
  };
  ASSERT_TRUE(StepUntil([&] { return static_cast<bool>(heli()); }, 3));
  const Ref<Monster_PC_UH60> pickUp = heli();
  EXPECT_TRUE(pickUp->IsFoceMove);
  EXPECT_NEAR(pickUp->Door->LocalPosition().x, pickUp->DoorCloseX, 1e-3f);
  ASSERT_TRUE(StepUntil([&] { return pickUp && !pickUp->IsFoceMove; }, 10));
  EXPECT_LT(Math::Distance(PosOf(pickUp), PosOf(pad)), 0.5f);
  ASSERT_TRUE(StepUntil([&] { return pickUp && pickUp->Door->LocalPosition().x > pickUp->DoorOpenX - 0.01f; }, 3));
  Wait(1.5);
  Screenshot("Heliport_TheRopeDown");

  // The Hollows' pad: set down, the rope pulled up, and off to the right.
  ASSERT_TRUE(StepUntil([] { return BgManager::CurMapID() == "Zone_X12Y15" && !Conductor()->IsLoading; }, 20));
  ASSERT_TRUE(StepUntil([&] { return static_cast<bool>(heli()); }, 3)) << "the drop-off";
  const Ref<Monster_PC_UH60> dropOff = heli();
  const Vec2 over = PosOf(dropOff);
  Wait(0.8);
  Screenshot("Heliport_SetDown");
  ASSERT_TRUE(StepUntil([&] { return !dropOff || !dropOff->IsValid() || PosOf(dropOff).x > over.x + 5; }, 15));
  ASSERT_TRUE(StepUntil([&] { return !heli(); }, 15)) << "it leaves";
  EXPECT_LT(Math::Distance(LeaderPos(), over), 3) << "set down at the pad";
  for (const Ref<TeamDrone>& drone : {CharManager::Inst()->GetDroneEB(), CharManager::Inst()->GetDroneBF()}) {
    ASSERT_TRUE(drone);
    EXPECT_TRUE(drone->IsLive());
    EXPECT_LT(Math::Distance(PosOf(drone), LeaderPos()), 6) << "it follows";
  }
  Screenshot("Heliport_InTheHollows");
}

// The APEX listening post on the Hollows' heath. Worn down by the squad's fire it calls its five waves, each troop
// behind a warning; wrecked, it burns out, and it is still the wreck after a night's sleep and after a restart.
TEST_F(MonsterJourney, ARadarSiteWreckedStaysAWreckThroughASleepAndARestart) {
  EnterWorld();
  const auto findSite = [] {
    for (const Ref<BaseChar>& c : CharManager::Inst()->CharList) {
      if (const auto site = c.As<Monster_Battle_N_APEX_RadarSite>()) return site;
    }
    return Ref<Monster_Battle_N_APEX_RadarSite>();
  };
  ASSERT_TRUE(GoTo(kHollows, {22, -4}));
  Ref<Monster_Battle_N_APEX_RadarSite> site = findSite();
  ASSERT_TRUE(site);
  ASSERT_FALSE(site->IsBroken());
  // A fresh squad would be at it until dark; a site worn to a tenth still calls every wave, and sooner.
  site->MaxHP = site->HP = site->MaxHP / 2;
  site->DelayTime = 1;

  int troops = 0;  // the most standing at once
  Press(StickHome(), kStickFinger);
  Press(ActionButton(), kFireFinger);
  const bool wrecked = StepUntil(
      [&] {
        KeepSquadStanding();
        int standing = 0;
        for (const Ref<BaseChar>& c : CharManager::Inst()->CharList) standing += c && c->IsLive() && c->IsEnemy();
        troops = std::max(troops, standing - 1);
        if (Math::Distance(PosOf(site), LeaderPos()) > 6) {
          Steer(PosOf(site));
        } else {
          MoveTo(StickHome(), kStickFinger);
        }
        return site->IsBroken();
      },
      300);
  Release(kFireFinger);
  Release(kStickFinger);
  ASSERT_TRUE(wrecked) << "its health: " << site->HealthRate() << "%";
  EXPECT_EQ(site->MonsterWave, 5);
  EXPECT_GT(troops, 0) << "its waves arrived";
  Wait(1);
  Screenshot("RadarSite_Wrecked");
  EXPECT_FALSE(site->IsLive());
  EXPECT_FALSE(site->Comp_BulletCollider_BodyT);

  // A night in the camp, and back: still the wreck.
  ASSERT_TRUE(GoTo(kCamp, {0, -4}));
  Conductor()->Sleep(BED_INFO::Get(1));
  ASSERT_TRUE(StepUntil([] { return USER::Data()->IsRevive; }, 10));
  Wait(1.5);
  ASSERT_TRUE(GoTo(kHollows, {22, -4}));
  site = findSite();
  ASSERT_TRUE(site);
  EXPECT_TRUE(site->IsBroken());
  EXPECT_FALSE(site->IsLive());

  // And after the game is shut and started again.
  Restart(30);
  EnterWorld();
  ASSERT_EQ(BgManager::CurMapID(), kHollows);
  site = findSite();
  ASSERT_TRUE(site);
  EXPECT_TRUE(site->IsBroken());
  EXPECT_FALSE(site->IsLive());
  EXPECT_EQ(site->GetClip_Idle(), eAnimClipType::Damaged);
  Screenshot("RadarSite_StillAWreck");
}

// A pack of runners in the Thornwood. Shot at, one calls its idle kin nearby into the fight; a kill counts for the
// hunting mission and gives experience and a drop. Left and come back to, the wounded have kept their HP
// and the dead are still dead.
TEST_F(MonsterJourney, APackShotAtJoinsInAndKeepsItsWoundsAndItsDeadAfterTheSquadLeaves) {
  EnterWorld();
  ASSERT_TRUE(GoTo(kWood, {12, -4}));
  ASSERT_TRUE(MissionManager::Inst()->AcceptMission("M0001"));
  const auto pack = [] {
    std::vector<Ref<EnemyChar>> found;
    for (const Ref<BaseChar>& c : CharManager::Inst()->CharList) {
      const Ref<EnemyChar> e = c.As<EnemyChar>();
      if (e && e->IsLive() && e->UserData && e->UserData->Key == 7) found.push_back(e);
    }
    return found;
  };
  const std::vector<Ref<EnemyChar>> all = pack();
  ASSERT_EQ(all.size(), 3u);
  for (const Ref<EnemyChar>& e : all) ASSERT_EQ(e->CurState, EnemyChar::eState::Idle);
  const auto callRange = [](const Ref<EnemyChar>& e) { return Util::ConvertWP(float(e->MonsterData->HelpCallRange)); };
  // A caller with kin well within its call, for it steps towards the squad before it calls.
  constexpr float kMargin = 2;
  Ref<EnemyChar> caller;
  for (const Ref<EnemyChar>& a : all) {
    for (const Ref<EnemyChar>& b : all) {
      if (!caller && a != b && a->MonsterData->UseHelpCall &&
          Math::Distance(PosOf(a), PosOf(b)) <= callRange(a) - kMargin) {
        caller = a;
      }
    }
  }
  ASSERT_TRUE(caller) << "a runner with its kin beside it";
  Vec2 kin;
  for (const Ref<EnemyChar>& e : all) kin += PosOf(e) / 3.f;
  const int exp = USER::Data()->CharList.at(0)->Exp, level = USER::Data()->CharList.at(0)->Level;
  int killed = 0, needed = 0;
  USER::GetMissionCountMax("M0001", killed, needed);
  const int killedBefore = killed;
  std::vector<Ref<EnemyChar>> neighbours;
  for (const Ref<EnemyChar>& e : all) {
    if (e != caller && Math::Distance(PosOf(e), PosOf(caller)) <= callRange(caller) - kMargin) neighbours.push_back(e);
  }
  // Round to its far side, so that it is the nearest; then the fire button, until it is hit.
  CharManager::Inst()->MoveTeams(PosOf(caller) + Math::Normalize(PosOf(caller) - kin) * 6.5f, true);
  Step(2);
  Press(ActionButton(), kFireFinger);
  ASSERT_TRUE(
      StepUntil([&] { return caller->HP < caller->MaxHP || caller->CurState == EnemyChar::eState::Battle; }, 10));
  Release(kFireFinger);
  Wait(1.5);
  ASSERT_GE(neighbours.size(), 1u);
  for (const Ref<EnemyChar>& e : neighbours) {
    EXPECT_EQ(e->CurState, EnemyChar::eState::Battle) << e->CharID() << " joined the fight";
    EXPECT_TRUE(e->Target && e->Target->IsPC());
  }
  Screenshot("Pack_JoinsIn");

  const auto nearest = [&] {
    Ref<EnemyChar> pick;
    for (const Ref<EnemyChar>& e : pack()) {
      if (!pick || Math::Distance(PosOf(e), LeaderPos()) < Math::Distance(PosOf(pick), LeaderPos())) pick = e;
    }
    return pick;
  };
  const auto hurt = [&] {
    return std::ranges::count_if(pack(), [](const Ref<EnemyChar>& e) { return e->HP < e->MaxHP; });
  };

  // Fire until one is down and the other hurt.
  Press(StickHome(), kStickFinger);
  Press(ActionButton(), kFireFinger);
  ASSERT_TRUE(StepUntil(
      [&] {
        KeepSquadStanding();
        if (const Ref<EnemyChar> e = nearest(); e && Math::Distance(PosOf(e), LeaderPos()) > 5) {
          Steer(PosOf(e));
        } else {
          MoveTo(StickHome(), kStickFinger);
        }
        return pack().size() <= 2 && hurt() > 0;
      },
      60));
  Release(kFireFinger);
  Release(kStickFinger);
  USER::GetMissionCountMax("M0001", killed, needed);
  EXPECT_EQ(killed, killedBefore + 3 - static_cast<int>(pack().size()));
  const auto saved = USER::Data()->CharList.at(0);
  EXPECT_TRUE(saved->Exp > exp || saved->Level > level) << "experience for the kill";
  EXPECT_TRUE(std::ranges::any_of(BgManager::Inst()->DropItems, [](const Ref<DropItemBox>& box) {
    return box && box->IsActive && box->UserData && box->UserData->IsDrop;
  })) << "a drop";
  Screenshot("Pack_OneDown");

  // What the squad leaves behind, as it goes.
  struct Left {
    int Index1, Index2, HP;
  };
  std::vector<Left> left;
  for (const Ref<EnemyChar>& e : pack()) left.push_back({e->UserData->Index1, e->UserData->Index2, e->HP});
  ASSERT_TRUE(GoTo(kCamp, {0, -4}));
  Wait(1);
  ASSERT_TRUE(GoTo(kWood, {-20, 14}));
  Step(5);
  const std::vector<Ref<EnemyChar>> again = pack();
  ASSERT_EQ(again.size(), left.size()) << "the dead stay dead";
  for (const Left& l : left) {
    const auto found = std::ranges::find_if(again, [&](const Ref<EnemyChar>& e) {
      return e->UserData->Index1 == l.Index1 && e->UserData->Index2 == l.Index2;
    });
    ASSERT_NE(found, again.end());
    EXPECT_EQ((*found)->HP, l.HP) << "its wounds kept";
  }
}

// Night falls on Millbrook. The creatures roar and turn their night heads, swell by the night's share of their health,
// and those beyond the squad's reach are dark shapes. A Bloater shot dead in its rush counts once.
TEST_F(MonsterJourney, NightSwellsTheCreaturesAndABloaterShotInItsRushCountsOnce) {
  EnterWorld();
  ASSERT_TRUE(GoTo(kFarms, {0, 7.5f}));
  ASSERT_TRUE(MissionManager::Inst()->AcceptMission("M0001"));

  // The Bloater, by day, in the open.
  const Ref<EnemyChar> bloater =
      SpawnManager::SpawnRealtimeMob("Bloater", 1, Vec3(LeaderPos() + Vec2(7, 0), 0), true, eSpawnEffectType::None)
          .As<EnemyChar>();
  ASSERT_TRUE(bloater);
  int killed = 0, needed = 0;
  USER::GetMissionCountMax("M0001", killed, needed);
  const int killedBefore = killed;
  ASSERT_TRUE(StepUntil([&] { return bloater->IsAIMoving; }, 15)) << "its rush";
  Press(ActionButton(), kFireFinger);
  ASSERT_TRUE(StepUntil([&] { return !bloater->IsLive(); }, 3)) << "shot in its rush";
  Release(kFireFinger);
  const int exp = USER::Data()->CharList.at(0)->Exp;
  Wait(3);
  USER::GetMissionCountMax("M0001", killed, needed);
  EXPECT_EQ(killed, killedBefore + 1);
  EXPECT_EQ(USER::Data()->CharList.at(0)->Exp, exp) << "once";

  // Dusk.
  std::vector<std::pair<Ref<EnemyChar_WD>, int>> creatures;
  for (const Ref<BaseChar>& c : CharManager::Inst()->CharList) {
    const auto wd = c.As<EnemyChar_WD>();
    if (wd && wd->IsLive() && wd->UseNightAnim()) creatures.emplace_back(wd, wd->MaxHP);
  }
  ASSERT_GE(creatures.size(), 3u);
  USER::Data()->GameTime->Type = eDayType::Day;
  USER::Data()->GameTime->RemainTime = 2;
  ASSERT_TRUE(StepUntil([] { return GameUtil::IsNight(); }, 10));
  bool roared = false;
  for (int frame = 0; frame < 30 && !roared; ++frame) {
    Step();
    for (const auto& [c, hp] : creatures) roared |= c && c->IsPlaying("NightStart", c->AnimTrackPlay3());
  }
  EXPECT_TRUE(roared);
  bool dark = false;
  const float swell = 1 + COMMON_INFO::GetValue<float>(EnemyChar_WD::NIGHT_HP);
  ASSERT_GT(swell, 1.f);
  for (const auto& [c, dayHP] : creatures) {
    if (!c) continue;
    SCOPED_TRACE(c->CharID());
    EXPECT_EQ(c->MaxHP, Math::RoundToInt(swell * float(dayHP)));
    EXPECT_TRUE(c->IsShowSlot("head_night"));
    EXPECT_FALSE(c->IsShowSlot("head_day"));
    if (!CharManager::Inst()->IsInTargetRange(c)) {
      EXPECT_EQ(c->BaseColor.r, Rgba::Black.r);
      dark = true;
    }
  }
  EXPECT_TRUE(dark) << "some are beyond the squad's reach";
  // The field guide's page on the night comes up once; read, it is closed.
  if (UIWindowManager::IsShow<UIWindowHelp>()) TapControl("UIWindowHelp/Frame/Close");
  Wait(1);
  Screenshot("Night_Millbrook");
}

}  // namespace
