/*
 * Puts doors, gates, drop boxes and ground items into the arena and checks what they do to the
 * squad, the monsters and the saved world. The helpers build an object from a record, as a map
 * does, and tie a door to its saved state by key. After that the cases walk the leader on and off
 * things and let time pass, because pickups, damage and slowing start from contacts found while
 * frames run. Where a state must outlast the object, the case reads it back from Saved.
 */
#include <gmock/gmock.h>

#include <map>

#include "combat/PlayData.h"
#include "combat/body/PickCollider.h"
#include "combat/fire/BulletCollider.h"
#include "combat/fire/ObjectCollider.h"
#include "data/maps/MapItemInfo.h"
#include "data/monsters/MonsterInfo.h"
#include "engine/gui/GuiLabel.h"
#include "engine/physics/ContactFinder.h"
#include "engine/physics/TriggerShape.h"
#include "engine/render/SpriteView.h"
#include "engine/text/WorldText.h"
#include "foundation/ObjectPool.h"
#include "monsters/EnemyChar.h"
#include "player/USER.h"
#include "player/UserData.h"
#include "player/inventory/UserInventory.h"
#include "player/map/DropItemBoxData.h"
#include "player/map/UserWorld.h"
#include "support/Arena.h"
#include "support/TableRows.h"
#include "ui/DropItemDialog.h"
#include "ui/NOTICE.h"
#include "world/BgActionCollider.h"
#include "world/BgItemGround.h"
#include "world/Door.h"
#include "world/DropItemBox.h"
#include "world/Gate.h"
#include "world/MapData.h"
#include "world/TriggerObj.h"

namespace {

// The defaults entry fills what the MonsterInfo rows after it leave out, and a row overrides it
// where it names a field, as Brute does with Lv. Nobody has no MonsterInfo row, which the Pack
// door needs in order to show how an unknown monster is passed over.
constexpr const char* kRows = R"(
MonsterInfo:
  - defaults: {Lv: 1, SkeletonID: Humanoid, MonsterScale: 1, MoveAniSpeed: 1, IsReverse: true, MonterAI: Idle,
     MonsterCamp: Wilder, MonsterSubType: Wilder, AnimCategories: [Mob, Wilder, Player], Health: 200, Mobility: 1}
  - {MonsterID: Biter}
  - {MonsterID: Brute, Lv: 3}
  - {MonsterID: Stray, MonsterCamp: PC, MonsterSubType: Human}
DoorInfo:
  - {DoorID: Pack, MonsterG1Rate: 1, G1Monster1ID: Biter, G1Monster1Num: 2, G1Monster2ID: Nobody, G1Monster2Num: 4,
     G1Monster3ID: Brute, G1Monster3Num: 1}
  - {DoorID: Bare}
  - {DoorID: Rescue, Survivor1Rate: 1, Survivor1ID: Stray}
)";

class MapObjects : public Arena {
 protected:
  void SetUp() override {
    Arena::SetUp();
    Begin();
  }

  static UserWorld& Saved() { return *USER::Data()->World; }

  // The saved state is fetched under the record's key, so two doors made with the same key share
  // it: once one has been opened, the next comes up open. A case that needs a second, closed door
  // must pass another key.
  static Ref<Door> MakeDoor(const std::string& name, const std::string& doorID, eMapDoorType type, Vec2 pos,
                            int64_t key = 7) {
    MapDoorData record;
    record.Key = key;
    record.ID = doorID;
    record.Type = type;
    record.Pos = Format("({0}, {1})", pos.x, pos.y);
    const Ref<Door> door = ObjectPool::Spawn<Door>(name, nullptr);
    door->Set(record, Saved().GetDoor({}, record.Key), nullptr);
    return door;
  }

