#include <functional>

#include "combat/CharManager.h"
#include "combat/TeamChar.h"
#include "data/maps/ZoneInfo.h"
#include "data/npcs/BedInfo.h"
#include "data/texts/TextData.h"
#include "engine/gui/GuiCanvas.h"
#include "engine/gui/GuiRect.h"
#include "engine/input/Input.h"
#include "engine/physics/Solid.h"
#include "engine/physics/SolidWorld.h"
#include "foundation/GameType.h"
#include "monsters/EnemyChar.h"
#include "monsters/NPC.h"
#include "monsters/NPCPrefab.h"
#include "player/USER.h"
#include "player/UserData.h"
#include "player/UserGameTime.h"
#include "player/inventory/UserInventory.h"
#include "player/map/UserSpawn.h"
#include "player/map/UserWorld.h"
#include "player/squad/UserChar.h"
#include "player/story/MissionManager.h"
#include "player/story/UserStory.h"
#include "player/story/UserTutorial.h"
#include "support/GameTest.h"
#include "ui/UIItemCurrentMission.h"
#include "ui/UIWindowControl.h"
#include "ui/UIWindowWorldMain.h"
#include "ui/controls/MobileJoystick_UI.h"
#include "ui/controls/UIItemControlFishing.h"
#include "ui/framework/UIWindowManager.h"
#include "world/BgManager.h"
#include "world/Building.h"
#include "world/CameraAlphaObj.h"
#include "world/CameraFollow.h"
#include "world/Door.h"
#include "world/FogManager.h"
#include "world/Gate.h"
#include "world/GateManager.h"
#include "world/InteractionManager.h"
#include "world/MapData.h"
#include "world/MinimapCamera.h"
#include "world/WeatherEffects.h"
#include "world/WorldMain.h"

namespace {

constexpr int kStickFinger = 1;

class World : public GameTest {
 protected:
  static Vec2 LeaderPos() { return CharManager::LeaderPos(); }
  static Shared<UserWorld> Saved() { return USER::Data()->World; }
  static Ref<WorldMain> Conductor() { return WorldMain::Inst(); }
  static Vec2 PosOf(Ref<Component> thing) { return thing->GetNode().Position(); }

  // The left thumb on the stick, pushing towards `goal` until the leader is there; then it lets go.
  [[nodiscard]] bool WalkTo(Vec2 goal) {
    const Ref<SceneNode> stick = UIWindowControl::This->MoveCtrl->NodeRef();
    const Vec2 home = stick->Get<GuiRect>()->ScreenBounds().Center();
    Press(home, kStickFinger);
    const bool arrived = StepUntil([&] {
      MoveTo(home + Math::Normalize(goal - LeaderPos()) * 90.f * GuiCanvas::ScreenScale(), kStickFinger);
      return Math::Distance(goal, LeaderPos()) < 0.3f;
    });
    Release(kStickFinger);
    return arrived;
  }

  // Sets the squad down at `at` with no monster about and no window open, and expects the leader put on open ground,
  // from where the stick walks it to `open`.
  void SetDownAndWalkTo(Vec2 at, Vec2 open) {
    ClearTheMonsters();
    UIWindowManager::CloseAllPopupWin();
    CharManager::Inst()->MoveTeams(at, true);
    Step(2);
    const Vec2 put = LeaderPos();
    const Ref<Solid> wall = SolidWorld::OverlapCircle(put, 0.01f, Layers::MaskOf("Background"));
    EXPECT_FALSE(wall && wall->Contains(put)) << "set down at (" << put.x << ", " << put.y << ")";
    EXPECT_TRUE(WalkTo(open)) << "stopped at (" << LeaderPos().x << ", " << LeaderPos().y << ")";
  }

  // Every monster on the map falls, as a player clears them before going on.
  static void ClearTheMonsters() {
    for (const Ref<BaseChar>& ch : CharManager::Inst()->CharList) {
      if (const Ref<EnemyChar> monster = ch.As<EnemyChar>()) monster->HP = 0;
    }
  }

  // The line of the mission list in the field that shows `missionID`, if any.
  static Ref<UIItemCurrentMission> MissionLine(const std::string& missionID) {
    Ref<UIItemCurrentMission> line;
    for (const auto& entry : UIWindowWorldMain::Inst()->MissionList) {
      if (entry->UserData()->ID == missionID) line = entry;
    }
    return line;
  }

  // Takes the squad to `at` in `zone`, takes up `missionID` there with no window open, and gives its line once the
  // line has had a moment to look for its target; none when the zone is not reached.
  Ref<UIItemCurrentMission> TakeMissionIn(const std::string& zone, Vec3 at, const std::string& missionID) {
    Conductor()->MoveMap(zone, at);
    if (!ArriveIn(zone)) {
      ADD_FAILURE() << zone << " was not reached";
      return nullptr;
    }
    MissionManager::Inst()->AcceptMission(missionID);
    UIWindowWorldMain::Inst()->Refresh();
    UIWindowManager::CloseAllPopupWin();
    Step(20);
    return MissionLine(missionID);
  }

  // The way the line's arrow points, on the ground.
  static Vec2 ArrowWay(const UIItemCurrentMission& line) {
    return Vec2(line.Arrow->GetNode().Rotation() * Vec3(0, 1, 0));
  }

