/*
 * Builds a figure from character and equipment IDs in a stepped engine world, then checks what it
 * plays, shows and does. Most tests follow one path: create the figure, change it by equipping,
 * aiming, moving or shoving, let the engine run with Wait, Step or StepUntil where the effect
 * takes time, and read back clips, slot sprites, bones or positions. Track 0 carries the legs'
 * idle and run, and track 1 the aim. The walls and blocks that some tests add are plain solids on
 * the Background layer, which the push-out and the overlap query work against.
 */
#include "combat/SkeletonManager.h"
#include "combat/body/BulletShell.h"
#include "combat/body/LaserPoint.h"
#include "combat/body/LightPoint.h"
#include "combat/body/Shadow.h"
#include "combat/fire/FireData.h"
#include "data/weapons/ShellInfo.h"
#include "data/weapons/WeaponInfo.h"
#include "engine/physics/Solid.h"
#include "engine/physics/SolidWorld.h"
#include "engine/render/SpriteDef.h"
#include "foundation/Extension.Skeleton.h"
#include "support/EngineTest.h"
#include "support/Figure.h"

namespace {

using enum eSlotType;

const std::string kWoman = "10001", kMan = "10002";
const std::string kRifle = "10005", kMachineGun = "15006", kPistol = "17001", kShield = "20001";
const std::string kHelmet = "21001", kJacket = "22001", kVest = "23001", kGloves = "24001", kSkin = "27001";
const std::string kMagazine = "30001", kGrip = "31001", kLaser = "33001", kSuppressor = "36001";

class Body : public EngineTest {
 protected:
  // The sprite that the slot shows; empty for none.
  static std::string Shown(Ref<Figure> c, eSlotType slot) {
    // The slot's name is looked up on this figure's own skeleton, and a slot without a sprite
    // reads as "", so comparing with "" tests that nothing is drawn there.
    const auto& sprite = c->Anim->ShownSprite(Extension::GetSlotIndex(c->Anim, c->GetSlotName(slot)));
    return sprite ? sprite->Name : "";
  }
  static Vec2 PosOf(Ref<Component> thing) { return thing->GetNode().Position(); }
  // Its left face is at that x.
  static void AddWall(float x) {
    const Ref<SceneNode> wall = SceneNode::Create("Wall");
    wall->SetLayer(Layers::Id("Background"));
    // The box is 2 wide and centred on its node, hence the shift by 1: AddWall(1) centres it at 2
    // and fills x from 1 to 3.
    wall->SetPosition({x + 1, 0, 0});
    wall->Add<BoxSolid>()->SetSize({2, 40});
  }
  static void AddBlock(const Rect2& area) {
    const Ref<SceneNode> block = SceneNode::Create("Block");
    block->SetLayer(Layers::Id("Background"));
    block->SetPosition(ToVec3(area.Center()));
    block->Add<BoxSolid>()->SetSize(area.Size());
  }
  // The circle also finds a wall that merely lies within 0.01 of the point, so Contains has the
  // last word; a point just outside a face does not count as inside.
  static bool IsInAWall(Vec2 at) {
    const Ref<Solid> wall = SolidWorld::OverlapCircle(at, 0.01f, Layers::MaskOf("Background"));
    return wall && wall->Contains(at);
  }
};

TEST_F(Body, SkeletonsAreCachedByRigAndCollection) {
  const Ref<SkeletonManager> cache = SkeletonManager::Inst();
  EXPECT_FALSE(cache->Find("Nobody", "Humanoid", 1));
  const Ref<SkeletonView> first = cache->Find("Humanoid", "Humanoid", 1);
  EXPECT_EQ(cache->Find("Humanoid", "Humanoid", 3)->LocalBounds(), first->LocalBounds());
  cache->Find("Humanoid", "Weapons", 1);
  // Both entries share the rig, and the name given here matches the collection of just one of
  // them, so "Humanoid-Weapons" has to stay.
  cache->Unload("Humanoid");
  Step();
  ASSERT_EQ(cache->Datas.size(), 1u);
  EXPECT_TRUE(cache->Datas.contains("Humanoid-Weapons"));
  // A view handed out earlier outlives the unloading of the entry it came from.
  EXPECT_TRUE(first);
}

TEST_F(Body, OnlyPlayForceRestartsAClipAndPlayOnceFadesOut) {
  const auto c = Figure::Create(kMan, {kRifle});
  Wait(0.3);
  // The idle has run for about 0.3 seconds by now. Play finds it running and leaves its time
  // alone, while PlayForce below sets the time back to 0.
  c->Play(eAnimClipType::Idle, 0, true, 0);
  EXPECT_GT(c->Anim->Tracks.Current(0)->TrackTime, 0.25);
  c->PlayForce(eAnimClipType::Idle, 0, true, 0);
  EXPECT_EQ(c->Anim->Tracks.Current(0)->TrackTime, 0);

  c->PlayOnce(eAnimClipType::Shoot, 2, 0.1f, 0);
  Wait(1);
  EXPECT_FALSE(c->IsPlaying(c->GetAnimClip(eAnimClipType::Shoot), 2));
  EXPECT_EQ(c->ShotEvents, 1);
  // The health is set directly, with no death sequence, so the unchanged count below comes from
  // the check on the events themselves.
  c->HP = 0;
  c->PlayOnce(eAnimClipType::Shoot, 2, 0.1f, 0);
  Wait(1);
  EXPECT_EQ(c->ShotEvents, 1) << "the dead ignore their events";
}

// Asking for the kind that plays leaves it running; once anything else has taken the track, asking plays it anew.
TEST_F(Body, AskingAgainForAKindPlaysItOnlyWhereItNoLongerPlays) {
  const auto c = Figure::Create(kMan, {kRifle});
  const std::string idle = c->GetAnimClip(eAnimClipType::Idle), run = c->GetAnimClip(eAnimClipType::Run);
  // Were both kinds to name one clip, the run would look like the idle still playing, and the
  // checks after each taker would prove nothing.
  ASSERT_NE(idle, run);
  const std::vector<std::pair<const char*, std::function<void()>>> takers = {
      {"another kind", [&] { c->Play(eAnimClipType::Run, 0, true, 0); }},
      {"another clip by name", [&] { c->PlayForce(run, 0, true, 0); }},
      {"a stop", [&] { c->Stop(0, 0); }},
      {"a clear", [&] { c->Anim->Tracks.Clear(0); }},
      {"a fade out that came due",
       [&] {
         // Here the track empties by itself as time passes, with no call at that moment, so
         // whatever remembers the last kind asked for must also notice a queued change.
         c->Anim->Tracks.QueueEmpty(0, 0, 0.01f);
         Wait(0.1);
       }},
  };
  for (const auto& [what, take] : takers) {
    c->Play(eAnimClipType::Idle, 0, true, 0);
    c->Play(eAnimClipType::Idle, 0, true, 0);
    Wait(0.1);
    const double time = c->Anim->Tracks.Current(0)->TrackTime;
    c->Play(eAnimClipType::Idle, 0, true, 0);
    // The time must be exactly equal, since no step lies between the two readings; a restart would
    // show as 0.
    EXPECT_EQ(c->Anim->Tracks.Current(0)->TrackTime, time) << what;
    take();
    EXPECT_FALSE(c->IsPlaying(idle, 0)) << what;
    c->Play(eAnimClipType::Idle, 0, true, 0);
    EXPECT_TRUE(c->IsPlaying(idle, 0)) << what;
    EXPECT_EQ(c->Anim->Tracks.Current(0)->TrackTime, 0) << what;
  }
  // The table rebuilt for another weapon names another clip for the same kind.
  c->Play(eAnimClipType::Aim, 1, true, 0);
  // The kind stays Aim while its clip changes with the weapon, so comparing kinds alone would
  // leave the rifle's aim running with the pistol in hand.
  c->Play(eAnimClipType::Aim, 1, true, 0);
  c->Equip(kPistol, 1);
  c->SwapWeapon(0);
  c->Play(eAnimClipType::Aim, 1, true, 0);
  EXPECT_TRUE(c->IsPlaying("1HP_Gun/Aim", 1));
}

TEST_F(Body, AKindKeepsTheFirstClipGivenAndALaterKindSlotsInBetween) {
  const auto c = Figure::Create(kMan, {kRifle});
  std::vector<std::pair<eAnimClipType, std::string>> before;
  // The table is copied before anything is added, so that the loop below can compare every kind
  // with what it named at first.
  for (const eAnimClipType kind : EnumValues<eAnimClipType>()) before.emplace_back(kind, c->GetAnimClip(kind));
  // A kind that the rifleman lacks, between two that he has.
  const auto has = [](const auto& entry) { return !entry.second.empty(); };
  const auto first = std::ranges::find_if(before, has);
  const auto gap = std::find_if_not(first, before.end(), has);
  // With kinds that go clip, clip, none, clip, first is the first of them and gap the third.
  // Without a filled kind after the gap, the new entry would go at the end and the insertion in
  // between would not be tested.
  ASSERT_TRUE(std::any_of(gap, before.end(), has));
  const std::string aim = c->GetAnimClip(eAnimClipType::Aim);
  ASSERT_NE(aim, "");

  c->AddAnimClip(gap->first, aim);
  // This kind already has a clip, so the second one is dropped; only the gap's entry may differ
  // afterwards.
  c->AddAnimClip(first->first, aim);
  c->AddAnimClip(eAnimClipType::None, "no such clip");
  for (const auto& [kind, clip] : before) {
    EXPECT_EQ(c->GetAnimClip(kind), kind == gap->first ? aim : clip) << EnumName(kind);
  }
  c->Play(gap->first, 3, true, 0);
  EXPECT_TRUE(c->IsPlaying(aim, 3));
  c->Play(eAnimClipType::None, 3, true, 0);
  EXPECT_TRUE(c->IsPlaying(aim, 3)) << "a kind with no clip plays nothing";
}

TEST_F(Body, TheWeaponAndShieldInHandChooseTheClips) {
  const auto c = Figure::Create(kMan, {kRifle});
  c->Equip(kPistol, 1);
  // The pistol went into slot 1 while the rifle in slot 0 is in hand, so the aim must not change
  // until the swap.
  EXPECT_TRUE(c->IsPlaying("2H_Gun/Aim", 1));
  c->SwapWeapon(0);
  EXPECT_TRUE(c->IsPlaying("1HP_Gun/Aim", 1));
  EXPECT_EQ(Shown(c, Gun_1H), "HG");
  // The joined text is empty only if all three slots are, so no magazine or stock of the rifle is
  // left hanging in the air.
  EXPECT_EQ(Shown(c, Gun_2H) + Shown(c, Gun_2H_Mag) + Shown(c, Gun_2H_Stock), "");
  const auto shield = c->Equip(kShield, 1);
  EXPECT_TRUE(c->IsPlaying("1H_Gun/Aim", 1));
  c->UnequipItem(shield, true);
  EXPECT_TRUE(c->IsPlaying("1HP_Gun/Aim", 1));
  // Slot 1 is in hand by now, so the new gun takes effect at once, without a swap.
  c->Equip(kMachineGun, 1);
  EXPECT_TRUE(c->IsPlaying("UH_Gun/Aim", 1));
  EXPECT_EQ(Shown(c, L_Hand), "");
  EXPECT_NE(Shown(c, UH_Hand), "");
}

TEST_F(Body, TheOtherSlotsShieldLeavesTheOneInHandAlone) {
  const auto c = Figure::Create(kMan, {kPistol, kShield});
  const auto spare = c->Equip(kShield, 1);
  EXPECT_EQ(Shown(c, eSlotType::Shield), "Shield");
  // Both shields show the same sprite, and the spare sits in the slot that is not in hand.
  // Clearing the sprite for any shield taken off would blank the one still held.
  c->UnequipItem(spare, true);
  EXPECT_EQ(Shown(c, eSlotType::Shield), "Shield");
}

TEST_F(Body, PartsReplaceTheWeaponsOwnAndLengthenTheBarrel) {
  const auto c = Figure::Create(kMan, {kRifle});
  // Aimed along +x, the barrel's length shows in the bone's x alone; the wait lets the aim settle
  // before it is measured.
  c->Face(0);
  Wait(0.3);
  const float bare = c->GetPoint(eFireBone::BoneGun1).position().x;
  EXPECT_GT(bare, 0.5f);
  const auto drum = c->Fit(kMagazine), suppressor = c->Fit(kSuppressor);
  EXPECT_EQ(Shown(c, Gun_2H_Mag), "Mag_Drum");
  EXPECT_EQ(Shown(c, Gun_2H_Muzzle), "Suppressor");
  EXPECT_NEAR(c->GetPoint(eFireBone::BoneGun1).position().x - bare, 0.165f, 0.01f);

  c->UnequipPart(drum, 0, true);
  c->UnequipPart(suppressor, 0, true);
  EXPECT_EQ(Shown(c, Gun_2H_Mag), "Mag_Curved");
  EXPECT_EQ(Shown(c, Gun_2H_Muzzle), "");
  // Exactly 0, for an offset left behind would add up with each suppressor fitted and removed.
  EXPECT_EQ(c->MuzzleOffset, 0);
}

TEST_F(Body, EveryGunFiresFromTheBoneThatItIsHeldOn) {
  const std::map<eWeaponHandType, eFireBone> bones = {{eWeaponHandType::Gun_2H, eFireBone::BoneGun1},
                                                      {eWeaponHandType::Gun_1H, eFireBone::BoneGun2},
                                                      {eWeaponHandType::Gun_UH, eFireBone::BoneGun3}};
  FIRE_INFO::InitCache();
  for (const auto& gun : WEAPON_INFO::All()) {
    // Rows without item info, and weapons held in some other way than these three, have no bone to
    // compare.
    if (!WEAPON_INFO::GetItemInfo(gun) || !bones.contains(gun->WeaponHandType)) continue;
    EXPECT_EQ(FireData::Create(gun->WeaponID)->GetFireBone(), bones.at(gun->WeaponHandType)) << gun->WeaponID;
  }
}

TEST_F(Body, TheLightShinesAlongTheBarrelWhicheverWayItFaces) {
  const auto c = Figure::Create(kMan, {kRifle});
  const Ref<LightPoint> light = LightPoint::Create(c);
  for (const float aim : {30.0f, -30.0f, 150.0f}) {
    c->Face(aim);
    Wait(0.3);
    // The light shines along its node's local -x. Taking that point to the world and subtracting
    // the node's position gives the beam's direction, whatever turns or flips the parents apply.
    const Vec2 beam = light->GetNode().PointToWorld({-1, 0, 0}) - light->GetNode().Position();
    EXPECT_NEAR(Math::AngleDelta(aim, Math::AngleOf(beam)), 0, 5);
  }
}

TEST_F(Body, ASkinCoversTheClothesUntilItComesOff) {
  const auto c = Figure::Create(kWoman, {kRifle, kHelmet, kGloves, kVest, kJacket});
  // The gun is read along with the clothes, so that taking the skin off is also shown to leave the
  // weapon's sprite as it was.
  const auto looks = [&] { return std::vector{Shown(c, Helmet), Shown(c, Gear), Shown(c, R_Hand), Shown(c, Gun_2H)}; };
  const std::vector<std::string> clothes = {"helmet_steel", "vest_plate", "Gloves_r", "AR"};
  EXPECT_EQ(looks(), clothes);
  const auto skin = c->Equip(kSkin);
  EXPECT_EQ(Shown(c, Helmet), "cap");
  EXPECT_EQ(Shown(c, Head_Normal), "");
  c->UnequipItem(skin, true);
  EXPECT_EQ(looks(), clothes);
  // With the gloves gone the slot falls back to the bare hand instead of staying empty.
  c->UnequipItem(c->GetItem(eItemType::Gloves, 0), true);
  EXPECT_EQ(Shown(c, R_Hand), "Hands_r");
}

TEST_F(Body, OnlyWhatIsWornOrInHandAndUnbrokenCounts) {
  const auto c = Figure::Create(kMan, {kPistol, kShield, kVest});
  c->Fit(kLaser);
  c->Equip(kRifle, 1);
  c->Fit(kGrip, 1);
  std::vector<std::string> counted;
  for (const auto& item : c->GetEquipedItems()) counted.push_back(item->ID);
  // The rifle in slot 1 and the grip fitted to it are left out. The comparison is of whole lists,
  // so the order counts too: the vest, then the weapon in hand, its part and the shield.
  EXPECT_EQ(counted, (std::vector{kVest, kPistol, kLaser, kShield}));

  const float whole = c->GetEquipedValue(eOptionType::Defense);
  c->GetItem(eItemType::Armor, 0)->SetDurability(0);
  // At durability 0 the vest is still worn but takes its 0.1 of Defense out of the total.
  EXPECT_NEAR(whole - c->GetEquipedValue(eOptionType::Defense), 0.1f, 1e-5f);
  EXPECT_TRUE(c->IsDurabilityPenalty(eItemType::Armor));
}

TEST_F(Body, TheLaserGoesWithItsWeapon) {
  const auto c = Figure::Create(kMan, {kRifle});
  c->Equip(kPistol, 1);
  c->Fit(kLaser);
  ASSERT_TRUE(c->MyLaser);
  // Hiding the gun's slot leaves the laser in being but switched off, unlike the swap below, after
  // which there is none.
  c->EnableSlot(Gun_2H, false);
  Step();
  EXPECT_FALSE(c->MyLaser->GetNode().IsActiveSelf());
  c->SwapWeapon(0);
  EXPECT_FALSE(c->MyLaser);
  c->SwapWeapon(0);
  Step();
  EXPECT_TRUE(c->MyLaser->GetNode().IsActiveInTree());
  EXPECT_EQ(c->MyLaser->GetNode().Parent(), c->GetPoint(eCharPointType::Laser_2H, false));
}

TEST_F(Body, WallsBendAStraightMoveAndPushOutWhatIsPlacedInThem) {
  const auto c = Figure::Create(kMan, {kRifle}, {0.88f, 0});
  AddWall(1);
  const float d = std::sqrt(0.5f);
  // The figure stands 0.12 from the wall's face. Straight at it nothing is left of the move; at 45
  // degrees the part along the wall is scaled down once more, from 0.707 to 0.5; away from it the
  // move is untouched.
  for (const auto& [dir, bent] : std::vector<std::pair<Vec3, Vec3>>{
           {{1, 0, 0}, {}}, {{d, d, 0}, {0, 0.5f, 0}}, {{d, -d, 0}, {0, -0.5f, 0}}, {{-1, 0, 0}, {-1, 0, 0}}}) {
    EXPECT_LT(Math::Distance(c->CalulatorDir(dir), bent), 1e-3f) << dir.x << " " << dir.y;
  }
  // This point is 0.3 inside the wall. The position is read with no step in between, so SetPos
  // itself must push the figure out, on the near side and with room for its body.
  c->SetPos({1.3f, 0, 0});
  EXPECT_GT(PosOf(c).x, 0.75f);
  EXPECT_LT(PosOf(c).x, 0.91f);
}

// Where two walls touch or overlap, the way out of the one can lead into the other; a figure placed there is put on
// open ground all the same, and can run off.
TEST_F(Body, AFigurePlacedWhereWallsMeetIsPutOnOpenGroundAndRunsOff) {
  struct Case {
    const char* where;
    Vec2 at, away;
  };
  // A low block whose east end meets a tall one, and a third block reaching into the tall one from the east.
  AddBlock({0, -1, 2, 2});
  AddBlock({2, -3, 2, 6});
  AddBlock({3.5f, -0.5f, 2, 1});
  // Each spot has a shortest way out that leads into a neighbour. From (1.8, 0) it is 0.2 east,
  // into the tall block that begins at x = 2; the nearest open ground is upward, past the low
  // block's top at y = 1.
  for (const Case& c : {Case{"in the low block, by the tall one", {1.8f, 0}, {-1, 0}},
                        {"in the tall block, by the low one", {2.2f, 0.5f}, {0, 1}},
                        {"in the seam itself", {2, 0.2f}, {0, 1}},
                        {"where the tall block and the third overlap", {3.8f, 0}, {1, 0}}}) {
    SCOPED_TRACE(c.where);
    const auto figure = Figure::Create(kMan, {kRifle}, c.at);
    const Vec2 put = PosOf(figure);
    EXPECT_FALSE(IsInAWall(put)) << "put at (" << put.x << ", " << put.y << ")";
    // The bound stops a push-out that finds open ground by throwing the figure far across the map.
    EXPECT_LT(Math::Distance(put, c.at), 1.5f) << "put at (" << put.x << ", " << put.y << ")";
    figure->MoveRun(ToVec3(c.away), 0.5f);
    Wait(0.6);
    EXPECT_GT(Math::Distance(PosOf(figure), put), 0.5f) << "stood fast at (" << put.x << ", " << put.y << ")";
  }
}

TEST_F(Body, AKnockbackInterruptsAWalkWhichThenGoesOn) {
  const auto c = Figure::Create(kMan, {kRifle});
  c->MoveAI({3, 0, 5});
  Wait(0.3);
  EXPECT_TRUE(c->IsPlaying("common/Run", 0));
  const float before = PosOf(c).x;
  c->Knockback({-1, 0, 0}, 0.1f, 0.1f);
  // The second shove comes while the first still runs and takes over. The distance is read after
  // 0.28 of its 0.3 seconds, before the walk resumes and eats into it.
  c->Knockback({-1, 0, 0}, 1, 0.3f);
  Wait(0.28);
  EXPECT_NEAR(before - PosOf(c).x, 1, 0.1f);
  ASSERT_TRUE(StepUntil([&] { return c->MoveAble(); }));
  // The walk was sent to z = 5 but ends at z = 0: only x and y of the goal are used.
  EXPECT_LT(Math::Distance(c->GetNode().Position(), Vec3(3, 0, 0)), 0.01f);
  EXPECT_TRUE(c->IsPlaying("common/Idle", 0));
}

TEST_F(Body, TheDeadFlyFurtherButNotOutOfTheZone) {
  const auto c = Figure::Create(kMan, {kRifle});
  c->HP = 0;
  c->Knockback({1, 0, 0}, 1, 0.3f);
  Wait(1);
  // A shove of 1 carries a dead figure 2.
  EXPECT_NEAR(PosOf(c).x, 2, 0.05f);
  // Five wide around the origin, the zone ends at x = 2.5. From 2 the next shove would reach 4,
  // and is cut off at the edge.
  BaseChar::SetMoveRect(Rect2::Around({}, {5, 5}));
  c->Knockback({1, 0, 0}, 1, 0.3f);
  Wait(1);
  EXPECT_FLOAT_EQ(PosOf(c).x, 2.5f);
}

TEST_F(Body, ADashAgainstTheAimIsABackRoll) {
  for (const auto& [aim, roll] : {std::pair{0.0f, "common/Front_Roll"}, {180.0f, "common/Back_Roll"}}) {
    const auto c = Figure::Create(kMan, {kRifle});
    c->Face(aim);
    c->MoveDash({1, 0, 0});
    // Asked for again in mid-dash, it must neither restart nor lengthen the dash: the distance
    // below is that of a single one.
    c->MoveDash({1, 0, 0});
    EXPECT_TRUE(c->IsPlaying(roll, c->AnimTrackPlay2()));
    ASSERT_TRUE(StepUntil([&] { return !c->IsDash; }));
    EXPECT_NEAR(PosOf(c).x, 2.33f, 0.01f);
  }
}

TEST_F(Body, ACurveMoveReplacesAWalkAndHandsTheAgentBack) {
  const auto c = Figure::Create(kMan, {kRifle});
  c->MoveAI({-9, 0, 0});
  bool done = false;
  // The curve gives speed over time: a steady 2 for 1 second along +y ends at (0, 2). An x still
  // near 0 shows that the walk to -9 was dropped.
  c->MoveAI(KeyCurve{{{0, 2}, {1, 2}}}, {0, 1, 0}, {Unowned, [&] { done = true; }});
  ASSERT_TRUE(StepUntil([&] { return done; }));
  EXPECT_LT(Math::Distance(PosOf(c), Vec2(0, 2)), 0.05f);
  c->MoveAI({1, 2, 0});
  ASSERT_TRUE(StepUntil([&] { return c->MoveAble(); }));
  EXPECT_NEAR(PosOf(c).x, 1, 0.01f);
}

TEST_F(Body, AShadowStaysOnTheGroundAndShrinks) {
  const auto c = Figure::Create(kMan, {kRifle});
  const Ref<Shadow> shadow = c->MyShadow;
  float x = 0;
  for (const auto& [height, share] :
       {std::pair{4.0f, 0.5f}, {4.0f, 0.5f}, {1.5f, 2 / 3.0f}, {0.5f, 1.0f}, {0.0f, 1.0f}}) {
    c->SetPos({++x, height, 0});
    shadow->Height = height;
    Step();
    // The figure is lifted to y = height, so the shadow has to take that height off again to stay
    // at y = 0 while it follows x.
    EXPECT_EQ(PosOf(shadow), Vec2(x, 0));
    EXPECT_NEAR(shadow->GetNode().LocalScale().x / shadow->Size.x, share, 1e-5f);
  }
  c->Remove();
  Step();
  EXPECT_FALSE(shadow);
}

TEST_F(Body, ADroppedCasingLandsAtTheFeetAndGoesBackToThePool) {
  const auto c = Figure::Create(kMan, {kRifle}, {0, 3});
  // A copy of the row, because changing the type on the table's own row would carry over to
  // everything else that reads it.
  const auto row = MakeShared<ShellInfo>(*SHELL_INFO::Get("RIFLE"));
  row->ShellType = eShellType::ReloadDrop;
  const LifeRef<BulletShell> shell = BulletShell::CreateShell(c, row, {1, 3.6f, 0}, 0);
  EXPECT_NEAR(shell->To.x, 1, 0.25f);
  Wait(1.15);
  EXPECT_NEAR(PosOf(shell).y, 3, 0.15f);
  // About 1.6 seconds after it was made the casing is gone, and the LifeRef to it reads empty.
  Wait(0.45);
  EXPECT_FALSE(shell);
}

}  // namespace