  // Counts the living only, by the row they were made from. Characters that are not enemies, or
  // that have no row, are passed over.
  static int CountOf(const std::string& monsterID) {
    return static_cast<int>(std::ranges::count_if(CharManager::Inst()->CharList, [&](const Ref<BaseChar>& c) {
      const auto enemy = c.As<EnemyChar>();
      return enemy && enemy->IsLive() && enemy->MonsterData && enemy->MonsterData->MonsterID == monsterID;
    }));
  }

  static Ref<BgItemGround> PlaceGround(const std::string& itemID, Vec2 pos) {
    // As the map does: one template for every ground item.
    const auto item = ObjectPool::SpawnInstantiate<BgItemGround>("BgItemGround");
    MapItemData record;
    record.ID = itemID;
    // The record keeps its position as text, in the bracketed form that map data uses.
    record.Pos = Format("({0}, {1})", pos.x, pos.y);
    item->Init(record);
    return item;
  }

  static int Carried(const std::string& itemID) { return USER::Inventory()->GetTotalCount(itemID, 0); }
};

TEST_F(MapObjects, ADoorOpensOnceForGoodAndLetsItsPackOutOneByOne) {
  UseRows(kRows);
  const Ref<Door> door = MakeDoor("Door_T", "Pack", eMapDoorType::Top, {4, 2});
  ASSERT_FALSE(door->IsOpen);
  EXPECT_TRUE(door->Col->IsComponentEnabled());

  door->Open();
  EXPECT_TRUE(door->IsOpen);
  EXPECT_FALSE(door->Col->IsComponentEnabled());
  EXPECT_FALSE(door->Link->IsActiveSelf());
  EXPECT_TRUE(Saved().IsOpenDoor({}, 7));
  // Two of the first kind 0.2 s apart, then the third after them; an id without a row adds no wait.
  EXPECT_EQ(CountOf("Biter"), 1);
  Wait(0.3);
  EXPECT_EQ(std::pair(CountOf("Biter"), CountOf("Brute")), std::pair(2, 0));
  // The second Biter comes at 0.2 s and the Brute at 0.4 s, and this wait ends at 0.55 s. Had the
  // four of Nobody taken 0.2 s each, the Brute would come only at 1.2 s and be missing here.
  Wait(0.25);
  EXPECT_EQ(std::pair(CountOf("Biter"), CountOf("Brute")), std::pair(2, 1));

  // Opening an open door must not let the pack out again; 0.5 s is long enough for both Biters to
  // show if it did.
  door->Open();
  Wait(0.5);
  EXPECT_EQ(CountOf("Biter"), 2);
  // The next visit finds it as it was left.
  const Ref<Door> again = MakeDoor("Door_T", "Pack", eMapDoorType::Top, {4, 2});
  EXPECT_TRUE(again->IsOpen);
  EXPECT_FALSE(again->Col->IsComponentEnabled());
  EXPECT_FALSE(again->Link->IsActiveSelf());
}

TEST_F(MapObjects, AnEmptyDoorStillOpensAndARescueFadesIn) {
  UseRows(kRows);
  const Ref<Door> bare = MakeDoor("Door_L", "Bare", eMapDoorType::Left, {-4, 0});
  bare->Open();
  EXPECT_TRUE(Saved().IsOpenDoor({}, 7));
  EXPECT_EQ(CountOf("Biter") + CountOf("Brute") + CountOf("Stray"), 0);

  // Key 7 was saved as open by the bare door, so this one needs its own or it would come up open
  // and let nobody out.
  const Ref<Door> rescue = MakeDoor("Door_B", "Rescue", eMapDoorType::Bottom, {0, -4}, 8);
  rescue->Open();
  // The survivor is there as soon as Open returns, with no wait.
  ASSERT_EQ(CountOf("Stray"), 1);
  // Whoever a door lets out is also entered in the saved world.
  const auto records = Saved().GetRealtimeMobs({});
  ASSERT_EQ(records.size(), 1u);
  EXPECT_EQ(records[0]->MobID, "Stray");
}

