/*
 * Takes a squad through the maps of the Basin to check that each loads with its expected monsters
 * and that its gates lead to a neighbour and back. One table of zones drives both cases: MoveMap
 * sets the squad down, ArriveIn waits for the load, and GoThrough walks it over a gate with the
 * on-screen stick. The waits also call KeepGoing, so that talks and wounds do not stop the squad.
 * Gates are looked up again by name after each passage, since the map has changed.
 */
#include "combat/CharManager.h"
#include "combat/TeamChar.h"
#include "data/monsters/MonsterInfo.h"
#include "engine/gui/GuiCanvas.h"
#include "engine/gui/GuiRect.h"
#include "engine/render/Camera.h"
#include "monsters/EnemyChar.h"
#include "player/USER.h"
#include "support/GameTest.h"
#include "ui/UIWindowControl.h"
#include "ui/controls/MobileJoystick_UI.h"
#include "ui/framework/UIWindowManager.h"
#include "windows/story/UIWindowDialogue.h"
#include "world/BgManager.h"
#include "world/Building.h"
#include "world/CameraFollow.h"
#include "world/Gate.h"
#include "world/MinimapCamera.h"
#include "world/WorldMain.h"

namespace {

constexpr int kStickFinger = 1;

// A map of the Basin, a point of open ground in it, and monsters that stand there whatever the hour.
struct Zone {
  std::string Map;
  Vec3 At;
  std::vector<std::string> Monsters;
};

// A zone with an empty list still has its map loaded and its gates walked; it just claims nothing
// about monsters.
const std::vector<Zone> kZones = {
    {"Zone_X10Y15", {-44, 0, 0}, {"Shambler_Dazed"}},
    {"Zone_X11Y15", {0, 0, 0}, {}},
    {"Zone_X12Y15", {0, -4, 0}, {"Shambler", "Raider", "ApexRadar6"}},
    {"Pumpworks", {-20, 0, 0}, {"Raider", "Shambler"}},
    {"Zone_X11Y14", {0, 7.5f, 0}, {"Shambler", "Clawer", "Runner", "Pit2", "Pit3"}},
    {"Zone_X13Y15", {0, -7.5f, 0}, {"Raider", "Pit5", "ApexAlarm6", "ApexRifleman4", "Spitter"}},
    {"Zone_X12Y14", {-20, 0, 0}, {"Hikan", "Raider", "OlymposBreacher", "OlymposGunner", "ApexRadio6", "Pit6"}},
    {"Zone_X13Y14",
     {0, 7.5f, 0},
     {"Coyle", "ApexSergeant", "ApexRadio7", "ApexRifleman6", "ApexPointman", "ApexRocketeer", "ApexDroneLight",
      "ApexDroneHeavy", "ApexAlarm7", "ApexRadar7", "Pit7", "Bloater"}},
    {"Zone_X12Y16", {0, 7.5f, 0}, {"Survivor", "Shambler", "Bloater", "Spitter", "Skulker", "Pit4"}},
    {"Sunken_Depot",
     {-30, 7.5f, 0},
     {"ApexRadio8", "OlymposGunner", "ApexAlarm8", "ApexGunship", "Pit8", "Brood1_8", "PodCharger", "Destroyer"}},
    {"Barn_1F", {0, -1, 0}, {}},
    {"Quarry_Office", {0, -1, 0}, {}},
    {"Tollhouse", {0, -1, 0}, {}},
    {"Zone_X13Y13", {-30, 7.5f, 0}, {"Marcus"}},
    {"Zone_X14Y13", {-30, -7.5f, 0}, {}},
    {"Hangar", {0, -2, 0}, {}},
    {"Zone_X10Y14", {0, 7.5f, 0}, {"Pit4", "Spitter", "Stalker", "Skulker", "Brute", "WDQueen", "Brood2", "WDKing"}},
};

class Basin : public GameTest {
 protected:
  static Vec2 LeaderPos() { return CharManager::LeaderPos(); }

