#include "combat/CharManager.h"
#include "combat/PlayData.h"
#include "combat/TeamChar.h"
#include "data/items/ItemInfo.h"
#include "data/texts/TextData.h"
#include "engine/gui/GuiCanvas.h"
#include "engine/gui/GuiControl.h"
#include "engine/gui/GuiLabel.h"
#include "engine/gui/GuiRect.h"
#include "engine/text/RichText.h"
#include "foundation/Extension.Collections.h"
#include "journeys/FieldJourney.h"
#include "monsters/EnemyChar.h"
#include "monsters/NPC.h"
#include "player/USER.h"
#include "player/UserData.h"
#include "player/inventory/UserInventory.h"
#include "player/map/DropItemBoxData.h"
#include "player/map/UserSpawn.h"
#include "player/map/UserWorld.h"
#include "player/story/UserStory.h"
#include "support/GameTest.h"
#include "ui/UIPopupGathering.h"
#include "ui/UIWindowControl.h"
#include "ui/controls/MobileJoystick_UI.h"
#include "ui/controls/UIItemGathering.h"
#include "world/BgManager.h"
#include "world/DropItemBox.h"
#include "world/Gate.h"
#include "world/GatheringObject.h"
#include "world/InteractionManager.h"
#include "world/InteractionObj.h"
#include "world/WorldMain.h"

namespace {

constexpr const char *kScrap = "50001", *kCircuits = "50004";
constexpr int kStickFinger = 1, kFireFinger = 2;
constexpr const char *kStartZone = "Zone_X10Y15", *kCamp = "Zone_X11Y15", *kFirstMission = "M0000",
                     *kMapMission = "M0000-1", *kSecondMission = "M0001", *kMedic = "1001", *kSurveyMap = "1002";

// A new game taken along the Brambles track to the camp, acting only through the stick, the action button and taps.
class MainRoad : public FieldJourney {
 protected:
  [[nodiscard]] bool ArriveIn(const std::string& mapID) {
    return StepUntil([&] { return BgManager::CurMapID() == mapID && !Conductor()->IsLoading; }, 30);
  }

  static std::vector<Ref<EnemyChar>> LiveMonsters() {
    std::vector<Ref<EnemyChar>> found;
    for (const Ref<BaseChar>& c : CharManager::Inst()->CharList) {
      if (const Ref<EnemyChar> e = c.As<EnemyChar>(); e && e->IsLive()) found.push_back(e);
    }
    return found;
  }
  static Ref<EnemyChar> NearestMonster() {
    Ref<EnemyChar> nearest;
    for (const Ref<EnemyChar>& e : LiveMonsters()) {
      if (!nearest || Math::Distance(PosOf(e), LeaderPos()) < Math::Distance(PosOf(nearest), LeaderPos())) nearest = e;
    }
    return nearest;
  }

  // With the fire button held, the stick closes in on the nearest monster near `around` and then stands, until none
  // is left within `radius` of it. False when that takes too long.
  [[nodiscard]] bool ClearAround(Vec2 around, float radius, double seconds = 90) {
    const auto target = [&] {
      Ref<EnemyChar> pick;
      for (const Ref<EnemyChar>& e : LiveMonsters()) {
        if (Math::Distance(PosOf(e), around) > radius) continue;
        if (!pick || Math::Distance(PosOf(e), LeaderPos()) < Math::Distance(PosOf(pick), LeaderPos())) pick = e;
      }
      return pick;
    };
    Press(StickHome(), kStickFinger);
    Press(ActionButton(), kFireFinger);
    const bool cleared = StepUntil(
        [&] {
          const Ref<EnemyChar> e = target();
          if (!e) return true;
          if (Math::Distance(PosOf(e), LeaderPos()) > 5) {
            Steer(PosOf(e));
          } else {
            MoveTo(StickHome(), kStickFinger);
          }
          return false;
        },
        seconds);
    Release(kFireFinger);
    Release(kStickFinger);
    return cleared;
  }