TEST_F(MapObjects, WhatADoorLetsOutStartsInsideTheRoom) {
  for (const auto& [name, type] : {std::pair{"Door_T", eMapDoorType::Top},
                                   {"Door_B", eMapDoorType::Bottom},
                                   {"Door_L", eMapDoorType::Left},
                                   {"Door_R", eMapDoorType::Right}}) {
    const Ref<Door> door = MakeDoor(name, "Bare", type, {0, 0});
    const Vec3 point = door->Point->Position();
    for (int i = 0; i < 20; ++i) {
      const Vec3 out = door->GetRandPos() - point;
      // A positive product means the place lies on the GetOutDir side of the door's point; the
      // margin of 0.02 keeps it off the line itself. The place is random, hence the twenty draws.
      EXPECT_GT(glm::dot(out, door->GetOutDir()), 0.02f) << name;
      // The reach is half a unit, with a little slack for rounding.
      EXPECT_LE(Math::Length(out), 0.501f) << name;
    }
    door->Remove();
  }
}

TEST_F(MapObjects, AGateLetsThroughByTheStateOfItsStoryStep) {
  const auto gate = ObjectPool::Spawn<Gate>("Gate", nullptr);
  // With the flags false, true, false the gate refuses while its step has no saved state, lets
  // through once the step has started and refuses again when it has ended.
  gate->Init("Zone_B", eMapGateDirType::Right, "Step9", false, true, false, {}, {3, 1});
  EXPECT_TRUE(gate->GetNode().IsActiveSelf());
  EXPECT_EQ(gate->LinkPos(), gate->Sprite->GetNode().Position());
  EXPECT_EQ(gate->MinimapIcon(), "UI_Minimap_Icon_ArrowRight");
  EXPECT_FALSE(gate->ConfirmStory());
  for (const auto& [state, passes] : {std::pair{eStoryStepState::Start, true}, {eStoryStepState::End, false}}) {
    USER::SaveStoryStep("Step9", state);
    EXPECT_EQ(gate->ConfirmStory(), passes);
  }
  gate->ShowFailMonologue();  // no refusals: nothing to show, nothing breaks

  // The same gate is set up a second time, so Init must undo what the first left behind, such as
  // the active node and the arrow icon. With an empty step ID it lets through although all three
  // flags are false.
  gate->Init("", eMapGateDirType::Link, "", false, false, false, {}, {0, 0});
  EXPECT_FALSE(gate->GetNode().IsActiveSelf());
  EXPECT_TRUE(gate->ConfirmStory());
  EXPECT_EQ(gate->MinimapIcon(), "");
}

TEST_F(MapObjects, AStackTooBigForTheBackpackLeavesTheRestOnTheGroundWithANotice) {
  // Room for three more in the stack that is carried, and no free slot.
  USER::AddItem("50001", 96, 0);
  // Set after the item is added, so that the stack now carried counts as a used slot and none is
  // left free. A stack holds 99, which leaves room for 3 of the 5 on the ground.
  PlayData::SquadInst()->InvenSlotMax = USER::Inventory()->ShowCount();
  const Ref<DropItemBox> box = DropItemBox::Create(3, 0, "50001", 5, 0);
  ASSERT_TRUE(box);
  box->PlayDrop({0, 0, 0}, {3, 0, 0}, 0);
  // The box has to land before the leader walks onto it.
  Wait(1.5);
  ASSERT_TRUE(WalkTo({3, 0.2f}));
  Step(5);
  EXPECT_EQ(Carried("50001"), 99);
  ASSERT_TRUE(box->IsValid());
  EXPECT_EQ(box->Item()->Count, 2);
  ASSERT_TRUE(box->Dialog);
  EXPECT_TRUE(box->Dialog->GetNode().IsActiveInTree());
  EXPECT_THAT(box->Dialog->Name->Text, testing::HasSubstr("x2"));
  EXPECT_TRUE(NOTICE::IsShow());
  // The saved drop shrinks along with the box; if it kept 5, coming back to the map would give the
  // three taken ones a second time.
  ASSERT_EQ(Saved().GetDropItems({}).size(), 1u);
  EXPECT_EQ(Saved().GetDropItems({})[0]->Item->Count, 2);

  // Standing on it does nothing more; stepping off and on again with room takes the rest.
  PlayData::SquadInst()->InvenSlotMax += 1;
  Step(30);
  EXPECT_EQ(Carried("50001"), 99);
  ASSERT_TRUE(WalkTo({3, 3}));
  ASSERT_TRUE(WalkTo({3, 0.2f}));
  Step(5);
  EXPECT_EQ(Carried("50001"), 101);
  EXPECT_FALSE(box->IsValid());
  EXPECT_TRUE(Saved().GetDropItems({}).empty());
}

