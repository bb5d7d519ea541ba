/*
 * Checks what the player sees of the world: fog, the follow and minimap cameras, zoom, shake,
 * fading scenery, minimap icons, searchable objects and monsters that arrive with a warning. Most
 * of these work over several frames, so a case sets a state, steps or waits, then reads the
 * camera, the sprite or the saved record. Waits are chosen to outlast a fade or a glide. The last
 * case draws a whole fight to check the renderer's kept records.
 */
#include "engine/audio/SoundSource.h"
#include "engine/physics/TriggerShape.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteView.h"
#include "foundation/ObjectPool.h"
#include "player/USER.h"
#include "player/UserData.h"
#include "player/map/UserSpawn.h"
#include "player/map/UserWorld.h"
#include "support/Arena.h"
#include "support/TableRows.h"
#include "world/CameraAlphaChecker.h"
#include "world/CameraAlphaObj.h"
#include "world/CameraEffector.h"
#include "world/CameraFollow.h"
#include "world/CameraZoom.h"
#include "world/FogManager.h"
#include "world/GatheringObject.h"
#include "world/MinimapCamera.h"
#include "world/ObjMinimapIcon.h"
#include "world/SpawnManager.h"

namespace {

class Views : public Arena {
 protected:
  void SetUp() override {
    Arena::SetUp();
    Begin();
  }

