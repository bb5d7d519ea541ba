#include <gmock/gmock.h>

#include "combat/CharManager.h"
#include "data/maps/ZoneInfo.h"
#include "data/monsters/MonsterInfo.h"
#include "data/npcs/NPCUpgradeInfo.h"
#include "data/texts/TextData.h"
#include "engine/gui/GuiButton.h"
#include "engine/gui/GuiGroup.h"
#include "engine/gui/GuiImage.h"
#include "engine/gui/GuiLabel.h"
#include "engine/gui/GuiScroll.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteView.h"
#include "foundation/Util.Screen.h"
#include "monsters/EnemyChar.h"
#include "monsters/NPC.h"
#include "player/GameUtil.Camp.h"
#include "player/USER.h"
#include "player/UserData.h"
#include "player/UserNPC.h"
#include "player/inventory/UserInventory.h"
#include "player/map/UserWorld.h"
#include "player/story/MissionManager.h"
#include "player/story/UserMissionCounter.h"
#include "player/story/UserStory.h"
#include "player/story/UserTutorial.h"
#include "support/Arena.h"
#include "support/GameTest.h"
#include "support/GuiProbe.h"
#include "support/TableRows.h"
#include "ui/GateNameDialog.h"
#include "ui/HudCover.h"
#include "ui/UIItemCurrentMission.h"
#include "ui/UIItemProductAlarm.h"
#include "ui/UIMinimapIconNode.h"
#include "ui/UIWindowWorldHud.h"
#include "ui/UIWindowWorldMain.h"
#include "ui/controls/UIFillButton.h"
#include "ui/controls/UIItemControlTeam.h"
#include "windows/map/UIItemWorldMapTile.h"
#include "windows/map/UIWindowWorldMap.h"
#include "world/BgManager.h"
#include "world/Gate.h"
#include "world/GatheringObject.h"
#include "world/InteractionObj.h"
#include "world/WorldMain.h"

namespace {

// The field's overlay and button bar over a fight, in a zone of their own.
class Hud : public Arena {
 protected:
  void SetUp() override {
    Arena::SetUp();
    UseRows(R"(
ZoneInfo:
  - {ZoneID: Here, ZoneLv: 1, ZoneDateID: MapHere}
  - {ZoneID: There, ZoneLv: 5, ZoneDateID: MapThere}
MissionInfo:
  - defaults: {MsgDelay: 0, MIssionCount: 1, MissionType: NPCInteraction, MissionValue: "4001"}
  - {MissionID: Kill3, MissionName: TXT_MISSION_M0001, MissionType: TypeKill, MissionValue: Wilder, MIssionCount: 3}
  - {MissionID: HereAt, MissionName: TXT_MISSION_M0002, MissionZoneID: Here, LocationX: 6, LocationY: 8}
  - {MissionID: HereLine, MissionName: TXT_MISSION_M0004, MissionZoneID: Here, LocationX: 0, LocationY: 8}
  - {MissionID: ThereAt, MissionName: TXT_MISSION_M1004, MissionZoneID: There, LocationX: 3, LocationY: 3}
  - {MissionID: Nowhere, MissionName: TXT_MISSION_M0019_1, LocationX: 4, LocationY: 4}
)");
    Begin({"10001", "10002"});
  }

  // Enters a zone as far as the overlay can tell.
  static void StandIn(const std::string& zoneID) {
    if (!BgManager::IsValid()) SceneNode::Create("Bg")->Add<BgManager>();
    BgManager::Inst()->ZoneData = ZONE_INFO::Get(zoneID);
  }

  Ref<UIWindowWorldMain> OpenOverlay() {
    UIWindowManager::Show<UIWindowWorldMain>();
    UIWindowManager::Show<UIWindowWorldHud>();
    Step();
    return UIWindowWorldMain::Inst();
  }

  // The missions in the order listed, each with whether it points at its target.
  static std::vector<std::string> Listed() {
    std::vector<std::string> lines;
    for (const auto& entry : UIWindowWorldMain::Inst()->MissionList) {
      lines.push_back(entry->UserData()->ID + (entry->ValidTarget ? " >" : ""));
    }
    return lines;
  }