// The spoils of one kill land close together; every box's name stays readable, and a lone box's name stays over it.
TEST_F(MapObjects, TheNamesOfBoxesInAHeapStandClearOfEachOther) {
  // Four boxes lie within about half a unit of the first, and the fifth lies far off. It must stay
  // last in the list, since it is taken below as the lone one.
  std::vector<Ref<DropItemBox>> heap;
  for (const Vec2& at : {Vec2(4, 2), Vec2(4.3f, 2.1f), Vec2(3.8f, 1.9f), Vec2(4.1f, 2.3f), Vec2(-4, -2)}) {
    heap.push_back(DropItemBox::Create(at.x, at.y, "50001", 2, 0));
    ASSERT_TRUE(heap.back());
    heap.back()->PlayDrop(ToVec3(at), ToVec3(at), 0);
  }
  Wait(1.5);
  std::vector<Rect2> names;
  for (const Ref<DropItemBox>& box : heap) {
    ASSERT_TRUE(box->Dialog && box->Dialog->GetNode().IsActiveInTree());
    // Compared in screen space, where the names are drawn, and not by where the boxes lie in the
    // world.
    names.push_back(box->Dialog->MyRect()->ScreenBounds());
  }
  for (size_t i = 0; i < names.size(); ++i) {
    // Taking j below i compares each pair once and never a name with itself.
    for (size_t j = 0; j < i; ++j) EXPECT_FALSE(names[i].Overlaps(names[j])) << i << " lies over " << j;
  }
  const Ref<DropItemDialog> lone = heap.back()->Dialog;
  // A name with no neighbour has no reason to move, so it stays within half a unit of its home.
  EXPECT_NEAR(Math::Distance(Vec2(lone->GetNode().Position()), Vec2(lone->HomePosition())), 0, 0.5f);
}

TEST_F(MapObjects, AThrownBoxCannotBeTakenUntilItHasLainItsDelay) {
  const Ref<DropItemBox> box = DropItemBox::Create(0, 0, "50001", 2, 0);
  // The box lands within reach of the leader, who does not move, and the last argument holds it
  // back for a second after the throw.
  box->PlayDrop({0, 0, 0}, {0.3f, 0.1f, 0}, 1);
  Wait(1.8);
  EXPECT_EQ(Carried("50001"), 0) << "the leader stood on it through the lock";
  // A box is taken when the leader comes onto it, so the leader must step off and on again once
  // the delay is over.
  ASSERT_TRUE(WalkTo({0, 3}));
  ASSERT_TRUE(WalkTo({0.3f, 0.2f}));
  Step(5);
  EXPECT_EQ(Carried("50001"), 2);
}