  [[nodiscard]] bool WalkTo(Vec2 goal) {
    const Ref<SceneNode> stick = UIWindowControl::This->MoveCtrl->NodeRef();
    const Vec2 home = stick->Get<GuiRect>()->ScreenBounds().Center();
    Press(home, kStickFinger);
    const bool arrived = StepUntil([&] {
      KeepGoing();
      // Aimed afresh at each check, since the leader moves. The finger stays 90 canvas units from
      // the stick's centre, so the push is equally strong all the way.
      MoveTo(home + Math::Normalize(goal - LeaderPos()) * 90.f * GuiCanvas::ScreenScale(), kStickFinger);
      return Math::Distance(goal, LeaderPos()) < 0.3f;
    });
    // Let go after a timeout as well, or the finger would stay down for whatever comes next.
    Release(kStickFinger);
    return arrived;
  }

  [[nodiscard]] bool ArriveIn(const std::string& mapID) {
    return StepUntil(
        [&] {
          KeepGoing();
          // Both are needed: the map's name alone could match while it is still loading.
          return BgManager::CurMapID() == mapID && !WorldMain::Inst()->IsLoading;
        },
        30);
  }

  // The squad is set down a little way in from the gate and walks onto it; a door is entered from below.
  [[nodiscard]] bool GoThrough(const Ref<Gate>& gate) {
    Quiet();
    const Vec2 on = gate->GetNode().Position();
    // Towards the origin of the map: a gate at (40, 0) gives (-1, 0), so the squad starts at
    // (37.5, 0). A gate within 0.1 of the origin has no usable direction and is entered from below
    // like a door.
    const Vec2 inward = gate->IsBuildingGate || Math::Length(on) < 0.1f ? Vec2(0, -1) : -Math::Normalize(on);
    // Taken now, because the gate belongs to the map that is about to be left.
    const std::string to = gate->LinkMapID;
    CharManager::Inst()->MoveTeams(on + inward * 2.5f, true);
    Step(2);
    return WalkTo(on) && ArriveIn(to);
  }

  // A boss met or put down has its word, which the squad hears out; and the squad keeps standing through the fights.
  static void KeepGoing() {
    if (const auto talk = UIWindowManager::Find<UIWindowDialogue>(); talk && talk->IsShow()) talk->OnNext();
    Heal();
  }

  static void Heal() {
    for (const Ref<TeamChar>& member : CharManager::Inst()->Teams) {
      if (member) member->HP = member->MaxHP;
    }
  }

  // The whole field at once, for looking it over.
  void ShootWhole(const std::string& name) {
    const Ref<Camera> main = Camera::Main(), minimap = MinimapCamera::Inst()->Cam;
    const float size = main->OrthographicSize, minimapSize = minimap->OrthographicSize;
    const Rect2 whole = BgManager::RECT();
    // Half the height that the view must show. In a 16:9 view a width needs 9/32 of itself: a
    // field 64 wide and 20 high gives the larger of 10 and 18, so 18.
    main->OrthographicSize = std::max(whole.height / 2, whole.width * 9 / 32);
    minimap->OrthographicSize = main->OrthographicSize * 1.5f;
    // The cameras and the ground are updated at once after the sizes change, and again below when
    // the sizes are put back.
    CameraFollow::ForceUpdate();
    MinimapCamera::ForceUpdate();
    BgManager::ForceUpdate();
    Step(10);
    Screenshot(name + "_Whole");
    main->OrthographicSize = size;
    minimap->OrthographicSize = minimapSize;
    CameraFollow::ForceUpdate();
    MinimapCamera::ForceUpdate();
    BgManager::ForceUpdate();
    Step(2);
  }