  static void Accept(const std::string& missionID, double dateMs) {
    MissionManager::Inst()->AcceptMission(missionID);
    USER::Story()->GetMission(missionID)->Date = static_cast<int64_t>(dateMs);
  }
};

TEST_F(Hud, TheMissionListFollowsAcceptanceProgressAndCompletion) {
  const auto overlay = OpenOverlay();
  ASSERT_TRUE(overlay);
  MissionManager::Inst()->AcceptMission("Kill3");
  Step();
  const std::string name = STRING::Get("TXT_MISSION_M0001");
  EXPECT_TRUE(GuiProbe::Shows(name + " (0/3)"));

  // Progress redraws the count; the same record accepted again adds no second line.
  MissionManager::Inst()->RecordMissionCount(eMissionType::TypeKill, "Wilder");
  overlay->AddMission(USER::Story()->GetMission("Kill3"));
  Step();
  EXPECT_TRUE(GuiProbe::Shows(name + " (1/3)"));
  EXPECT_EQ(overlay->MissionList.size(), 1u);

  MissionManager::Inst()->RecordMissionCount(eMissionType::TypeKill, "Wilder", 2);
  Step();
  EXPECT_TRUE(overlay->MissionList.empty());
  EXPECT_FALSE(GuiProbe::Shows(name + " ("));
}

// This zone's missions come first, each group oldest first; only they point at their targets, and only when both of
// a target's coordinates are given. With no zone at all, a mission that names none points nowhere either.
TEST_F(Hud, MissionsOfTheZoneComeFirstAndPointAtTheirTargets) {
  OpenOverlay();
  Accept("ThereAt", 1000);
  Accept("Nowhere", 2000);
  Accept("HereLine", 4000);
  Accept("HereAt", 3000);
  UIWindowWorldMain::Inst()->SortMissionList(false);
  EXPECT_THAT(Listed(), testing::ElementsAre("ThereAt", "Nowhere", "HereAt", "HereLine"));

  StandIn("Here");
  UIWindowWorldMain::Inst()->Refresh();
  EXPECT_THAT(Listed(), testing::ElementsAre("HereAt >", "HereLine", "ThereAt", "Nowhere"));

  // The arrow reads the distance from the leader, in whole metres.
  Leader()->SetPos({6, 1.4f, 0});
  Step(2);
  const auto& first = UIWindowWorldMain::Inst()->MissionList.front();
  EXPECT_EQ(first->Distance->Text, "7m");
  EXPECT_TRUE(first->Arrow->GetNode().IsActiveInTree());

  StandIn("There");
  UIWindowWorldMain::Inst()->Refresh();
  EXPECT_THAT(Listed(), testing::ElementsAre("ThereAt >", "Nowhere", "HereAt", "HereLine"));
}

TEST_F(Hud, MoreThanFourMissionsScroll) {
  OpenOverlay();
  const auto scroll = [] { return UIWindowWorldMain::Inst()->MissionScroll->IsComponentEnabled(); };
  for (const char* mission : {"Kill3", "HereAt", "HereLine", "ThereAt"}) MissionManager::Inst()->AcceptMission(mission);
  EXPECT_FALSE(scroll());
  MissionManager::Inst()->AcceptMission("Nowhere");
  EXPECT_TRUE(scroll());
}

// Two recipes made craftable at once slide in a row apart and last 4 and 4.6 s; a fourth waits for the oldest to go.
TEST_F(Hud, NewlyCraftableRecipesSlideInThreeAtATime) {
  UseRows(R"(
ProductionInfo:
  - defaults: {ProductTypeID: Weapons, ProductItemCount: 1, QuailtyRandID: 1001, ProductCondition: None}
  - {ProductID: A, DisplayOrder: 1, ProductItemID: 17001, Material1ItemID: [50001, 1, 0]}
  - {ProductID: B, DisplayOrder: 2, ProductItemID: 12001, Material1ItemID: [50001, 2, 0]}
  - {ProductID: C, DisplayOrder: 3, ProductItemID: 16001, Material1ItemID: [50001, 3, 0]}
  - {ProductID: D, DisplayOrder: 4, ProductItemID: 10005, Material1ItemID: [50001, 4, 0]}
)");
  OpenOverlay();
  const auto hud = UIWindowWorldHud::Inst();
  ASSERT_TRUE(hud);
  EXPECT_TRUE(hud->ProductAlarms.empty());

  // Gear is no material: nothing is counted again.
  USER::AddItem("17001", 1, 0);
  EXPECT_TRUE(hud->ProductAlarms.empty());

  USER::AddItem("50001", 2, 0);
  ASSERT_EQ(hud->ProductAlarms.size(), 2u);
  EXPECT_EQ(hud->ProductAlarmNotiText->Text, "2");
  const double now = Clock::PreciseRealNow();
  EXPECT_NEAR(hud->ProductAlarms[0]->EndTime - now, 4, 0.05);
  EXPECT_NEAR(hud->ProductAlarms[1]->EndTime - now, 4.6, 0.05);
  Wait(1.5);
  EXPECT_NEAR(hud->ProductAlarms[0]->MyRect->AnchoredPosition().y, 0, 0.5);
  EXPECT_NEAR(hud->ProductAlarms[1]->MyRect->AnchoredPosition().y, -36, 0.5);

  USER::AddItem("50001", 2, 0);
  EXPECT_EQ(hud->ProductAlarms.size(), 3u);
  EXPECT_EQ(hud->WaitProductAlarms.size(), 1u);
  Wait(3);
  EXPECT_EQ(hud->ProductAlarms.size(), 3u);
  EXPECT_TRUE(hud->WaitProductAlarms.empty());
  Wait(6);
  EXPECT_TRUE(hud->ProductAlarms.empty());
}

// The rescue flight asks for a landing on the world map, but not in a fight; while it cools down it says how long.
TEST_F(Hud, TheRescueButtonOpensTheWorldMapToChooseALandingUnlessTheSquadIsFighting) {
  OpenOverlay();
  const auto hud = UIWindowWorldHud::Inst();
  const Ref<EnemyChar> foe = SpawnDummy({3, 0});
  HoldFire();
  ASSERT_TRUE(StepUntil([] { return Leader()->IsValidTarget(); }, 3));
  hud->OnEmpService();
  EXPECT_TRUE(StepUntil([] { return GuiProbe::Shows(STRING::Get("TXT_EMP_SERVICE_MSG_02")); }, 2));
  EXPECT_FALSE(UIWindowManager::IsShow<UIWindowWorldMap>());

  HoldFire(false);
  foe->GetNode().Destroy();
  ASSERT_TRUE(StepUntil([] { return !Leader()->IsValidTarget(); }, 3));
  TapControl("Rescue");
  ASSERT_TRUE(UIWindowManager::IsShow<UIWindowWorldMap>());
  EXPECT_TRUE(UIWindowManager::Find<UIWindowWorldMap>()->CurTeleport &&
              UIWindowManager::Find<UIWindowWorldMap>()->CurEmp);
  EXPECT_TRUE(GuiProbe::Shows(STRING::Get("TXT_WORLDMAP_TITLE_TELEPORT")));
}

// A scan that was running when the scene was left resumes from the saved cool-down; one long over resumes its fill.
TEST_F(Hud, TheRadarResumesFromTheSavedCoolDown) {
  struct Case {
    double remain;
    bool scanning;
    float fillRemain;
  };
  for (const Case& c : {Case{170, true, 170}, Case{130, false, 130}}) {
    USER::Data()->RadarRemainTime = c.remain;
    const auto overlay = OpenOverlay();
    EXPECT_EQ(overlay->IsRadar(), c.scanning) << c.remain;
    EXPECT_NEAR(overlay->BtnRadar->RemainTime(), c.fillRemain, 0.1) << c.remain;
    if (c.scanning) {
      Wait(20.5);
      EXPECT_FALSE(overlay->IsRadar());
    }
    UIWindowManager::Inst()->ClearWindow();
    Step();
  }
}

}  // namespace