TEST_F(MapObjects, ADropArcsUpTheScreenOnlyWhenItGoesSideways) {
  const Vec3 from(0, 0, 0);
  for (const Vec3& to : {Vec3(0, 2, 0), Vec3(0, -2, 0)}) {
    // A drop straight up or down must keep its x all the way; the arc may not push it to the side.
    for (const float t : {0.25f, 0.5f, 0.75f}) EXPECT_NEAR(BaseDropItem::Lerp(from, to, t, 4).x, 0, 1e-5f);
  }
  // Halfway along a level throw of 2 units x is 1, and with a height argument of 4 the box is
  // lifted by 2.
  const Vec3 peak = BaseDropItem::Lerp(from, {2, 0, 0}, 0.5f, 4);
  EXPECT_NEAR(peak.x, 1, 1e-5f);
  EXPECT_NEAR(peak.y, 2, 1e-5f);
  // A time past 1 is held at the end, so a late frame cannot carry the box beyond its landing
  // place.
  EXPECT_EQ(BaseDropItem::Lerp(from, {2, 0, 0}, 1.5f, 4), Vec3(2, 0, 0));
}

TEST_F(MapObjects, ABurningGroundHurtsAtOnceAndEverySecondWhileStoodIn) {
  const Ref<BgItemGround> pool = PlaceGround("Toxic_Pool", {3, 0});
  ASSERT_TRUE(pool->IsDamage());
  const int full = Leader()->HP;
  ASSERT_TRUE(WalkTo({3, 0}));
  Step(2);
  // The first 5 points go on entering, without waiting for the first second to pass.
  EXPECT_EQ(Leader()->HP, full - 5);
  // Just over a second, enough for one more tick and too short for two.
  Wait(1.05);
  EXPECT_EQ(Leader()->HP, full - 10);
  ASSERT_TRUE(WalkTo({3, 4}));
  // Read after the leader has left, so a tick taken on the way out does not count against the
  // check.
  const int left = Leader()->HP;
  Wait(1.5);
  EXPECT_EQ(Leader()->HP, left);
}

TEST_F(MapObjects, OilSlowsOnlyWhileStoodInAndLetsGoWhenItIsCleared) {
  const Ref<BgItemGround> oil = PlaceGround("Oil_Slick", {3, 0});
  ASSERT_TRUE(oil->IsSlow());
  ASSERT_TRUE(WalkTo({3, 0}));
  Step(2);
  EXPECT_FLOAT_EQ(Leader()->SlowRate, 0.4f);
  oil->Remove();
  // No frame runs in between: removing the oil must itself lift the slowing, since the object is
  // no longer there to notice the leader leaving.
  EXPECT_FLOAT_EQ(Leader()->SlowRate, 0);

  // A new slick, as the first is gone; this time the leader walks out of it instead.
  PlaceGround("Oil_Slick", {-3, 0});
  ASSERT_TRUE(WalkTo({-3, 0}));
  Step(2);
  EXPECT_FLOAT_EQ(Leader()->SlowRate, 0.4f);
  ASSERT_TRUE(WalkTo({-3, 4}));
  EXPECT_FLOAT_EQ(Leader()->SlowRate, 0);
}