  // Whoever fights here is put down, so that no one stands in a doorway while the squad goes through.
  void Quiet() {
    // A copy, so that deaths cannot change the list under the loop.
    const CharManager::Chars list = CharManager::Inst()->CharList;
    for (const Ref<BaseChar>& c : list) {
      if (const Ref<EnemyChar> e = c.As<EnemyChar>(); e && e->IsLive())
        e->OnDamage(nullptr, nullptr, e->MaxHP * 10, eHitType::BodyT);
    }
    Step(2);
  }

  static std::set<std::string> MonstersHere() {
    // A set, so several monsters of one kind count once: the zone table checks presence, not
    // numbers.
    std::set<std::string> found;
    for (const Ref<BaseChar>& c : CharManager::Inst()->CharList) {
      if (const Ref<EnemyChar> e = c.As<EnemyChar>(); e && e->IsLive() && e->MonsterData)
        found.insert(e->MonsterData->MonsterID);
    }
    return found;
  }

  // Where every gate of the map leads, a building's door too.
  static std::vector<std::string> GatesHere() {
    // Names and not gates, as the caller leaves the map while it goes through the list.
    std::vector<std::string> gates;
    for (const Ref<Gate>& gate : BgManager::Inst()->Gates) {
      if (gate && !gate->LinkMapID.empty()) gates.push_back(gate->LinkMapID);
    }
    for (const Ref<Building>& building : BgManager::Inst()->Buildings) {
      if (building && building->MyGate && !building->MyGate->LinkMapID.empty())
        gates.push_back(building->MyGate->LinkMapID);
    }
    return gates;
  }
};

TEST_F(Basin, EveryZoneLoadsWithItsMonsters) {
  EnterWorld();
  for (const Zone& zone : kZones) {
    SCOPED_TRACE(zone.Map);
    WorldMain::Inst()->MoveMap(zone.Map, zone.At);
    ASSERT_TRUE(ArriveIn(zone.Map));
    Step(10);
    const std::set<std::string> here = MonstersHere();
    // Other monsters may be here too; only a listed one that is absent fails.
    for (const std::string& monster : zone.Monsters) EXPECT_TRUE(here.contains(monster)) << monster;
    Screenshot(zone.Map);
    if (std::getenv("DUSKWARD_SCREENSHOTS")) ShootWhole(zone.Map);
  }
}

TEST_F(Basin, EveryGateLeadsToItsNeighbourAndBack) {
  EnterWorld();
  // Once the camp has taken the squad in, every road of the Basin is open.
  USER::SaveStoryStep("Join_4001", eStoryStepState::End);
  for (const Zone& zone : kZones) {
    SCOPED_TRACE(zone.Map);
    // Each zone starts from its own open ground, wherever the last one left the squad.
    WorldMain::Inst()->MoveMap(zone.Map, zone.At);
    ASSERT_TRUE(ArriveIn(zone.Map));
    for (const std::string& to : GatesHere()) {
      SCOPED_TRACE(to);
      const Ref<Gate> out = BgManager::FindGate(to);
      ASSERT_TRUE(out);
      // Kept as a value, to compare with the gate found after the round trip, which must stand in
      // the same place.
      const Vec2 outAt = out->GetNode().Position();
      ASSERT_TRUE(GoThrough(out));
      // The way back is the neighbour's gate that links to the map just left.
      const Ref<Gate> back = BgManager::FindGate(zone.Map);
      ASSERT_TRUE(back) << "no gate back";
      EXPECT_LT(Math::Distance(LeaderPos(), Vec2(back->LinkPos())), 1.5f);

      ASSERT_TRUE(GoThrough(back));
      const Ref<Gate> again = BgManager::FindGate(to);
      ASSERT_TRUE(again);
      EXPECT_LT(Math::Distance(Vec2(again->GetNode().Position()), outAt), 0.01f);
      EXPECT_LT(Math::Distance(LeaderPos(), Vec2(again->LinkPos())), 1.5f);
    }
  }
}

}  // namespace