  static Vec3 CameraPos() { return Camera::Main()->GetNode().Position(); }
};

// A map of 40 x 30 units.
const Rect2 kMap = Rect2::Around({}, {40, 30});

TEST(FogBits, AreSavedOneACellFromTheTopLeftInBase64) {
  std::vector<bool> bits(21 * 16);
  // The first cell, the first of the second row and the very last, so that a slip in the row
  // length or at the end would show.
  bits[0] = bits[21] = bits[335] = true;
  const std::string text = FogManager::Encode(bits);
  // 21 x 16 = 336 bits are 42 bytes, and Base64 turns every 3 bytes into 4 characters, which makes
  // 56.
  EXPECT_EQ(text.size(), 56u);
  EXPECT_EQ(FogManager::Decode(text, 21 * 16), bits);
  EXPECT_EQ(text.substr(0, 4), "AQAg");  // bit 21 is bit 5 of the third byte

  // A text shorter than its grid, or unreadable, leaves the rest fogged.
  const std::vector<bool> some = FogManager::Decode("Bw==", 20);
  EXPECT_EQ(std::ranges::count(some, true), 3);
  EXPECT_EQ(some.size(), 20u);
  EXPECT_EQ(std::ranges::count(FogManager::Decode("not base64!", 12), true), 0);
}

TEST_F(Views, FogLiftsRoundTheLeaderAndStaysLiftedWhenTheMapComesBack) {
  const Ref<FogManager> fog = FogManager::Inst();
  fog->Load(kMap, "Field");
  // The cells are 2 units apart with points on both edges: 40 / 2 + 1 = 21 across and 30 / 2 + 1 =
  // 16 down. Index 0 is the top left corner and index 21 starts the next row, 2 units lower.
  EXPECT_EQ(std::pair(fog->W, fog->H), std::pair(21, 16));
  EXPECT_EQ(fog->GridPoint(0), Vec3(-20, 15, 0));
  EXPECT_EQ(fog->GridPoint(21), Vec3(-20, 13, 0));
  EXPECT_TRUE(fog->IsFog({0, 0, 0}));
  // Loading alone lifts nothing; the leader's surroundings clear while frames run.
  Step(8);
  EXPECT_FALSE(fog->IsFog({0, 0, 0}));
  EXPECT_FALSE(fog->IsFog({4, 2, 0}));
  EXPECT_TRUE(fog->IsFog({-20, 15, 0}));
  // The minimap draws under the fog's tiles: what still lies wholly under them is hidden, what reaches a lifted cell
  // is not.
  EXPECT_TRUE(fog->Covers(Rect2::Around({-20, 15}, {0.5f, 0.5f})));
  EXPECT_FALSE(fog->Covers(Rect2::Around({}, {0.5f, 0.5f})));
  EXPECT_FALSE(fog->Covers({-18, 1, 16, 8}));
  if (MinimapCamera::IsValid()) EXPECT_TRUE(MinimapCamera::Inst()->Cam->Covers);
  const std::string saved = USER::GetFogData("Field")->Data;
  EXPECT_FALSE(saved.empty());

  fog->Load(kMap, "Elsewhere");
  EXPECT_TRUE(fog->IsFog({20, -15, 0}));
  // The leader is moved before the map is loaded again, so what is clear afterwards can only come
  // from the saved record.
  Leader()->SetPos({30, 30, 0});  // out of reach of every cell
  fog->Load(kMap, "Field");
  Step(8);
  EXPECT_FALSE(fog->IsFog({0, 0, 0}));
  EXPECT_EQ(USER::GetFogData("Field")->Data, saved);

  // A record of another grid starts fogged again.
  fog->Load(Rect2::Around({}, {60, 30}), "Field");
  EXPECT_TRUE(fog->IsFog({0, 0, 0}));
}

TEST_F(Views, TheFollowCameraStaysInsideTheMapAndHoldsTheMiddleOfARoomTooSmall) {
  const Ref<CameraFollow> follow = CameraFollow::Inst();
  follow->xSmooth = 1000;  // onto its target in one frame
  // Without an offset the camera aims at the leader itself, which keeps the expected positions
  // plain.
  follow->Offset = {};
  follow->SetPlayer(Leader()->NodeRef(), true);
  follow->UpdateMinMax(Rect2::Around({}, {40, 30}));
  Leader()->SetPos({19, 0, 0});
  Step(2);
  // The orthographic size is half the height of the view, so times the aspect it is half the
  // width. At size 4 and 16:9 that would be 7.11, and the camera would stop at 20 - 7.11 = 12.89
  // although the leader stands at 19.
  const float halfView = Camera::Main()->Aspect() * Camera::Main()->OrthographicSize;
  EXPECT_NEAR(CameraPos().x, 20 - halfView, 1e-3f);

  // A room narrower and lower than the view: both axes hold their middle, however the leader moves.
  follow->UpdateMinMax(Rect2::Around({2, 1}, {3, 2}));
  for (const Vec3& pos : {Vec3(-1, 0, 0), Vec3(5, 3, 0), Vec3(2, 1, 0)}) {
    Leader()->SetPos(pos);
    Step(2);
    EXPECT_NEAR(CameraPos().x, 2, 1e-4f);
    EXPECT_NEAR(CameraPos().y, 1, 1e-4f);
  }
}

TEST_F(Views, TheZoomFollowsTheSquadsRangeAndNarrowScreens) {
  const Ref<CameraZoom> zoom = CameraZoom::Inst();
  // A screen narrower than 16:9 gets a larger size so that it still shows the same width: 4:3
  // needs 4/3 as much, which turns 4 into 5.3333 and 6.3 into 8.4. A wider screen keeps the plain
  // sizes and simply shows more at the sides.
  for (const auto& [width, height, near, far] :
       {std::tuple{1280, 720, 4.f, 6.3f}, {1024, 768, 5.3333f, 8.4f}, {2520, 1080, 4.f, 6.3f}}) {
    Screen::SetSize(width, height);
    EXPECT_NEAR(zoom->SizeFor(300), near, 1e-3f) << width;
    EXPECT_NEAR(zoom->SizeFor(1000), far, 1e-3f) << width;
  }
  Screen::SetSize(1280, 720);
  Step();  // a new screen size applies the squad's own range at once
  // The size is held at both ends: a range of 800 gives the same 6.3 as 1000, and 450 the same 4
  // as 300. With false it applies at once, with true it glides there, which the wait outlasts.
  CameraZoom::Play(800, false);
  EXPECT_NEAR(Camera::Main()->OrthographicSize, 6.3f, 1e-4f);
  CameraZoom::Play(450, true);
  Wait(0.6);
  EXPECT_NEAR(Camera::Main()->OrthographicSize, 4, 1e-4f);
}

TEST_F(Views, AShakeWaitsOutAPauseAndStopsWhenAsked) {
  CameraFollow::Inst()->SetPlayer(Leader()->NodeRef(), true);
  const Ref<CameraEffector> shake = CameraEffector::Inst();
  // Lets the camera settle on the leader, so that any later movement comes from the shake.
  Step(30);
  const Vec3 still = CameraPos();
  Clock::SetScale(0);
  Step();
  CameraEffector::Play(eCameraEffectType::Shake, 30, 0.5f);
  Step(10);
  EXPECT_EQ(CameraPos(), still);
  // None of the duration was used up during the ten paused frames.
  EXPECT_FLOAT_EQ(shake->DataList.at(0).Duration, 0.5f);
  Clock::SetScale(1);
  Step(3);
  EXPECT_NE(CameraPos(), still);
  CameraEffector::Stop();
  Step(3);
  EXPECT_TRUE(shake->DataList.empty());
  // After the shake has stopped, the camera needs some frames to come back to its place.
  Step(30);
  EXPECT_NEAR(Math::Distance(CameraPos(), still), 0, 0.05f);
}

TEST_F(Views, WhatStandsBetweenCameraAndLeaderFadesAndComesBackWhole) {
  CameraAlphaChecker::Inst()->SetPlayer(Leader()->NodeRef());
  const Ref<SceneNode> house = SceneNode::Create("House");
  // Set up like scenery that may hide the leader: the layer and a trigger shape come first, as the
  // fading component is given that shape.
  house->SetLayer(Layers::Id("CameraAlphaObj"));
  house->Add<BoxTrigger>()->Passive = true;
  const Ref<CameraAlphaObj> alpha = house->Add<CameraAlphaObj>();
  alpha->Collider = house->Get<BoxTrigger>();
  float shown = 1;
  // The callback receives each new alpha in place of a sprite, so the case can read what would be
  // shown.
  alpha->Init({}, [&](float a) { shown = a; });
  // Some frames for the checker to notice the house, then time for the fade to run out.
  Step(12);
  Wait(0.25);
  EXPECT_TRUE(alpha->IsPlay);
  EXPECT_FLOAT_EQ(shown, CameraAlphaObj::FadedAlpha);

  ASSERT_TRUE(WalkTo({4, 0}));
  Step(12);
  Wait(0.25);
  EXPECT_FALSE(alpha->IsPlay);
  EXPECT_FLOAT_EQ(shown, 1);

  // Culled while faded, it must not come back at a fifth.
  ASSERT_TRUE(WalkTo({0, 0}));
  Step(12);
  ASSERT_TRUE(alpha->IsPlay);
  // No frame runs before the checks, so switching the node off must itself end the fade and bring
  // back the full alpha.
  house->SetActive(false);
  EXPECT_FALSE(alpha->IsPlay);
  EXPECT_FLOAT_EQ(shown, 1);
}

TEST_F(Views, TheMinimapCameraShrinksToASmallMapAndIconsFollowTheirOwners) {
  const Ref<MinimapCamera> minimap = MinimapCamera::Inst();
  minimap->SetPlayer(Leader()->NodeRef(), true);
  MinimapCamera::UpdateMinMax(Rect2::Around({1, 0}, {8, 8}), 12);
  // The size asked for is 12, but the map is only 8 high, so half of that, 4, is taken.
  EXPECT_FLOAT_EQ(minimap->Cam->OrthographicSize, 4);
  EXPECT_TRUE(minimap->Cam->Target);
  Step(3);
  // The view now spans the whole map, so the camera holds the middle at x 1 although the leader
  // stands elsewhere.
  EXPECT_NEAR(minimap->GetNode().Position().x, 1, 1e-4f);

  const Ref<EnemyChar> dummy = SpawnDummy({3, 2});
  const Ref<ObjMinimapIcon> icon = ObjMinimapIcon::Create(dummy, Rgba::Red, "UI_Minimap_Icon_1", 0);
  ASSERT_TRUE(icon);
  // A new icon stays hidden until the icons are shown as a whole.
  EXPECT_FALSE(icon->GetNode().IsActiveSelf());
  ObjMinimapIcon::ShowAll(true);
  dummy->SetPos({5, 2, 0});
  Step(2);
  EXPECT_EQ(PosOf(icon), Vec2(5, 2));
  ObjMinimapIcon::Remove(dummy);
  EXPECT_FALSE(ObjMinimapIcon::Find(dummy));
  ObjMinimapIcon::Remove(dummy);  // a second time: nothing
}

TEST_F(Views, AGatheringOpensOnceAndIsClearedForGoodWhenEmptied) {
  // The object works on this very record, so what a search finds can be read from it directly.
  const Shared<UserSpawnGatheringObj> saved = USER::Data()->World->GetGatheringObj("Field", 3, "SupplyCrate");
  const Ref<GatheringObject> crate = GatheringObject::Create("SupplyCrate", {2, 0, 0}, saved);
  ASSERT_TRUE(crate);
  ObjMinimapIcon::Create(crate, Rgba::White, "UI_Minimap_Icon_Collect", 0);
  EXPECT_EQ(crate->ObjectSprite->Sprite()->Name, "SupplyCrate_a");
  EXPECT_FALSE(crate->IsOpened());

  crate->Open({});
  EXPECT_TRUE(crate->IsOpened());
  EXPECT_EQ(crate->ObjectSprite->Sprite()->Name, "SupplyCrate_b");
  ASSERT_FALSE(saved->Items.empty());
  // A copy, because the list in the record shrinks as things are taken out.
  const auto found = saved->Items;
  crate->Open({});
  EXPECT_EQ(saved->Items.size(), found.size()) << "a second search draws nothing new";

  // One below the first index and one past the last: both are ignored and nothing is lost.
  crate->RemoveItem(-1);
  crate->RemoveItem(static_cast<int>(found.size()));
  EXPECT_EQ(saved->Items.size(), found.size());
  while (!crate->IsEmpty()) crate->RemoveItem(0);
  // Marks the saved record as cleared and takes the icon off the minimap along with it.
  crate->Clear();
  EXPECT_TRUE(saved->Clear);
  EXPECT_FALSE(ObjMinimapIcon::Find(crate));

  // An unknown ID without a saved record still makes an object, which falls back to a search time
  // of 3.
  const Ref<GatheringObject> nameless = GatheringObject::Create("NoSuchThing", {}, nullptr);
  EXPECT_FLOAT_EQ(nameless->GatheringTime(), 3);
}

TEST_F(Views, CallingOffASearchStopsTheLeaderAndFadesItsSound) {
  const Ref<GatheringObject> heap =
      GatheringObject::Create("ScrapHeap", {2, 0, 0}, USER::Data()->World->GetGatheringObj("Field", 4, "ScrapHeap"));
  heap->PlayEffect();
  Step(3);
  // Kept here because StopEffect lets go of the object's own reference at once, while the sound
  // lives on until it has faded.
  const Ref<SoundSource> sound = heap->EffectSound;
  ASSERT_TRUE(sound);
  heap->StopEffect();
  EXPECT_FALSE(heap->EffectSound);
  Wait(0.5);
  EXPECT_FALSE(sound) << "faded out and gone";
  EXPECT_FALSE(heap->IsOpened());
  // A search that was called off draws nothing, so the next one starts afresh.
  EXPECT_TRUE(USER::Data()->World->GetGatheringObj("Field", 4, "ScrapHeap")->Items.empty());
}

TEST_F(Views, AMonsterLetOutWithAWarningWaitsForTheMarkAndIsSavedForToday) {
  UseRows(R"(
MonsterInfo:
  - {MonsterID: Prowler, Lv: 1, SkeletonID: Humanoid, MonsterScale: 1, MoveAniSpeed: 1, IsReverse: true, MonterAI: Idle,
     MonsterCamp: Wilder, MonsterSubType: Wilder, AnimCategories: [Mob, Wilder, Player], Health: 200, Mobility: 1}
)");
  // Without an effect the monster acts from the moment it is made.
  const Ref<BaseChar> plain = SpawnManager::SpawnMob("Prowler", 1, {6, 0, 0}, true, eSpawnEffectType::None);
  ASSERT_TRUE(plain);
  EXPECT_TRUE(plain->IsUpdate);
  EXPECT_FALSE(plain->IsSpawning);

  const Ref<BaseChar> warned =
      SpawnManager::SpawnRealtimeMob("Prowler", 2, {-6, 0, 0}, true, eSpawnEffectType::WARNING);
  ASSERT_TRUE(warned);
  EXPECT_FALSE(warned->IsUpdate);
  // It is still arriving after 1.4 s; it begins to act only when the arrival is over.
  Wait(1.4);
  EXPECT_TRUE(warned->IsSpawning);
  ASSERT_TRUE(StepUntil([&] { return !warned->IsSpawning; }));
  EXPECT_TRUE(warned->IsUpdate);
  const auto records = USER::Data()->World->GetRealtimeMobs({});
  // Two monsters were made, but only the one from SpawnRealtimeMob is entered among these records.
  ASSERT_EQ(records.size(), 1u);
  EXPECT_EQ(records[0]->MobSpawnType, UserSpawnMob::eMobSpawnType::Realtime);
  EXPECT_EQ(records[0]->HP, warned->HP);

  // An ID without a row gives nothing back and must leave no record behind.
  EXPECT_FALSE(SpawnManager::SpawnRealtimeMob("Nobody", 1, {}, true, eSpawnEffectType::None));
  EXPECT_EQ(USER::Data()->World->GetRealtimeMobs({}).size(), 1u);
}

// Every drawn frame checks each drawable's kept record against one made afresh, as the tests' fixture turns that on:
// through a fight drawn frame by frame, with the squad walking and firing and monsters coming, turning, bleeding and
// falling, none is stale, and the most of the field's views are drawn from their records.
TEST_F(Views, EveryKeptRecordHoldsThroughAFightDrawnFrameByFrame) {
  // Shamblers and Raiders by turns, in a column at y -3, -1, 1 and 3.
  for (int i = 0; i < 4; ++i) Spawn(i % 2 ? "Raider" : "Shambler", {6, -3.0f + 2 * i});
  HoldFire();
  Steer({-1, 0.3f});
  for (int frame = 0; frame < 300; ++frame) {
    // The squad turns round halfway, so that records made while facing one way are put to the test
    // the other way.
    if (frame == 150) Steer({1, -0.5f});
    Step();
    // The comparison is made as a frame is drawn, so stepping without drawing would check nothing.
    Renderer::DrawFrame();
  }
  EXPECT_EQ(Renderer::StaleRecords(), 0);
  int kept = 0, all = 0;
  Renderer::Drawables().Walk([&](auto entries, auto) {
    for (const auto& entry : entries) {
      // Entries without an item are empty places and count neither as drawn nor as kept.
      all += entry.Item != nullptr;
      kept += entry.Item && entry.Data.IsKept;
    }
  });
  // If hardly any record were kept, finding none stale would prove nothing.
  EXPECT_GT(kept, all / 2) << kept << " of " << all;
}

}  // namespace