namespace {

// The field as a player first meets it, with every button of the bar and the overlay earned and in use.
class HudInTheField : public GameTest {
 protected:
  static Ref<UIItemCurrentMission> LineOf(const std::string& missionID) {
    for (const auto& entry : UIWindowWorldMain::Inst()->MissionList) {
      if (entry->UserData()->ID == missionID) return entry;
    }
    return nullptr;
  }

  [[nodiscard]] bool ArriveAt(const std::string& mapID, Vec2 at) {
    WorldMain::Inst()->MoveMap(mapID, Vec3(at, 0));
    return StepUntil([&] { return BgManager::CurMapID() == mapID && !WorldMain::Inst()->IsLoading; }, 30);
  }
};

// On each shape of screen, every button of the overlay and the bar can be touched, none lies under another window's
// controls, and no text is cut off.
TEST_F(HudInTheField, EveryButtonCanBeTouchedAndNoTextIsCutOffOnEachScreen) {
  EnterWorld();
  using enum eTutorialType;
  for (const eTutorialType step :
       {Found_Basecamp, Show_Shop, Show_Production, Interaction_EmergencyKit, Interaction_Map}) {
    USER::Tutorial()->Check(step);
  }
  const auto overlay = UIWindowWorldMain::Inst();
  const auto hud = UIWindowWorldHud::Inst();
  ASSERT_TRUE(overlay && hud);
  hud->UpdateShop();
  hud->UpdateProduct();
  hud->UpdateTutorial();
  overlay->UpdateMap();
  for (const char* mission : {"M0001", "M0002", "M0004"}) MissionManager::Inst()->AcceptMission(mission);
  USER::Data()->World->AddPin(BgManager::CurMapID(), {6, 4});
  overlay->UpdatePin();
  hud->AddProductAlarm("P17001");
  MissionManager::Inst()->ShowRadio("LanternCalling");

  for (const auto [width, height] : {std::pair{1280, 720}, {2340, 1080}, {1024, 768}}) {
    Screen::SetSize(width, height);
    Step(3);
    const Rect2 screen = Rect2::Between({0, 0}, Screen::Size());
    for (const Ref<UIWindow> window : {Ref<UIWindow>(overlay), Ref<UIWindow>(hud)}) {
      for (const auto& button : window->GetNode().GetAllBelow<GuiButton>()) {
        if (!button->Interactable) continue;
        const Rect2 box = button->Rect()->ScreenBounds();
        EXPECT_TRUE(box.x >= 0 && box.y >= 0 && box.Right() <= screen.Right() && box.Top() <= screen.Top())
            << button->DebugName() << " at " << width << "x" << height;
        EXPECT_TRUE(GuiProbe::TouchPointOf(button)) << button->DebugName() << " at " << width << "x" << height;
      }
    }
    ExpectCleanTexts();
    Screenshot(Format("FieldHud_{0}x{1}", width, height));
  }

  // After a game over every window is destroyed mid-scene and made anew: the old ones' last hooks, their pooled
  // lines and icons and the bar's subscription leave the new overlay and bar alone.
  UIWindowManager::Inst()->ClearWindow();
  UIWindowManager::Show<UIWindowWorldMain>();
  UIWindowManager::Show<UIWindowWorldHud>();
  Step(3);
  ASSERT_TRUE(UIWindowWorldMain::Inst() && UIWindowWorldHud::Inst());
  EXPECT_NE(UIWindowWorldMain::Inst(), overlay);
  UIWindowWorldMain::Inst()->InitMission();
  UIWindowWorldMain::Inst()->Refresh();
  Step();
  EXPECT_EQ(UIWindowWorldMain::Inst()->MissionList.size(), 3u);
  EXPECT_FALSE(UIWindowWorldMain::Inst()->Minimap->Icons.empty());
  EXPECT_EQ(UIWindowWorldMain::Inst()->PinArrowList.size(), 1u);
}

// Missions that count the same thing share a counter, which may stand past a mission's target as it is taken up: its
// line reads no more than the target, and the count itself where it is short of it.
TEST_F(HudInTheField, AMissionLineReadsNoMoreThanItsTarget) {
  EnterWorld();
  const auto counter = USER::Data()->MissionCounter;
  counter->SetCount(eMissionType::TypeKill, "Wilder", "", 33);
  ASSERT_TRUE(MissionManager::Inst()->AcceptMission("M0001"));
  Step(2);
  const auto line = LineOf("M0001");
  ASSERT_TRUE(line);
  const std::string name = STRING::Get("TXT_MISSION_M0001");
  EXPECT_EQ(line->Name->Text, Format("{0} (3/3)", name));
  counter->SetCount(eMissionType::TypeKill, "Wilder", "", 2);
  line->UpdateInfo();
  EXPECT_EQ(line->Name->Text, Format("{0} (2/3)", name));
}

// A mission in another zone that can be walked to points at the edge of this one where the walk begins, the
// nearer way round; one whose zone lies behind an edge the story keeps shut points nowhere.
TEST_F(HudInTheField, AMissionInAnotherZonePointsAtTheEdgeWhereTheWayThereBegins) {
  EnterWorld();
  ASSERT_EQ(BgManager::CurMapID(), "Zone_X10Y15");
  const auto lineOf = LineOf;
  // Lantern is next door, Millbrook beyond it; Thornwood's own edge is shut until Lantern is met, so the way there
  // goes round by Lantern too.
  for (const char* mission : {"M0002", "M0006", "M0014"}) MissionManager::Inst()->AcceptMission(mission);
  UIWindowWorldMain::Inst()->Refresh();
  Step(2);
  const Ref<Gate> east = BgManager::FindGate("Zone_X11Y15");
  ASSERT_TRUE(east);
  for (const char* mission : {"M0002", "M0006", "M0014"}) {
    const auto line = lineOf(mission);
    ASSERT_TRUE(line) << mission;
    EXPECT_TRUE(line->ValidTarget) << mission;
    EXPECT_EQ(line->TargetPos, east->LinkPos()) << mission;
    EXPECT_TRUE(line->Arrow->GetNode().IsActiveInTree()) << mission;
    EXPECT_EQ(line->Distance->Text, Format("{0:F0}m", Math::Length(Vec2(east->LinkPos() - CharManager::LeaderPos()))))
        << mission;
  }

  // Once Lantern is met its road south opens, and Thornwood is the next zone down.
  USER::SaveStoryStep("Join_4001", eStoryStepState::End);
  UIWindowWorldMain::Inst()->Refresh();
  const Ref<Gate> south = BgManager::FindGate("Zone_X10Y14");
  ASSERT_TRUE(south);
  EXPECT_EQ(lineOf("M0014")->TargetPos, south->LinkPos());
  EXPECT_EQ(lineOf("M0002")->TargetPos, east->LinkPos());
}

// A mission of this zone that gives no place points at the nearest of what it still wants, as the squad stands: the
// nearer of Thornwood's two nests, the other once that one has burned, and nothing once both have; in the camp, the
// nearest of the facilities that the upgrade mission marks, those that could be built up at once first.
TEST_F(HudInTheField, AMissionWithNoPlacePointsAtTheNearestOfWhatItStillWants) {
  EnterWorld();
  MissionManager::Inst()->AcceptMission("M0014");
  ASSERT_TRUE(ArriveAt("Zone_X10Y14", {-30, 2}));
  Step(12);
  std::vector<Ref<EnemyChar>> nests;
  for (const Ref<BaseChar>& c : CharManager::Inst()->CharList) {
    const Ref<EnemyChar> monster = c.As<EnemyChar>();
    if (monster && monster->IsLive() && monster->MonsterData->MissionCheckID == "M20001") nests.push_back(monster);
  }
  ASSERT_EQ(nests.size(), 2u);
  const auto distance = [](const Ref<EnemyChar>& nest) {
    return Math::Distance(Vec2(nest->GetNode().Position()), CharManager::LeaderPos());
  };
  std::ranges::sort(nests, {}, distance);
  const auto line = LineOf("M0014");
  ASSERT_TRUE(line);
  for (const Ref<EnemyChar>& nest : nests) {
    EXPECT_TRUE(line->ValidTarget);
    EXPECT_TRUE(line->Arrow->GetNode().IsActiveInTree());
    EXPECT_EQ(Vec2(line->TargetPos), Vec2(nest->GetNode().Position()));
    nest->HP = 0;
    Step(12);
  }
  EXPECT_FALSE(line->ValidTarget);
  EXPECT_TRUE(line->Icon->GetNode().IsActiveInTree());

  ASSERT_TRUE(ArriveAt("Zone_X11Y15", {10, 5}));
  MissionManager::Inst()->AcceptMission("M0012");
  Step(12);
  const Ref<NPC> campfire = BgManager::GetNPC("2002");
  ASSERT_TRUE(campfire && LineOf("M0012"));
  EXPECT_TRUE(LineOf("M0012")->ValidTarget);
  EXPECT_EQ(Vec2(LineOf("M0012")->TargetPos), Vec2(campfire->GetNode().Position()));
  EXPECT_TRUE(campfire->Interaction->IsMission());
  EXPECT_FALSE(BgManager::GetNPC("2003")->Interaction->IsMission()) << "the storage is not marked";

  // Of the marked facilities, one that could be built up at once comes before a nearer one out of reach, as the
  // campfire is once built up; with none in reach, the nearest of them all.
  ASSERT_FALSE(GameUtil::CanUpgradeNow("2002"));
  const auto bunksUpgrade = NPC_UPGRADE_INFO::Get("2001", USER::GetNPC("2001", true)->Grade);
  for (const auto& [itemID, count] : NPC_UPGRADE_INFO::GetMaterials(bunksUpgrade)) USER::AddItem(itemID, count, 0);
  ASSERT_TRUE(GameUtil::CanUpgradeNow("2001"));
  ASSERT_FALSE(GameUtil::CanUpgradeNow("2002")) << "the campfire's next grade is paid for too";
  Step(12);
  const Ref<NPC> bunks = BgManager::GetNPC("2001");
  ASSERT_TRUE(bunks);
  EXPECT_EQ(Vec2(LineOf("M0012")->TargetPos), Vec2(bunks->GetNode().Position()));
}

// A mission to make something at the workshop that the squad is short of materials for points at the nearest heap
// here that gives what is short, marked as the mission's, even from the far side of the camp where the heaps are not
// yet drawn; then at the next once that one is searched out, and back at the workshop once the squad can pay, or once
// nothing here is left to give it.
TEST_F(HudInTheField, AMakingMissionShortOfMaterialsPointsAtAHeapThatGivesThem) {
  EnterWorld();
  ASSERT_TRUE(ArriveAt("Zone_X11Y15", {-30, 4}));
  const auto scrap = [] { return USER::Inventory()->GetTotalCount("50001", eStorageType::All); };
  USER::UseStack("50001", scrap(), 0, eStorageType::All);
  USER::AddItem("50001", 2, 0);
  USER::AddItem("50004", 1, 0);
  MissionManager::Inst()->AcceptMission("M0005");
  Step(12);
  const auto line = LineOf("M0005");
  ASSERT_TRUE(line);
  std::vector<Ref<GatheringObject>> heaps;
  for (const Ref<GatheringObject>& found : BgManager::Inst()->GatheringObjs) {
    if (found->ID == "ScrapHeap") heaps.push_back(found);
  }
  ASSERT_EQ(heaps.size(), 2u);
  std::ranges::sort(heaps, {}, [](const Ref<GatheringObject>& heap) {
    return Math::Distance(Vec2(heap->GetNode().Position()), CharManager::LeaderPos());
  });
  const Vec2 workshop(7, -7);
  for (const Ref<GatheringObject>& heap : heaps) {
    EXPECT_TRUE(line->ValidTarget);
    EXPECT_TRUE(line->Arrow->GetNode().IsActiveInTree());
    EXPECT_EQ(Vec2(line->TargetPos), Vec2(heap->GetNode().Position()));
    EXPECT_TRUE(heap->Interaction->IsMission());
    if (heap == heaps.back()) break;
    heap->Clear();
    Step(12);
  }

  // Paid for: the workshop again, and the heap no longer the mission's.
  USER::AddItem("50001", 1, 0);
  Step(12);
  EXPECT_EQ(Vec2(line->TargetPos), workshop);
  EXPECT_FALSE(heaps.back()->Interaction->IsMission());

  // Short again, with the last heap searched out: nothing here gives scrap, and the line keeps to the workshop.
  USER::UseStack("50001", 1, 0, eStorageType::All);
  heaps.back()->Clear();
  Step(12);
  EXPECT_TRUE(line->ValidTarget);
  EXPECT_EQ(Vec2(line->TargetPos), workshop);
}

// So does a mission to build up a facility whose next grade the squad cannot pay for: the storage's shelving wants
// scrap that the camp's heaps give, and the line points at the storage once the scrap is in the backpack.
TEST_F(HudInTheField, AnUpgradeMissionShortOfMaterialsPointsAtAHeapThatGivesThem) {
  EnterWorld();
  ASSERT_TRUE(ArriveAt("Zone_X11Y15", {-30, 4}));
  const auto count = [](const char* id) { return USER::Inventory()->GetTotalCount(id, eStorageType::All); };
  USER::UseStack("50001", count("50001"), 0, eStorageType::All);
  USER::AddItem("50001", 1, 0);
  if (const int timber = count("50002"); timber < 4) USER::AddItem("50002", 4 - timber, 0);
  MissionManager::Inst()->AcceptMission("M0010");
  Step(12);
  const auto line = LineOf("M0010");
  ASSERT_TRUE(line);
  Ref<GatheringObject> nearest;
  for (const Ref<GatheringObject>& found : BgManager::Inst()->GatheringObjs) {
    const auto far = [](const Ref<GatheringObject>& heap) {
      return Math::Distance(Vec2(heap->GetNode().Position()), CharManager::LeaderPos());
    };
    if (found->ID == "ScrapHeap" && (!nearest || far(found) < far(nearest))) nearest = found;
  }
  ASSERT_TRUE(nearest);
  EXPECT_TRUE(line->ValidTarget);
  EXPECT_EQ(Vec2(line->TargetPos), Vec2(nearest->GetNode().Position()));
  EXPECT_TRUE(nearest->Interaction->IsMission());

  USER::AddItem("50001", 4, 0);
  Step(12);
  EXPECT_EQ(Vec2(line->TargetPos), Vec2(12, 10));
  EXPECT_FALSE(nearest->Interaction->IsMission());
}

// A mission to cook a fish that the squad has none of points at where one is caught: in the camp, which has no
// fishing spot, at the edge towards Millbrook's pond, even from beside the nearer edge into the harder Hollows, which
// has one too; in Millbrook at the pond's spot, marked as the mission's; and once a fish is held, back the way to the
// campfire and at it.
TEST_F(HudInTheField, ACookingMissionShortOfAFishPointsAtWhereOneIsCaught) {
  EnterWorld();
  const auto fish = [] { return USER::Inventory()->GetTotalCount("51002", eStorageType::All); };
  if (fish() > 0) USER::UseStack("51002", fish(), 0, eStorageType::All);
  USER::AddItem("50002", 2, 0);
  ASSERT_TRUE(ArriveAt("Zone_X11Y15", {28, 0}));
  MissionManager::Inst()->AcceptMission("M0009");
  Step(12);
  // The line is made anew as each zone loads.
  const auto line = [] { return LineOf("M0009"); };
  ASSERT_TRUE(line());
  const Vec2 campfire(0.5f, 1);
  const Ref<Gate> toMillbrook = BgManager::FindGate("Zone_X11Y14");
  ASSERT_TRUE(toMillbrook);
  EXPECT_TRUE(line()->ValidTarget);
  EXPECT_TRUE(line()->Arrow->GetNode().IsActiveInTree());
  EXPECT_EQ(line()->TargetPos, toMillbrook->LinkPos());
  Screenshot("Hud_CookingMissionWithNoFishInTheCamp");

  ASSERT_TRUE(ArriveAt("Zone_X11Y14", {-18, 1}));
  Step(12);
  const Ref<NPC> spot = BgManager::GetNPC("6001");
  ASSERT_TRUE(spot && spot->IsFishing() && line());
  EXPECT_TRUE(line()->ValidTarget);
  EXPECT_EQ(Vec2(line()->TargetPos), Vec2(spot->GetNode().Position()));
  EXPECT_TRUE(spot->Interaction->IsMission()) << "the spot is marked as the mission's, as a heap is";
  BgManager::UpdateMissionNPC();  // as another mission starts or ends
  EXPECT_TRUE(spot->Interaction->IsMission());
  Screenshot("Hud_CookingMissionWithNoFishAtThePond");

  USER::AddItem("51002", 1, 0);
  Step(12);
  EXPECT_FALSE(spot->Interaction->IsMission()) << "a fish in the pack";
  const Ref<Gate> toLantern = BgManager::FindGate("Zone_X11Y15");
  ASSERT_TRUE(toLantern);
  EXPECT_EQ(line()->TargetPos, toLantern->LinkPos()) << "a fish in the pack: the way back to the campfire";

  ASSERT_TRUE(ArriveAt("Zone_X11Y15", {0, -10}));
  Step(12);
  EXPECT_EQ(Vec2(line()->TargetPos), campfire);
}

// The mission that asks for a member's skill lights the squad's skill buttons, and they stay lit as the first of the
// crew joins, in the moment that the mission begins: the newcomer's card with the rest.
TEST_F(HudInTheField, TheSkillMissionLightsEveryCardAsTheCrewJoins) {
  EnterWorld();
  MissionManager::Inst()->AcceptMission("M0007");
  GameUtil::OnFunction(eFunction::ChangeMember, "10002");
  Step(2);
  ASSERT_EQ(CharManager::Inst()->Teams.size(), 2u);
  int cards = 0;
  for (const Ref<UIItemControlTeam>& card : Scene::FindAll<UIItemControlTeam>()) {
    if (!card->GetNode().IsActiveInTree()) continue;
    ++cards;
    EXPECT_TRUE(card->GetNode().FindChild("Main/Highlight")->IsActiveInTree()) << "card " << cards << " is unlit";
  }
  EXPECT_EQ(cards, 2);
  Screenshot("Hud_SkillCardsLit");
}

// A zone's edge whose mark lies under the HUD, beside the stick, under the tactical units or the button bar, as it
// does on the way to it along the track, is still found on the screen: its plate, naming where it leads with an arrow
// the way out, stands clear of the HUD beside it. The squad's arrival on the marks stays where it was.
TEST_F(HudInTheField, AnEdgeWhoseMarkLiesUnderTheHudIsStillNamedOnTheScreen) {
  EnterWorld();
  USER::SaveStoryStep("Join_4001", eStoryStepState::End);
  struct Case {
    const char *Zone, *To;
    Vec2 From;  // the leader, from the edge's mark
  };
  // Where the edge's chevrons lie, on the place those who come through stand.
  const auto screenOf = [](const Gate& gate) {
    const Rect2 local = gate.Mark->LocalBounds().value_or(Rect2{});
    const Vec2 a = Util::WorldToScreenPoint(gate.Sprite->GetNode().PointToWorld(Vec3(local.Min(), 0)));
    const Vec2 b = Util::WorldToScreenPoint(gate.Sprite->GetNode().PointToWorld(Vec3(local.Max(), 0)));
    return Rect2::Between(glm::min(a, b), glm::max(a, b));
  };
  for (const auto [width, height] : {std::pair{1280, 720}, {1024, 768}, {2340, 1080}}) {
    Screen::SetSize(width, height);
    for (const Case& c : {Case{"Zone_X11Y15", "Zone_X10Y15", {7, 0}}, Case{"Zone_X11Y15", "Zone_X11Y14", {6, 3}},
                          Case{"Zone_X11Y15", "Zone_X12Y15", {-7, -6}}, Case{"Zone_X12Y15", "Zone_X11Y15", {7, 0}},
                          Case{"Zone_X11Y14", "Zone_X10Y14", {9, 0}}, Case{"Zone_X10Y14", "Zone_X10Y15", {-6, -5}}}) {
      SCOPED_TRACE(Format("{0}x{1}, in {2} the edge to {3}", width, height, c.Zone, c.To));
      ASSERT_TRUE(ArriveAt(c.Zone, {0, 0}));
      const Ref<Gate> gate = BgManager::FindGate(c.To);
      ASSERT_TRUE(gate && gate->Mark);
      CharManager::LeaderInst()->SetPos(gate->LinkPos() + ToVec3(c.From));
      Wait(1.2);
      const Rect2 mark = screenOf(*gate), screen = Rect2::Between({0, 0}, Screen::Size());
      ASSERT_TRUE(mark.Overlaps(screen));
      if (width == 1280) EXPECT_TRUE(HudCover::Covers(mark)) << "the case shows nothing";
      Ref<GateNameDialog> plate;
      for (const Ref<GateNameDialog>& each : Scene::FindAll<GateNameDialog>()) {
        if (each->Owner_Gate == gate && !each->Removed && each->GetNode().IsActiveInTree()) plate = each;
      }
      ASSERT_TRUE(plate);
      const Rect2 box = plate->MyRect()->ScreenBounds();
      EXPECT_EQ(plate->GetNode().Get<GuiGroup>()->Alpha, 1) << "its plate is hidden";
      EXPECT_TRUE(screen.Contains(box.Min()) && screen.Contains(box.Max())) << "its plate is off the screen";
      EXPECT_FALSE(HudCover::Covers(box)) << "its plate lies under the HUD";
      Screenshot(Format("EdgeUnderTheHud_{0}x{1}_{2}_{3}", width, height, c.Zone, c.To));
    }
  }
}

// The rescue button flies the squad to a discovered zone with a working landing pad, chosen on the world map.
TEST_F(HudInTheField, TheRescueFlightTakesTheSquadToALandingChosenOnTheWorldMap) {
  EnterWorld();
  USER::Data()->World->ActivatedZone.push_back("Zone_X12Y15");
  USER::GetNPC("3007", true)->Grade = 1;
  ASSERT_NE(BgManager::CurMapID(), "Zone_X12Y15");

  TapControl("Rescue");
  const auto map = UIWindowManager::Find<UIWindowWorldMap>();
  ASSERT_TRUE(map->IsShow() && map->CurTeleport && map->CurEmp);
  const auto hollows =
      std::ranges::find_if(map->Tiles, [](const auto& tile) { return tile->Data->ZoneID == "Hollows"; });
  ASSERT_NE(hollows, map->Tiles.end());
  ASSERT_TRUE((*hollows)->Teleport);
  const auto point = GuiProbe::TouchPointOf((*hollows)->Btn);
  ASSERT_TRUE(point);
  Tap(*point);
  EXPECT_FALSE(map->IsShow());
  ASSERT_TRUE(StepUntil([] { return BgManager::CurMapID() == "Zone_X12Y15" && !WorldMain::Inst()->IsLoading; }, 60));
  EXPECT_LT(Math::Distance(CharManager::LeaderPos(), Vec3(-25, 18, 0)), 6);
}

}  // namespace