// Which triggers of the real templates are looked at in pairs: every pair whose contact some hook acts on, and none of
// the feet and hit boxes that a crowd presses together, on which none does.
TEST_F(MapObjects, WhatActsOnAContactMeetsAndACrowdsOwnShapesAreLeftOut) {
  const Ref<EnemyChar> monster = SpawnDummy({6, 0});
  const Ref<EnemyChar> neighbour = SpawnDummy({6.3f, 0});
  const Ref<DropItemBox> box = DropItemBox::Create(3, 0, "50001", 2, 0);
  box->PlayDrop({3, 0, 0}, {3, 0, 0}, 0);
  const Ref<TriggerObj> story = ObjectPool::Spawn<TriggerObj>("TriggerObj", nullptr);
  const Ref<SceneNode> shot = ObjectPool::Spawn("ShotRound", nullptr);
  Wait(1.5);  // till the box has landed
  const auto hitBoxes = [](Ref<BaseChar> c) {
    std::vector<Ref<TriggerShape>> boxes;
    for (const Ref<BulletCollider>& box : c->GetNode().GetAllBelow<BulletCollider>()) boxes.push_back(box->Col);
    return boxes;
  };
  // The table below needs two hit boxes of the same monster to pair with each other.
  ASSERT_GE(hitBoxes(monster).size(), 2u);
  const std::map<std::string, Ref<TriggerShape>> shapes = {
      {"squad's feet", Leader()->GetNode().Get<TriggerShape>()},
      {"pickup", CharManager::Inst()->Pick->GetNode().Get<TriggerShape>()},
      {"squad's hit box", hitBoxes(Leader()).front()},
      {"monster's feet", monster->GetNode().Get<TriggerShape>()},
      {"monster's hit box", hitBoxes(monster)[0]},
      {"its other hit box", hitBoxes(monster)[1]},
      {"neighbour's hit box", hitBoxes(neighbour)[0]},
      {"shot", shot->Get<TriggerShape>()},
      {"oil", PlaceGround("Oil_Slick", {-3, 0})->GetNode().Get<TriggerShape>()},
      {"drop", box->MyCollider},
      {"story", story->Col},
      {"crate", ObjectCollider::Create(SceneNode::Create("Crate"), {}, {1, 1})->Col},
      {"brush", ObjectPool::SpawnInstantiate<BgActionCollider>()->GetNode().Get<TriggerShape>()},
  };
  // The loop below dereferences these shapes, and a pair that does not meet is to be down to the
  // pairing and not to a shape that is switched off.
  for (const auto& [name, shape] : shapes) ASSERT_TRUE(shape && shape->IsActiveAndEnabled()) << name;

  // The answer depends on both sides of a pair: oil meets the squad's feet but not a monster's,
  // while brush meets both. A contact that a hook newly acts on belongs here with true, or nothing
  // shows when it is left out.
  const struct {
    const char* First;
    const char* Second;
    bool Meet;
  } pairs[] = {
      // What the game acts on: shots against bodies and crates, feet in hazards and brush, the pickup on what it takes.
      {"shot", "monster's hit box", true},
      {"shot", "squad's hit box", true},
      {"shot", "crate", true},
      {"squad's feet", "oil", true},
      {"squad's feet", "brush", true},
      {"monster's feet", "brush", true},
      {"pickup", "drop", true},
      {"pickup", "story", true},
      // What a crowd presses together, which nothing acts on.
      {"monster's feet", "monster's hit box", false},
      {"monster's feet", "neighbour's hit box", false},
      {"monster's hit box", "its other hit box", false},
      {"monster's hit box", "neighbour's hit box", false},
      {"squad's feet", "monster's hit box", false},
      {"monster's feet", "squad's feet", false},
      {"monster's feet", "oil", false},
      {"shot", "monster's feet", false},
      {"pickup", "monster's hit box", false},
  };
  for (const auto& pair : pairs) {
    // Looking a name up with at throws when it is unknown, so a mistyped row fails instead of
    // being skipped.
    EXPECT_EQ(ContactFinder::MayMeet(*shapes.at(pair.First), *shapes.at(pair.Second)), pair.Meet)
        << pair.First << " and " << pair.Second;
  }
}

TEST_F(MapObjects, PlainGroundAndSceneryChooseTheirLookByLayer) {
  EXPECT_EQ(BgItemGround::TemplateName("Toxic_Pool"), "BgItemGroundDot");
  const Ref<BgItemGround> puddle = PlaceGround("Puddle", {0, 2});
  // A puddle neither hurts nor slows, so its trigger is off and only its sprite is left on.
  EXPECT_FALSE(puddle->GetNode().Get<BoxTrigger>()->IsComponentEnabled());
  EXPECT_TRUE(puddle->Sprite->IsComponentEnabled());
  EXPECT_EQ(puddle->Sprite->Sprite()->Name, "Puddle");
  EXPECT_TRUE(MAP_ITEM_INFO::Get("Car_Wreck"));
}

}  // namespace