  static Shared<UserMission> Mission(const std::string& id) { return USER::GetMission(id); }
  static int Owned(const std::string& itemID) { return USER::Inventory()->GetTotalCount(itemID, eStorageType::All); }
};

TEST_F(MainRoad, ANewGameWalksFromTheStartToTheCampAndFindsItAllAgainAfterARestart) {
  EnterWorld();
  ASSERT_EQ(BgManager::CurMapID(), kStartZone);
  const Ref<TeamChar> leader = CharManager::LeaderInst();
  ASSERT_TRUE(leader);
  Screenshot("MainRoad_Woken");

  // The first steps from the wreck bring the leader round, and with that the first mission.
  ASSERT_TRUE(WalkTo(LeaderPos() + Vec2(6, 0)));
  ASSERT_TRUE(Mission(kFirstMission) && Mission(kFirstMission)->IsProgress());
  EXPECT_TRUE(GuiProbe::Shows(STRING::Get("TXT_MISSION_M0000")));
  EXPECT_TRUE(GuiProbe::Shows(STRING::Get("TXT_MONO_START001")));
  Screenshot("MainRoad_FirstMissionGiven");

  // The medic's kit by the track: standing by it turns the action button to a hand, and a touch on it completes the
  // first mission.
  const Ref<NPC> medic = BgManager::GetNPC(kMedic);
  ASSERT_TRUE(medic);
  ASSERT_TRUE(WalkTo(PosOf(medic) - Vec2(0, 1.2f)));
  Step(5);
  ASSERT_TRUE(InteractionManager::Inst()->NearObj);
  Screenshot("MainRoad_ByTheMedic");
  Tap(ActionButton());
  ASSERT_TRUE(StepUntil([] { return Mission(kFirstMission)->IsComplete(); }, 10));
  ASSERT_TRUE(StepUntil([] { return Mission(kMapMission) && Mission(kMapMission)->IsProgress(); }, 10));
  Screenshot("MainRoad_FirstMissionDone");

  // The survey map on the track, which the mission line now points at: picked up, the next mission comes.
  const Ref<NPC> map = BgManager::GetNPC(kSurveyMap);
  ASSERT_TRUE(map);
  ASSERT_TRUE(WalkTo(PosOf(map) - Vec2(0, 1.2f)));
  Step(5);
  Tap(ActionButton());
  ASSERT_TRUE(StepUntil([] { return Mission(kSecondMission) && Mission(kSecondMission)->IsProgress(); }, 10));

  // East along the track to the first pack, steering and firing at once.
  const int ammo = leader->CurAmmo();
  ASSERT_TRUE(WalkTo(Vec2(-5, 0)));
  const Ref<EnemyChar> first = NearestMonster();
  ASSERT_TRUE(first);
  const Vec2 pack = PosOf(first);
  ASSERT_TRUE(ClearAround(pack, 12)) << "monsters left: " << LiveMonsters().size();
  EXPECT_NE(leader->CurAmmo(), ammo);
  Screenshot("MainRoad_PackCleared");

  // What they left is taken by stepping on it.
  std::vector<Ref<DropItemBox>> drops;
  for (const Ref<DropItemBox>& box : BgManager::Inst()->DropItems) {
    if (box && box->IsActive && box->UserData && box->UserData->IsDrop) drops.push_back(box);
  }
  ASSERT_FALSE(drops.empty()) << "the pack dropped nothing";
  const Ref<DropItemBox> drop = drops.front();
  const std::string dropID = drop->Item()->ItemID;
  const int dropCount = drop->Item()->Count, before = Owned(dropID);
  Wait(1);
  ASSERT_TRUE(WalkTo(PosOf(drop)));
  ASSERT_TRUE(StepUntil([&] { return Owned(dropID) == before + dropCount; }, 3));
  Screenshot("MainRoad_DropTaken");

  // On along the track and through the gate at its east end, into the camp.
  const Ref<Gate> east = BgManager::FindGate(kCamp);
  ASSERT_TRUE(east);
  ASSERT_TRUE(WalkTo(Vec2(PosOf(east).x - 6, 0)));
  ASSERT_TRUE(WalkTo(PosOf(east)));
  ASSERT_TRUE(ArriveIn(kCamp));
  Step(10);
  const Vec2 arrivedAt = LeaderPos();
  Screenshot("MainRoad_InTheCamp");
  ExpectCleanTexts();
  int killed = 0, needed = 0;
  ASSERT_TRUE(USER::GetMissionCountMax(kSecondMission, killed, needed));
  EXPECT_GE(killed, 3) << "each of the pack counts for the second mission";

  // Quit, and come back to it all.
  Restart(30);
  EnterWorld();
  EXPECT_EQ(BgManager::CurMapID(), kCamp);
  EXPECT_LT(Math::Distance(LeaderPos(), arrivedAt), 1);
  EXPECT_TRUE(Mission(kFirstMission)->IsComplete());
  ASSERT_TRUE(Mission(kSecondMission));
  // The pack at the mark was the count: the mission is done, and stays done.
  EXPECT_TRUE(Mission(kSecondMission)->IsComplete());
  int killedAgain = 0;
  USER::GetMissionCountMax(kSecondMission, killedAgain, needed);
  EXPECT_EQ(killedAgain, killed);
  EXPECT_EQ(Owned(dropID), before + dropCount);
  Screenshot("MainRoad_BackInTheCamp");
}

// Nearly full, the backpack takes the scrap onto its own stack and leaves in the heap what would need a slot of its
// own; the scrap makes a weapon light craftable, and the alarm says so.
TEST_F(MainRoad, AHeapSearchedWithANearlyFullBackpack) {
  EnterWorld();
  Conductor()->MoveMap("Zone_X12Y15", Vec3(-26, 2, 0));
  ASSERT_TRUE(ArriveIn("Zone_X12Y15"));
  const Ref<GatheringObject> heap = [] {
    for (const Ref<GatheringObject>& g : BgManager::Inst()->GatheringObjs) {
      if (g && g->UserData && g->ID == "ScrapHeap") return g;
    }
    return Ref<GatheringObject>();
  }();
  ASSERT_TRUE(heap);
  for (const auto& item : std::vector(USER::Inventory()->Datas)) {
    if (ITEM_INFO::Get(item->ID)->ItemType == eItemType::Material) USER::Inventory()->DelItem(item->Key());
  }
  USER::AddItem(kScrap, 1, 0);
  USER::AddItem(kCircuits, 1, 0);  // the light wants three scrap beside it
  PlayData::SquadInst()->InvenSlotMax = USER::Inventory()->ShowCount();
  const std::string mount =
      RichText::Strip(STRING::GetFormat("TXT_PRODUCT_ALARM", ITEM_INFO::GetName(ITEM_INFO::Get("34001"), 0, true)));
  ASSERT_FALSE(GuiProbe::Shows(mount));

  ASSERT_TRUE(WalkTo(PosOf(heap) + Vec2(1.2f, 0)));
  Step(5);
  ASSERT_EQ(InteractionManager::Inst()->NearObj, heap->Interaction);
  Tap(ActionButton());
  ASSERT_TRUE(StepUntil([] { return GuiProbe::Shows(STRING::Get("TXT_GATHERING")); }, 2));
  Screenshot("Heap_Searching");
  ASSERT_TRUE(StepUntil([] { return *UIPopupGathering::Inst && GuiProbe::Shows(STRING::Get("TXT_TAKE_ALL")); }, 10));
  const Ref<UIPopupGathering> loot = *UIPopupGathering::Inst;
  ASSERT_EQ(loot->Items.size(), 3u) << "the scrap, and a find from each of two salvage draws";
  // All three are in view at once, not one row with the others scrolled away below it.
  for (const Ref<UIItemGathering>& row : loot->Items) {
    EXPECT_TRUE(Extension::Contains(GuiProbe::VisibleLabels(), row->Title)) << RichText::Strip(row->Title->Text);
  }
  std::vector<std::string> needSlots;
  for (const auto& find : heap->UserData->Items) {
    if (find->ID != kScrap && find->ID != kCircuits) needSlots.push_back(find->ID);
  }
  ASSERT_FALSE(needSlots.empty()) << "this seed's draws all stack onto what the backpack holds";
  Screenshot("Heap_Loot");
  ExpectCleanTexts();

  TapControl("UIPopupGathering/TakeAll");
  Step(2);
  EXPECT_GE(Owned(kScrap), 3);
  std::vector<std::string> left;
  for (const auto& find : heap->UserData->Items) left.push_back(find->ID);
  EXPECT_EQ(left, needSlots) << "what has no room stays in the heap";
  EXPECT_FALSE(heap->UserData->Clear);
  EXPECT_TRUE(GuiProbe::Shows(STRING::Get("TXT_LACK_INVENTORY")));
  ASSERT_TRUE(*UIPopupGathering::Inst) << "the list stays open on what is left";
  EXPECT_EQ((*UIPopupGathering::Inst)->Items.size(), needSlots.size());
  EXPECT_TRUE(StepUntil([&] { return GuiProbe::Shows(mount); }, 2));
  Wait(0.5);
  Screenshot("Heap_TakenAll");
}

}  // namespace