  // The left thumb on the stick, pushing the way the line's arrow points as it turns, with the monsters kept down,
  // until `there` holds or a minute has passed; then it lets go.
  [[nodiscard]] bool FollowTheArrow(const UIItemCurrentMission& line, const std::function<bool()>& there) {
    const Ref<SceneNode> stick = UIWindowControl::This->MoveCtrl->NodeRef();
    const Vec2 home = stick->Get<GuiRect>()->ScreenBounds().Center();
    Press(home, kStickFinger);
    const bool arrived = StepUntil(
        [&] {
          ClearTheMonsters();
          MoveTo(home + Math::Normalize(ArrowWay(line)) * 90.f * GuiCanvas::ScreenScale(), kStickFinger);
          return there();
        },
        60);
    Release(kStickFinger);
    return arrived;
  }

  // Waits out a zone move to the end of its map entry.
  [[nodiscard]] bool ArriveIn(const std::string& mapID) {
    return StepUntil([&] { return BgManager::CurMapID() == mapID && !Conductor()->IsLoading; }, 30);
  }

  // Enters `zone` at `from`, clears its monsters (one in sight keeps the button for firing, so a player clears them
  // first), walks to `via` and then towards the zone's fishing spot until the action button turns to the rod, as a
  // player stops when it changes. Fails the test when any of that does not come.
  void ReachFishingSpot(const std::string& zone, Vec2 from, Vec2 via) {
    Conductor()->MoveMap(zone, Vec3(from.x, from.y, 0));
    ASSERT_TRUE(ArriveIn(zone));
    Ref<NPC> spot;
    for (const Ref<NPC>& npc : BgManager::Inst()->Npcs) {
      if (npc && npc->IsFishing()) spot = npc;
    }
    ASSERT_TRUE(spot);
    ClearTheMonsters();
    Step(12);
    ASSERT_TRUE(WalkTo(via));
    const Ref<SceneNode> stick = UIWindowControl::This->MoveCtrl->NodeRef();
    const Vec2 home = stick->Get<GuiRect>()->ScreenBounds().Center();
    Press(home, kStickFinger);
    const bool inReach = StepUntil([&] {
      MoveTo(home + Math::Normalize(PosOf(spot) - LeaderPos()) * 90.f * GuiCanvas::ScreenScale(), kStickFinger);
      return UIWindowControl::This->CurControlType == eControlType::Fishing;
    });
    Release(kStickFinger);
    ASSERT_TRUE(inReach) << "stopped at (" << LeaderPos().x << ", " << LeaderPos().y << ")";
  }
};

TEST_F(World, TouchingTheTitleEntersTheStartZone) {
  EnterWorld();
  EXPECT_TRUE(Conductor()->IsStart);
  EXPECT_EQ(BgManager::CurMapID(), Saved()->LastZoneID);
  ASSERT_TRUE(CharManager::LeaderInst());
  EXPECT_LT(Math::Distance(LeaderPos(), Vec2(Saved()->LastPos)), 1);
  Screenshot("EnteredTheWorld");
  ExpectCleanTexts();
  ASSERT_TRUE(WeatherEffects::IsValid());
  WeatherEffects::Enabled = true;  // as on the highest graphics level
  WeatherEffects::Inst()->Set(eWeather::Rain, true, false);
  Wait(0.5);
  Screenshot("EnteredTheWorldInTheRain");
}

TEST_F(World, StoppingOnAGateFillsTheBarAndTheSquadArrivesAtTheGateBack) {
  EnterWorld();
  const std::string from = BgManager::CurMapID();
  const Ref<Gate> gate = BgManager::Inst()->Gates.front();
  const std::string to = gate->LinkMapID;
  const Vec2 onGate = gate->GetNode().Position();
  CharManager::Inst()->MoveTeams(onGate - Vec2(3, 0), true);
  Step(2);
  ASSERT_TRUE(WalkTo(onGate));
  Step(2);
  EXPECT_TRUE(GateManager::IsLoading());
  EXPECT_TRUE(GuiProbe::Shows(STRING::Get("TXT_UI_MOVE")));
  Screenshot("TheGateBar");
  Wait(1);
  EXPECT_EQ(BgManager::CurMapID(), from) << "the bar takes two seconds";

  ASSERT_TRUE(ArriveIn(to));
  EXPECT_FALSE(GateManager::IsLoading());
  EXPECT_EQ(Saved()->LastZoneID, to);
  const Ref<Gate> back = BgManager::FindGate(from);
  ASSERT_TRUE(back);
  EXPECT_LT(Math::Distance(LeaderPos(), Vec2(back->LinkPos())), 1);
  Screenshot("ArrivedThroughTheGate");
}

TEST_F(World, AHouseFadesItsShutDoorLetsOutWhatHidesThereAndStaysOpen) {
  EnterWorld();
  // A house's own door is walked up to from the street, the others from inside the room.
  const auto arriveBy = [&](Ref<Gate> gate) {
    const float side = gate->IsBuildingGate ? -1.5f : 1.5f;
    CharManager::Inst()->MoveTeams(Vec2(gate->GetNode().Position()) + Vec2(0, side), true);
    Step(2);
    return WalkTo(gate->GetNode().Position()) && ArriveIn(gate->LinkMapID);
  };
  const auto countMonsters = [] {
    int count = 0;
    for (const Ref<BaseChar>& c : CharManager::Inst()->CharList) count += c && c.As<EnemyChar>() && c->IsLive();
    return count;
  };

  // The wild field, beside the farmhouse.
  Conductor()->MoveMap("Zone_X12Y15", Vec3(15, 8, 0));
  ASSERT_TRUE(ArriveIn("Zone_X12Y15"));
  Ref<Building> house;
  for (const Ref<Building>& b : BgManager::Inst()->Buildings) {
    if (b && b->MyGate && b->MyGate->LinkMapID == "Farmhouse_1F") house = b;
  }
  ASSERT_TRUE(house && house->AlphaObj);
  const Vec2 entrance = house->MyGate->GetNode().Position();

  // Behind it, the house fades so that the squad can be seen.
  CharManager::Inst()->MoveTeams(entrance + Vec2(-3, 3), true);
  ASSERT_TRUE(WalkTo(entrance + Vec2(0, 3)));
  Wait(0.5);
  EXPECT_LT(house->AlphaObj->Cur, 1);
  Screenshot("BehindTheFarmhouse");

  ASSERT_TRUE(arriveBy(house->MyGate));
  Ref<Door> den;
  for (const Ref<Door>& door : BgManager::Inst()->Doors) {
    if (door && door->RawData && door->RawData->ID == "Den") den = door;
  }
  ASSERT_TRUE(den);
  ASSERT_FALSE(den->IsOpen);
  const auto before = countMonsters();
  const Vec2 atDoor = den->Link ? Vec2(den->Link->Position()) : Vec2(den->GetNode().Position());
  CharManager::Inst()->MoveTeams(atDoor + Vec2(2, 0), true);
  Step(2);
  ASSERT_TRUE(WalkTo(atDoor));
  ASSERT_TRUE(StepUntil([&] { return den->IsOpen; }, 10));
  ASSERT_TRUE(StepUntil([&] { return countMonsters() > before; }, 10));
  Screenshot("WhatTheDenHid");

  // Up the stairs, down again, and out.
  ASSERT_TRUE(arriveBy(BgManager::FindGate("Farmhouse_2F")));
  ASSERT_TRUE(arriveBy(BgManager::FindGate("Farmhouse_1F")));
  ASSERT_TRUE(arriveBy(BgManager::FindGate("Zone_X12Y15")));
  const Ref<Gate> door = BgManager::FindGate("Farmhouse_1F");
  ASSERT_TRUE(door);
  EXPECT_LT(Math::Distance(LeaderPos(), Vec2(door->LinkPos()) - Vec2(0, 0.5f)), 0.3f);

  // Next time in, the door is as it was left.
  ASSERT_TRUE(arriveBy(door));
  bool stillOpen = false;
  for (const Ref<Door>& d : BgManager::Inst()->Doors) {
    if (d && d->RawData && d->RawData->ID == "Den") stillOpen = d->IsOpen;
  }
  EXPECT_TRUE(stillOpen);
}

// A building's footprint is solid: walked at from the front, beside the barn's door and at the farmhouse, the leader
// stops at the wall instead of passing through it.
TEST_F(World, TheSquadStopsAtABuildingsWallsAndDoesNotWalkThroughThem) {
  EnterWorld();
  Conductor()->MoveMap("Zone_X11Y14", Vec3(16, 11, 0));
  ASSERT_TRUE(ArriveIn("Zone_X11Y14"));
  ASSERT_FALSE(BgManager::Inst()->Buildings.empty());
  for (const Ref<Building>& building : BgManager::Inst()->Buildings) {
    if (!building || !building->GetNode().IsActiveInTree()) continue;
    // Two metres beside the middle of its front wall, away from the doorstep.
    const Vec2 front = Vec2(PosOf(building)) + Vec2(-2, 0);
    SCOPED_TRACE(building->Data ? building->Data->ID : "a building with no data");
    CharManager::Inst()->MoveTeams(front - Vec2(0, 3), true);
    Step(2);
    EXPECT_FALSE(WalkTo(front + Vec2(0, 4))) << "the leader walked through it";
    EXPECT_LT(LeaderPos().y, front.y);
  }
}

// Nobody stands inside the walls of the camp's sheds or of a field's building, as they are drawn: walked at from below
// (beside the door), from above, from the left and from the right, the squad stops outside them. The camp's sheds
// blocked only a circle round their doorstep, so the leader walked in at their corners and from behind, under the
// roof. Set down inside (come back to where an older save left her) or knocked in past a wall's face, she walks out.
TEST_F(World, NobodyStandsInsideTheWallsOfACampShedOrABuildingAndOneSetDownThereWalksOut) {
  struct Case {
    const char* what;
    const char* zone;
    const char* npc;       // a camp facility, by its id
    const char* building;  // or a building, by its kind
    Rect2 walls;           // as drawn, about the ground point
  };
  EnterWorld();
  const auto walls = [](float width, float height) { return Rect2::Between({-width / 2, 0}, {width / 2, height}); };
  for (const Case& c : {Case{"the workshop", "Zone_X11Y15", "2004", nullptr, walls(1.68f, 0.84f)},
                        Case{"the bunks", "Zone_X11Y15", "2001", nullptr, walls(1.6f, 0.9f)},
                        Case{"the storage", "Zone_X11Y15", "2003", nullptr, walls(1.2f, 0.76f)},
                        Case{"the trading post", "Zone_X11Y15", "2007", nullptr, walls(1.48f, 0.46f)},
                        Case{"the camp's shed", "Zone_X11Y15", nullptr, "Shed", walls(4, 1.8f)},
                        Case{"Millbrook's barn", "Zone_X11Y14", nullptr, "Barn", walls(6.8f, 2.6f)}}) {
    SCOPED_TRACE(c.what);
    if (BgManager::CurMapID() != c.zone) {
      Conductor()->MoveMap(c.zone, Vec3(0, 0, 0));
      ASSERT_TRUE(ArriveIn(c.zone));
    }
    CharManager::Inst()->ClearAllEnemys();
    UIWindowManager::CloseAllPopupWin();
    Vec2 foot;
    if (c.npc) {
      const Ref<NPC> npc = BgManager::GetNPC(c.npc);
      ASSERT_TRUE(npc);
      foot = PosOf(npc);
    } else {
      Ref<Building> building;
      for (const Ref<Building>& b : BgManager::Inst()->Buildings) {
        if (b && b->Data && b->Data->ID == c.building) building = b;
      }
      ASSERT_TRUE(building);
      foot = PosOf(building);
    }
    const Rect2 drawn = c.walls.Moved(foot);
    const auto outside = [&](const std::string& how) {
      for (const Ref<TeamChar>& member : CharManager::Inst()->Teams) {
        if (!member || !member->GetNode().IsActiveInTree()) continue;
        const Vec2 at = PosOf(member);
        EXPECT_FALSE(drawn.Grown(-0.02f).Contains(at))
            << member->GetName() << " " << how << " stands in the walls at (" << at.x << ", " << at.y << ")";
      }
    };
    const Vec2 mid = drawn.Center();
    for (const auto& [side, from, push] :
         {std::tuple{"from below", Vec2(mid.x - drawn.width * 0.375f, drawn.y - 2.5f), Vec2(0, 1)},
          {"from above", Vec2(mid.x, drawn.Top() + 2.5f), Vec2(0, -1)},
          {"from the left", Vec2(drawn.x - 2.5f, mid.y), Vec2(1, 0)},
          {"from the right", Vec2(drawn.Right() + 2.5f, mid.y), Vec2(-1, 0)}}) {
      CharManager::Inst()->MoveTeams(from, true);
      Step(2);
      const Vec2 home = UIWindowControl::This->MoveCtrl->NodeRef()->Get<GuiRect>()->ScreenBounds().Center();
      Press(home, kStickFinger);
      MoveTo(home + push * 90.f * GuiCanvas::ScreenScale(), kStickFinger);
      Wait(2);
      Release(kStickFinger);
      Step(2);
      ASSERT_EQ(BgManager::CurMapID(), c.zone) << "walked in through the door " << side;
      outside(std::string("walked at it ") + side);
    }
    CharManager::Inst()->MoveTeams(mid, true);
    Step(2);
    outside("set down in it");
    EXPECT_TRUE(WalkTo(Vec2(drawn.Right() + 1, mid.y)))
        << "set down in it, she stopped at (" << LeaderPos().x << ", " << LeaderPos().y << ")";
    // A hard knock-back, quicker than the look ahead of a step, carries her past the wall's face; she is put out of it
    // and walks on.
    CharManager::Inst()->MoveTeams(Vec2(drawn.Right() + 0.35f, mid.y), true);
    Step(2);
    CharManager::LeaderInst()->Knockback(Vec3(-1, 0, 0), 3, 0.1f);
    Wait(0.5);
    outside("knocked into it");
    const Vec2 put = LeaderPos();
    EXPECT_TRUE(WalkTo(put + Math::Normalize(put - mid)))
        << "knocked into it and put out at (" << put.x << ", " << put.y << "), she stopped at (" << LeaderPos().x
        << ", " << LeaderPos().y << ")";
  }
}

// The campfire's circle keeps the squad out whether it is set down on it or walks into it, and from outside it the
// action button still reaches the fire.
TEST_F(World, TheSquadStandsOutsideTheCampfiresCircleAndStillUsesIt) {
  EnterWorld();
  Conductor()->MoveMap("Zone_X11Y15", Vec3(0, 0, 0));
  ASSERT_TRUE(ArriveIn("Zone_X11Y15"));
  const Ref<NPC> campfire = BgManager::GetNPC("2002");
  ASSERT_TRUE(campfire && campfire->Col && campfire->Col->IsActiveAndEnabled());
  const Vec2 fire = PosOf(campfire);
  const auto outside = [&](const char* how) {
    for (const Ref<TeamChar>& member : CharManager::Inst()->Teams) {
      if (!member || !member->GetNode().IsActiveInTree()) continue;
      const Vec2 at = PosOf(member);
      EXPECT_FALSE(campfire->Col->Contains(at))
          << member->GetName() << " " << how << " stands in the fire at (" << at.x << ", " << at.y << ")";
    }
  };
  CharManager::Inst()->MoveTeams(fire, true);
  Wait(2);
  outside("set down on it");
  CharManager::Inst()->MoveTeams(fire - Vec2(0, 3), true);
  Step(2);
  EXPECT_FALSE(WalkTo(fire)) << "the leader walked into the fire";
  outside("walked into it");
  EXPECT_EQ(InteractionManager::Inst()->NearObj, campfire->Interaction);
}

// A shed of the camp fades too while the leader stands behind it, however low it is; in front of it, it does not.
TEST_F(World, TheCampsShedsFadeWhileTheLeaderStandsBehindThem) {
  EnterWorld();
  Conductor()->MoveMap("Zone_X11Y15", Vec3(0, 0, 0));
  ASSERT_TRUE(ArriveIn("Zone_X11Y15"));
  const Ref<NPC> workshop = BgManager::GetNPC("2004");
  ASSERT_TRUE(workshop && workshop->Prefab && workshop->Prefab->AlphaObj);
  const Vec2 foot = PosOf(workshop);
  for (const auto& [where, offset, fades] : {std::tuple{"just behind it", Vec2(0, 0.5f), true},
                                             {"under its roof line", Vec2(0.4f, 0.85f), true},
                                             {"in front of it", Vec2(0, -1.5f), false}}) {
    CharManager::Inst()->MoveTeams(foot + offset, true);
    Wait(0.6);
    EXPECT_EQ(workshop->Prefab->AlphaObj->Cur < 1, fades) << where;
  }
}

TEST_F(World, WalkingOffTheGateCallsTheMoveOff) {
  EnterWorld();
  const std::string from = BgManager::CurMapID();
  const Ref<Gate> gate = BgManager::Inst()->Gates.front();
  const Vec2 onGate = gate->GetNode().Position();
  CharManager::Inst()->MoveTeams(onGate - Vec2(3, 0), true);
  Step(2);
  ASSERT_TRUE(WalkTo(onGate));
  Step(2);
  ASSERT_TRUE(GateManager::IsLoading());
  ASSERT_TRUE(WalkTo(onGate - Vec2(4, 0)));
  EXPECT_FALSE(GateManager::IsLoading());
  Wait(3);
  EXPECT_EQ(BgManager::CurMapID(), from);
}

TEST_F(World, TheSquadWalksAndTheStartZonesCreaturesFightIt) {
  EnterWorld();
  const Vec2 start = LeaderPos();
  ASSERT_TRUE(WalkTo(start + Vec2(4, 0)));
  Ref<EnemyChar> nearest;
  for (const Ref<BaseChar>& c : CharManager::Inst()->CharList) {
    const Ref<EnemyChar> e = c.As<EnemyChar>();
    if (e && (!nearest || Math::Distance(PosOf(e), start) < Math::Distance(PosOf(nearest), start))) nearest = e;
  }
  ASSERT_TRUE(nearest);
  // Carried there, as the prologue's restart carries the squad: the views are put on it at once.
  CharManager::Inst()->MoveTeams(PosOf(nearest) - Vec2(2, 0), true);
  CameraFollow::ForceUpdate();
  MinimapCamera::ForceUpdate();
  BgManager::ForceUpdate();
  const Ref<TeamChar> leader = CharManager::LeaderInst();
  const int before = leader->HP;
  EXPECT_TRUE(StepUntil([&] { return leader->HP < before; }, 20));
  Screenshot("AFightInTheBrambles");
}

// The fishing spots, each come at two ways (Millbrook's from the track above round the pond to its west bank and along
// the western field, Reedmere's from the shore east and west of its jetty): the action button turns to the
// rod once the spot is in reach, and the line cast from there lands its float on the water, not on the bank.
TEST_F(World, TheLineCastAtAFishingSpotLandsInTheWater) {
  struct Route {
    Vec2 from, via;
  };
  struct Pond {
    std::string zone;
    Rect2 water;  // where the water is drawn, inside its block in the zone's map and clear of the bank
    std::vector<Route> routes;
  };
  const std::vector<Pond> ponds{
      {"Zone_X11Y14", {-19.5f, -8.6f, 3.2f, 2.2f}, {{{-18, 1}, {-23, -5}}, {{-30, -7}, {-26, -7.5f}}}},
      {"Zone_X12Y16", {-26.2f, -30, 16.7f, 29}, {{{-20, 4}, {-27, 0.5f}}, {{-34, 3}, {-28, 0}}}},
  };
  EnterWorld();
  for (const Pond& pond : ponds) {
    for (const Route& route : pond.routes) {
      SCOPED_TRACE(Format("{0} from ({1}, {2})", pond.zone, route.from.x, route.from.y));
      ReachFishingSpot(pond.zone, route.from, route.via);
      if (HasFatalFailure()) return;

      TapKey("Space");
      const Ref<TeamChar> leader = CharManager::LeaderInst();
      ASSERT_TRUE(StepUntil([&] { return leader->IsFishing; }, 5));
      Wait(3);  // the cast's swing, and the float settles
      ASSERT_TRUE(leader->IsFishing);
      const Vec2 bob = leader->GetPoint(eCharPointType::Float, true)->Position();
      EXPECT_TRUE(pond.water.Contains(bob)) << "the float at (" << bob.x << ", " << bob.y << "), the leader at ("
                                            << LeaderPos().x << ", " << LeaderPos().y << ")";
      UIWindowControl::This->StopFishing();
      Step(2);
    }
  }
}

// A player lands a fish by tapping the action key, and goes on tapping a moment after the catch: those taps do not cast
// again over the notice of the catch, nor does the key held down then and let go later; a tap once that has been read
// does.
TEST_F(World, TapsJustAfterACatchLeaveTheNoticeUpAndDoNotCastAgain) {
  EnterWorld();
  ReachFishingSpot("Zone_X11Y14", {-18, 1}, {-23, -5});
  if (HasFatalFailure()) return;
  const Ref<TeamChar> leader = CharManager::LeaderInst();
  TapKey("Space");
  ASSERT_TRUE(StepUntil([&] { return leader->IsFishing; }, 5));
  const Ref<UIItemControlFishing> panel = UIWindowControl::This->Fishing;
  ASSERT_TRUE(StepUntil([&] { return panel->BtnClick->IsActiveInTree(); }, 15));
  while (panel->BtnClick->IsActiveInTree()) {
    TapKey("Space");
    Step();
  }
  ASSERT_TRUE(StepUntil([&] { return !UIWindowControl::This->IsFishing(); }, 10));
  ASSERT_TRUE(GuiProbe::Shows(STRING::Get("TXT_FISHING_SUCCESS")));
  for (int tap = 0; tap < 5; ++tap) {
    TapKey("Space");
    Wait(0.2);
    EXPECT_FALSE(leader->IsFishing) << "tap " << tap << " after the catch cast again";
  }
  EXPECT_TRUE(GuiProbe::Shows(STRING::Get("TXT_FISHING_SUCCESS")));
  Input::PressKey("Space");
  Wait(1);
  Input::ReleaseKey("Space");
  Step(2);
  EXPECT_FALSE(leader->IsFishing) << "the key held through the rest cast when it was let go";
  TapKey("Space");
  EXPECT_TRUE(StepUntil([&] { return leader->IsFishing; }, 5)) << "the rod is taken up again once the catch is read";
}

// The mill pond's mission is counted, and the words on how to fish are said, where the rod reaches the fishing spot: a
// player who follows the mission line's arrow from the track above down to the west bank stands in reach once it
// counts, as at the arrow's own end, and so does one who comes along the bank from elsewhere. The area it counted in
// ran up the bank to where the spot was out of reach, and the arrow ended a step too far from the water.
TEST_F(World, TheMillPondIsCountedWhereTheRodReachesTheSpot) {
  EnterWorld();
  Conductor()->MoveMap("Zone_X11Y14", Vec3(-18, 1, 0));
  ASSERT_TRUE(ArriveIn("Zone_X11Y14"));
  MissionManager::Inst()->AcceptMission("M0008-1");
  UIWindowWorldMain::Inst()->Refresh();
  const Ref<UIItemCurrentMission> line = MissionLine("M0008-1");
  ASSERT_TRUE(line && line->ValidTarget);
  const Vec2 mark(line->TargetPos);
  const auto inReach = [] { return UIWindowControl::This->CurControlType == eControlType::Fishing; };
  ClearTheMonsters();
  UIWindowManager::CloseAllPopupWin();
  Step(2);
  const Shared<UserMission> pond = USER::GetMission("M0008-1");
  ASSERT_TRUE(pond);
  ASSERT_TRUE(FollowTheArrow(*line, [&] { return pond->IsComplete(); }))
      << "stopped at (" << LeaderPos().x << ", " << LeaderPos().y << ")";
  const Vec2 countedAt = LeaderPos();
  UIWindowManager::CloseAllPopupWin();
  Step(3);
  EXPECT_TRUE(inReach()) << "counted at (" << countedAt.x << ", " << countedAt.y << ")";

  CharManager::Inst()->MoveTeams(mark, true);
  Step(3);
  EXPECT_TRUE(inReach()) << "the arrow's end at (" << LeaderPos().x << ", " << LeaderPos().y << ")";

  // Nor does it count short of the reach for a squad that comes along the bank from the west, or down it from the
  // north, a step at a time: the area lay on the bank, where the leader's ring touched it from 0.6 m short of the rod.
  struct Approach {
    const char* from;
    Vec2 start, step;
  };
  for (const Approach& a : {Approach{"the west", {-24, -8}, {0.05f, 0}}, {"the north", {-20.6f, -4}, {0, -0.05f}}}) {
    SCOPED_TRACE(a.from);
    pond->State = eStoryStepState::Start;
    CharManager::Inst()->MoveTeams(a.start, true);
    Step(3);
    ASSERT_FALSE(pond->IsComplete());
    Vec2 at = a.start;
    for (int i = 0; i < 100 && !pond->IsComplete(); ++i) {
      at += a.step;
      CharManager::Inst()->MoveTeams(at, true);
      Step(2);
    }
    ASSERT_TRUE(pond->IsComplete());
    const Vec2 counted = LeaderPos();
    UIWindowManager::CloseAllPopupWin();
    Step(3);
    EXPECT_TRUE(inReach()) << "counted at (" << counted.x << ", " << counted.y << ")";
  }
}

// A figure that ends up inside Millbrook's mill pond or the reeds on its bank (knocked back, or set down with the squad
// round its leader) is put out on the bank and walks on. Where the pond and the reeds were two solids side by side,
// the push out of the one left it in the other, where it stood fast whichever way the stick pushed.
TEST_F(World, AFigureSetDownInTheMillPondOrItsReedsWalksOutOnTheBank) {
  struct Case {
    const char* where;
    Vec2 at, bank;
  };
  EnterWorld();
  Conductor()->MoveMap("Zone_X11Y14", Vec3(-18, 1, 0));
  ASSERT_TRUE(ArriveIn("Zone_X11Y14"));
  for (const Case& c : {Case{"in the reeds under the pond", {-19, -9.8f}, {-19, -12.5f}},
                        {"where the reeds meet the pond", {-19, -9.5f}, {-19, -12.5f}},
                        {"in the pond over the reeds", {-19, -9.3f}, {-23, -9}},
                        {"in the reeds by the pond's south bank", {-18, -9.6f}, {-15, -12}}}) {
    SCOPED_TRACE(c.where);
    SetDownAndWalkTo(c.at, c.bank);
  }
}

// Elsewhere two blocks still meet: Kestrel Pass' checkpoint wall runs up into the north ridge, and the Quarry's rim
// meets the block along the pit's east side. A figure set down or a box dropped in the one, by the other, is put out
// beside both.
TEST_F(World, AFigureSetDownWhereTwoBlocksMeetWalksOutOnOpenGround) {
  struct Case {
    const char* where;
    const char* zone;
    Vec2 arrival, at, open;
  };
  EnterWorld();
  for (const Case& c : {Case{"in Kestrel Pass' wall under the ridge", "Zone_X13Y13", {0, 5}, {10, 20.8f}, {6, 17}},
                        {"in the Quarry's east block by the rim", "Zone_X13Y15", {0, 0}, {6.3f, 4.9f}, {4, 2}},
                        {"in the Quarry's rim by the east block", "Zone_X13Y15", {0, 0}, {5.8f, 5.5f}, {3, 8}}}) {
    SCOPED_TRACE(c.where);
    if (BgManager::CurMapID() != c.zone) {
      Conductor()->MoveMap(c.zone, ToVec3(c.arrival));
      ASSERT_TRUE(ArriveIn(c.zone));
    }
    // What a monster drops there lands on open ground too, or the squad could never pick it up.
    const Vec2 drop = BgManager::GetValidPoint(c.at);
    EXPECT_TRUE(BgManager::PointIsValid(drop)) << "dropped at (" << drop.x << ", " << drop.y << ")";
    SetDownAndWalkTo(c.at, c.open);
  }
}

// The mission line's arrow shows a way that can be walked: from Cinder Quarry's yard, east of the pit's wall, the
// stick pushed only where the arrow points takes the squad down the ramp in the rim to Bram by his rig, where the
// straight line to him ran into the wall. In the open the arrow points straight at its target, and so it does at a
// facility, though the facility's own footing lies between.
TEST_F(World, TheMissionArrowLeadsRoundTheQuarrysWallIntoThePit) {
  EnterWorld();
  Conductor()->MoveMap("Zone_X13Y15", Vec3(14, 6, 0));
  ASSERT_TRUE(ArriveIn("Zone_X13Y15"));
  MissionManager::Inst()->AcceptMission("M0026");
  UIWindowWorldMain::Inst()->Refresh();
  Ref<UIItemCurrentMission> line = MissionLine("M0026");
  ASSERT_TRUE(line && line->ValidTarget);
  const Vec2 bram(line->TargetPos);
  ClearTheMonsters();
  UIWindowManager::CloseAllPopupWin();
  Step(2);
  EXPECT_TRUE(FollowTheArrow(*line, [&] { return Math::Distance(bram, LeaderPos()) < 2.5f; }))
      << "stopped at (" << LeaderPos().x << ", " << LeaderPos().y << ")";

  // With nothing between, as along the Brambles track to the survey map, straight at it.
  line = TakeMissionIn("Zone_X10Y15", Vec3(-48, 1.5f, 0), "M0000-1");
  ASSERT_TRUE(line && line->ValidTarget);
  const Vec2 map(line->TargetPos), to = map - LeaderPos();
  ASSERT_FALSE(SolidWorld::Raycast(LeaderPos(), to, Math::Length(to), Layers::MaskOf("Background")));
  ASSERT_GT(Math::Length(to), 10);
  EXPECT_GT(glm::dot(ArrowWay(*line), Math::Normalize(to)), 0.9999f);

  // And at a facility, which stands in its own footing, as the workshop at Lantern does.
  line = TakeMissionIn("Zone_X11Y15", Vec3(7, -1, 0), "M0005");
  ASSERT_TRUE(line && line->ValidTarget);
  const Vec2 workshop = Vec2(line->TargetPos) - LeaderPos();
  ASSERT_GT(Math::Length(workshop), 3);
  EXPECT_GT(glm::dot(ArrowWay(*line), Math::Normalize(workshop)), 0.9999f);
}

TEST_F(World, AfterARestartTheSquadStandsWhereItStoppedWithTheFogAndTheWoundsAsTheyWere) {
  EnterWorld();
  const std::string zone = BgManager::CurMapID();
  ASSERT_TRUE(WalkTo(LeaderPos() + Vec2(8, 2)));
  const Vec2 stoppedAt = LeaderPos();
  Wait(1);
  const std::vector<bool> fog = FogManager::Inst()->BitData;

  Ref<EnemyChar> wounded;
  for (const Ref<BaseChar>& c : CharManager::Inst()->CharList) {
    if (const Ref<EnemyChar> e = c.As<EnemyChar>(); e && e->UserData && !wounded) wounded = e;
  }
  ASSERT_TRUE(wounded) << "the start zone has monsters of its own";
  const int64_t key = wounded->UserData->Key;
  const int index = wounded->UserData->Index2;
  wounded->OnDamage(nullptr, nullptr, 40, eHitType::BodyT);
  const int hp = wounded->HP;
  ASSERT_LT(hp, wounded->MaxHP);
  Wait(0.5);

  Restart(60);
  EnterWorld();
  EXPECT_EQ(BgManager::CurMapID(), zone);
  EXPECT_LT(Math::Distance(LeaderPos(), stoppedAt), 1);
  EXPECT_EQ(FogManager::Inst()->BitData, fog);
  Ref<EnemyChar> again;
  for (const Ref<BaseChar>& c : CharManager::Inst()->CharList) {
    const Ref<EnemyChar> e = c.As<EnemyChar>();
    if (e && e->UserData && e->UserData->Key == key && e->UserData->Index2 == index) again = e;
  }
  ASSERT_TRUE(again);
  EXPECT_EQ(again->HP, hp);
}

TEST_F(World, DyingPastTheFirstLevelsCostsSuppliesAndEndsInTheCamp) {
  EnterWorld();
  USER::Tutorial()->Check(eTutorialType::Found_Basecamp);
  USER::GetLeader()->SetLevel(6);
  USER::AddItem("50001", 60, 0);
  const Ref<TeamChar> leader = CharManager::LeaderInst();
  leader->OnDamage(nullptr, nullptr, leader->MaxHP * 10, eHitType::BodyT);
  EXPECT_EQ(Conductor()->GameOverState, eGameOverState::Start);
  const int left = USER::Inventory()->GetTotalCount("50001", eStorageType::Inventory);
  EXPECT_LT(left, 60);
  const std::string notice = Conductor()->GameOverPenaltyMsg;
  EXPECT_FALSE(notice.empty());

  WaitForText(STRING::Get("TXT_GAMEOVER_TITLE"));
  TapControl("UIWindowGameOver/Basecamp");
  const std::string camp = ZONE_INFO::GetBasecamp()->ZoneDateID;
  ASSERT_TRUE(StepUntil([&] { return BgManager::CurMapID() == camp && Conductor()->GameOverPenaltyMsg.empty(); }, 30));
  Step(2);
  Screenshot("WokeInTheCamp");
  EXPECT_EQ(Conductor()->GameOverState, eGameOverState::None);
  for (const Ref<TeamChar>& member : CharManager::Inst()->Teams) {
    EXPECT_EQ(member->HP, Math::CeilToInt(member->MaxHP * GameType::GameOverRecoveryRatio));
  }
  EXPECT_LT(Math::Distance(LeaderPos(), Vec2(7.8f, 5.3f)), 1.5f);
}

TEST_F(World, SleepingWakesTheSquadHealedAtTheNextDawn) {
  EnterWorld();
  USER::Data()->IsRevive = false;
  USER::Data()->GameTime->Type = eDayType::Night;
  USER::Data()->GameTime->RemainTime = 200;
  const int day = Saved()->Day;
  const Ref<TeamChar> leader = CharManager::LeaderInst();
  leader->OnDamage(nullptr, nullptr, leader->MaxHP / 2, eHitType::BodyT);
  Conductor()->Sleep(BED_INFO::Get(1));
  ASSERT_TRUE(StepUntil([] { return USER::Data()->IsRevive; }, 10));
  Wait(1.5);
  EXPECT_TRUE(USER::Data()->GameTime->IsDay());
  EXPECT_GT(USER::Data()->GameTime->RemainTime, UserGameTime::TIME_D - 5);
  EXPECT_EQ(Saved()->Day, day + 1);
  EXPECT_TRUE(leader->IsMaxHP());
}

TEST_F(World, ASaveInAZoneThisVersionLacksWakesInTheCampWithAllElseKept) {
  EnterWorld();
  USER::AddItem("50002", 7, 0);
  Saved()->LastZoneID = "Zone_X99Y99";
  const int day = Saved()->Day;
  USER::SAVE(true);

  Restart();
  EnterWorld();
  ExpectError("Zone_X99Y99");
  EXPECT_EQ(BgManager::CurMapID(), ZONE_INFO::GetBasecamp()->ZoneDateID);
  EXPECT_EQ(USER::Inventory()->GetTotalCount("50002", eStorageType::Inventory), 7);
  EXPECT_EQ(Saved()->Day, day);
}

}  // namespace
