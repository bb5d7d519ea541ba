/*
 * Drives the trigger world through moves, casts and switches, and compares what it reports with
 * hand-worked or brute-force answers. Contacts are read through Witness, a part that notes a
 * meeting as + and a parting as -, with the other node's name; a test moves a node, calls Step and
 * then takes the notes. The Contacts fixture has a small bullet with a Witness ready, while
 * Hearing and Casts start without one. The cast tests ask the world directly and mostly compare
 * node names.
 */
#include <set>

#include "engine/physics/ContactFinder.h"
#include "engine/physics/TriggerWorld.h"
#include "support/EngineTest.h"

namespace {

using Words = std::vector<std::string>;

struct Witness : Component {
  void WhenTouched(Ref<TriggerShape> other) override {
    // Noted before React runs, so the meeting is kept in Seen even when the hook destroys or
    // switches off nodes.
    Seen.push_back("+" + other->GetNode().Name);
    React(other);
  }
  void WhenParted(Ref<TriggerShape> other) override { Seen.push_back("-" + other->GetNode().Name); }
  Words Take() { return std::exchange(Seen, {}); }

  Words Seen;
  Callback<Ref<TriggerShape>> React;
};

// A hit box, which acts only on shots.
struct ShotWitness : Witness {
  static constexpr std::array<std::string_view, 1> ContactTags = {"shot"};
};

// The tag and the place are set before the component is added, so the trigger starts out where it
// is to stand and does not move there from the origin. With a scale of 1 a box is 1 wide and a
// sphere has a radius of 0.5.
template <class T>
Ref<T> Place(std::string name, Vec3 at, Vec3 scale = Vec3(1), float angle = 0, std::string tag = {}) {
  const Ref<SceneNode> node = SceneNode::Create(std::move(name));
  node->Tag = std::move(tag);
  node->SetLocal(at, Math::TurnZ(angle), scale);
  return node->Add<T>();
}

Words NamesOf(const std::vector<TriggerHit>& hits) {
  Words names;
  for (const TriggerHit& hit : hits) names.push_back(hit.Shape->GetNode().Name);
  return names;
}

class Contacts : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    Bullet = Place<SphereTrigger>("Bullet", {}, Vec3(0.1f));
    Told = Bullet->GetNode().Add<Witness>();
  }
  Words FlyTo(float x) {
    Bullet->GetNode().SetPosition({x, 0, 0});
    Step();
    return Told->Take();
  }

  Ref<SphereTrigger> Bullet;
  Ref<Witness> Told;
};

TEST_F(Contacts, AFastBulletMeetsEverythingInOrderAndTheShieldWinsATie) {
  Place<BoxTrigger>("Far", {30, 0, 0}, {0.01f, 1, 1});
  Place<BoxTrigger>("Body", {10, 0, 0});
  // Both Shield, from 9.5 to 9.7, and Body, from 9.5 to 10.5, begin at 9.5, so the bullet reaches
  // them together and the higher Priority decides which is told first.
  Place<BoxTrigger>("Shield", {9.6f, 0, 0}, {0.2f, 1, 0})->Priority = 1;
  Place<CapsuleTrigger>("Near", {4, 0.9f, 0});
  // Its lower side is at 0.1, which the bullet's radius of 0.05 does not reach; Preview is out of
  // the way in depth.
  Place<BoxTrigger>("Missed", {20, 0.6f, 0});
  Place<BoxTrigger>("Preview", {15, 0, 2});
  Bullet->StartSweep();
  EXPECT_EQ(FlyTo(40), (Words{"+Near", "+Shield", "+Body", "+Far"}));
  Step();
  EXPECT_EQ(Told->Take().size(), 4u);
}

TEST_F(Contacts, EachIsToldOnceAndAJumpTouchesNothing) {
  const Ref<Witness> zone = Place<BoxTrigger>("Zone", {1, 0, 0})->GetNode().Add<Witness>();
  EXPECT_EQ(FlyTo(0), Words{});
  EXPECT_EQ(FlyTo(0.6f), Words{"+Zone"});
  EXPECT_EQ(FlyTo(1.2f), Words{});
  EXPECT_EQ(FlyTo(2), Words{"-Zone"});
  // From 2 to 0.2 the bullet passes right through the zone, which spans 0.5 to 1.5, and ends clear
  // of it. The meeting is reported though no sweep was started, and its parting waits for the next
  // step.
  EXPECT_EQ(FlyTo(0.2f), Words{"+Zone"});
  EXPECT_EQ(FlyTo(-5), Words{"-Zone"});
  // Without StartSweep, ten units in one step count as a jump, so the zone in between is not met.
  EXPECT_EQ(FlyTo(5), Words{});
  EXPECT_EQ(zone->Take(), (Words{"+Bullet", "-Bullet", "+Bullet", "-Bullet"}));
}

TEST_F(Contacts, SwitchingOffAndOnRearmsWithoutAParting) {
  const Ref<BoxTrigger> body = Place<BoxTrigger>("Body", {});
  Step(3);
  Bullet->SetComponentEnabled(false);
  Bullet->SetComponentEnabled(true);
  TriggerWorld::Step();
  // The one meeting is from the first three steps: neither switching off nor the step right after
  // switching on has added a note.
  EXPECT_EQ(Told->Take(), Words{"+Body"}) << "not in the frame of its enabling";
  Step(3);
  body->GetNode().DestroyNow();
  Step(3);
  // The second meeting comes in the steps after the bullet was switched on again; destroying the
  // body then gives no parting.
  EXPECT_EQ(Told->Take(), Words{"+Body"});
}

TEST_F(Contacts, WhatAHookRemovesOrReusesGetsNoMore) {
  Place<BoxTrigger>("First", {3, 0, 0});
  const Ref<BoxTrigger> second = Place<BoxTrigger>("Second", {6, 0, 0});
  Place<BoxTrigger>("Third", {9, 0, 0});
  Place<BoxTrigger>("Fourth", {12, 0, 0});
  // Four boxes lie on one path. The hook for First destroys Second before its turn, and the one
  // for Third switches the bullet off and on, which ends the rest of the sweep's news, so Fourth
  // goes untold.
  Told->React = {Unowned, [&](Ref<TriggerShape> other) {
                   if (other->GetNode().Name == "First") return second->GetNode().DestroyNow();
                   Bullet->GetNode().SetActive(false);
                   Bullet->GetNode().SetActive(true);
                 }};
  Bullet->StartSweep();
  EXPECT_EQ(FlyTo(20), (Words{"+First", "+Third"}));
}

// A pooled shot is switched off where it last flew and on again at the next muzzle: its first move from there is
// the one swept, even when it moves in the step that arms it or as far as a jump.
TEST_F(Contacts, AShotUsedAgainSweepsFromWhereItIsSwitchedOnAgain) {
  const Ref<Witness> wall = Place<BoxTrigger>("Wall", {10, 0, 0}, {0.2f, 1, 1})->GetNode().Add<Witness>();
  // One call lasts for the whole test: the sweep stays in force through each switching off and on.
  Bullet->StartSweep();
  EXPECT_EQ(FlyTo(5), Words{});
  for (const float muzzle : {20.f, 30.f}) {
    Bullet->SetComponentEnabled(false);
    // A sweep from 5 to 21 would cross the wall at 10, so silence in the first round shows that
    // the old place is forgotten.
    Bullet->GetNode().SetPosition({muzzle, 0, 0});
    Bullet->SetComponentEnabled(true);
    EXPECT_EQ(FlyTo(muzzle + 1), Words{}) << muzzle;
    EXPECT_EQ(FlyTo(muzzle + 2), Words{}) << muzzle;
  }
  EXPECT_EQ(FlyTo(0), Words{"+Wall"}) << "a shot sweeps any length";
  EXPECT_EQ(wall->Take(), Words{"+Bullet"});
}

TEST_F(Contacts, PassiveTriggersMeetOnlyTheOthers) {
  std::vector<Ref<Witness>> hitBoxes;
  for (const char* name : {"Head", "Chest"}) {
    const Ref<BoxTrigger> box = Place<BoxTrigger>(name, {3, 0, 0});
    box->SetComponentEnabled(false);
    box->Passive = true;
    box->SetComponentEnabled(true);
    hitBoxes.push_back(box->GetNode().Add<Witness>());
  }
  Step(2);
  // Here the passive box is the one that moves, onto a bullet at rest, and they still meet. Chest,
  // passive as well, is told neither of having Head in the same place nor of its leaving.
  hitBoxes[0]->GetNode().SetPosition({});
  Step();
  EXPECT_EQ(hitBoxes[0]->Take(), Words{"+Bullet"});
  EXPECT_EQ(hitBoxes[1]->Take(), Words{});
}

using Hearing = EngineTest;

TEST_F(Hearing, TriggersMeetOnlyWhereAPartHearsTheOthersTagAndOneAddedLaterHearsFromTheNextStep) {
  const Ref<BoxTrigger> hitBox = Place<BoxTrigger>("HitBox", {3, 0, 0});
  hitBox->SetComponentEnabled(false);
  hitBox->Passive = true;
  hitBox->SetComponentEnabled(true);
  const Ref<ShotWitness> body = hitBox->GetNode().Add<ShotWitness>();
  const Ref<SphereTrigger> shot = Place<SphereTrigger>("Shot", {}, Vec3(0.1f), 0, "shot");
  const Ref<SphereTrigger> feet = Place<SphereTrigger>("Feet", {0, 3, 0}, Vec3(0.1f), 0, "feet");
  Place<SphereTrigger>("Neighbour", {3, 0.2f, 0}, Vec3(0.1f), 0, "feet");
  // A pair may meet when a part on either side hears the other's tag. The box's part hears shots;
  // feet and shot have no parts that hear at all yet.
  EXPECT_TRUE(ContactFinder::MayMeet(*hitBox, *shot));
  EXPECT_FALSE(ContactFinder::MayMeet(*hitBox, *feet));
  EXPECT_FALSE(ContactFinder::MayMeet(*feet, *shot));
  Step(2);
  EXPECT_EQ(body->Take(), Words{}) << "the neighbour stood in it from the start";

  shot->GetNode().SetPosition({3, 0, 0});
  // Feet and shot are 0.08 apart with radii of 0.05 each, so they touch as well, and both stand in
  // the box.
  feet->GetNode().SetPosition({3, -0.08f, 0});
  Step(2);
  EXPECT_EQ(body->Take(), Words{"+Shot"});
  EXPECT_EQ(shot->GetNode().Add<Witness>()->Take(), Words{}) << "told before the next step";
  // Nothing moves before the next step: the new part alone makes it report contacts that were
  // there already.
  const Ref<Witness> walker = feet->GetNode().Add<Witness>();
  Step();
  EXPECT_EQ(walker->Take(), (Words{"+HitBox", "+Shot"}));
  EXPECT_EQ(body->Take(), Words{"+Feet"}) << "a part hears of every contact that its node's trigger makes";

  feet->GetNode().SetPosition({0, 3, 0});
  shot->GetNode().SetPosition({0, 0, 0});
  Step();
  EXPECT_EQ(walker->Take(), (Words{"-HitBox", "-Shot"}));
  EXPECT_EQ(body->Take(), (Words{"-Shot", "-Feet"}));
}

// What a moving trigger asks depends on what every other trigger hears, which a part added to one standing still
// widens.
TEST_F(Hearing, OneThatStandsStillIsFoundOnceAPartAddedToItHearsTheOneThatMoves) {
  const Ref<BoxTrigger> hitBox = Place<BoxTrigger>("HitBox", {3, 0, 0});
  hitBox->SetComponentEnabled(false);
  hitBox->Passive = true;
  hitBox->SetComponentEnabled(true);
  hitBox->GetNode().Add<ShotWitness>();
  const Ref<SphereTrigger> feet = Place<SphereTrigger>("Feet", {0, 3, 0}, Vec3(0.1f), 0, "feet");
  Step(2);
  // The box moves once while it and the feet cannot meet, so that its later move shows whether the
  // walker's hearing is taken into account for a trigger that has moved before.
  hitBox->GetNode().SetPosition({3, 1, 0});
  Step();

  const Ref<Witness> walker = feet->GetNode().Add<Witness>();
  Step();
  EXPECT_EQ(walker->Take(), Words{});
  hitBox->GetNode().SetPosition({0, 3, 0});
  Step();
  EXPECT_EQ(walker->Take(), Words{"+HitBox"});
}

using Casts = EngineTest;

TEST_F(Casts, RaysHitFlatTriggersInAndAcrossThePlane) {
  Place<BoxTrigger>("Flat", {}, {2, 2, 0})->GetNode().SetLayer(Layers::Id("Background"));
  Place<SphereTrigger>("Round", {0.7f, 0, 0});
  Place<BoxTrigger>("Deep", {0, 0, 2});
  // The ray along z ends exactly on Flat's plane, which counts as a hit, and stops short of Deep,
  // whose near side is at 1.5.
  EXPECT_EQ(NamesOf(TriggerWorld::RaycastAll({0.3f, 0, -2}, {0, 0, 1}, 2)), (Words{"Round", "Flat"}));
  EXPECT_EQ(NamesOf(TriggerWorld::RaycastAll({-5, 0, 0}, {1, 0, 0}, 9)), (Words{"Flat", "Round"}));
  EXPECT_EQ(NamesOf(TriggerWorld::RaycastAll({-5, 0, 0}, {1, 0, 0}, 3.9f)), Words{});
  const Layers::Mask background = Layers::MaskOf("Background");
  // Rising at 45 degrees from y = -3, the ray crosses the plane at y = 0 when it starts from z =
  // -3, but at y = -2 when it starts from z = -1, outside Flat's reach of 1.
  EXPECT_NEAR(TriggerWorld::Raycast({0, -3, -3}, {0, 1, 1}, 9, background).value().Point.y, 0, 0.001f);
  EXPECT_FALSE(TriggerWorld::Raycast({0, -3, -1}, {0, 1, 1}, 9, background));
}

// A cast for some layers passes by the triggers of other kinds when none of them has stood on those layers.
TEST_F(Casts, ATriggerIsFoundOnTheLayerThatItsNodeStandsOnWhetherPutThereBeforeOrAfter) {
  const Ref<SceneNode> early = SceneNode::Create("Early");
  early->Tag = "crate";
  early->SetLayer(Layers::Id("Crates"));
  early->Add<BoxTrigger>();
  const Ref<BoxTrigger> late = Place<BoxTrigger>("Late", {3, 0, 0}, Vec3(1), 0, "marker");
  Step();
  const auto at = [](float x, Layers::Mask mask) {
    return NamesOf(TriggerWorld::RaycastAll({x, 0, -1}, {0, 0, 1}, 2, mask));
  };
  const Layers::Mask crates = Layers::MaskOf("Crates"), markers = Layers::MaskOf("Markers");
  EXPECT_EQ(at(0, crates), Words{"Early"});
  EXPECT_EQ(at(3, markers), Words{});
  EXPECT_EQ(at(3, Layers::Mask{1} << Layers::Default), Words{"Late"});
  // No Step follows before the casts, so a change of layer must count at once.
  late->GetNode().SetLayer(Layers::Id("Markers"));
  EXPECT_EQ(at(3, markers), Words{"Late"});
  EXPECT_EQ(at(3, ~markers), Words{});
}

TEST_F(Casts, ACrowdIsCutToTheNearest) {
  for (int i = 50; i > 0; --i) Place<SphereTrigger>(std::to_string(i), {i, 0, 0});
  const auto found = TriggerWorld::OverlapBox({{}, {200, 1, 0}});
  ASSERT_EQ(found.size(), TriggerWorld::MaxHits);
  // The name is the distance, so the 32 that are kept run from 1 to 32, nearest first, though they
  // were placed farthest first.
  EXPECT_EQ(found.back()->GetNode().Name, "32");
}

TEST_F(Casts, ASmallTriggerIsFoundWhereverItGoesAndOnlyThere) {
  const Ref<SphereTrigger> small = Place<SphereTrigger>("Small", {}, Vec3(0.2f));
  Place<SphereTrigger>("Wide", {0, 20, 0}, Vec3(10));  // kept apart from the small ones, and found too
  Vec3 last;
  // Along a cell's edge, across it, a jump, and far beyond any map and back.
  for (const Vec3& at :
       {Vec3(0.95f, 0.1f, 0), {1.2f, 0.1f, 0}, {1.6f, -0.4f, 0}, {-5.5f, -5.5f, 0}, {2e6f, 0, 0}, {0.5f, 0.5f, 0}}) {
    small->GetNode().SetPosition(at);
    Step();
    EXPECT_EQ(NamesOf(TriggerWorld::RaycastAll(at - Vec3(0, 1, 0), {0, 1, 0}, 2)), Words{"Small"}) << at.x;
    EXPECT_TRUE(TriggerWorld::OverlapSphere(last, 0.05f).empty()) << at.x;
    last = at;
  }
  EXPECT_EQ(TriggerWorld::OverlapSphere({0, 16, 0}, 0.1f).size(), 1u);
}

// A trigger's points are worked out at the first cast after it is placed, and must be worked out again after any move
// of its node or of a node above it, or a change of its size, even once a cast has read them.
TEST_F(Casts, ATriggerIsFoundWhereItsTreeNowPutsIt) {
  const Ref<SceneNode> arm = SceneNode::Create("arm");
  const Ref<SceneNode> hand = SceneNode::Create("hand", arm);
  hand->SetLocalPosition({2, 0, 0});
  const Ref<BoxTrigger> box = hand->Add<BoxTrigger>();
  const auto found = [](Vec3 at) { return !TriggerWorld::OverlapSphere(at, 0.05f).empty(); };
  struct Case {
    const char* change;
    std::function<void()> make;
    Vec3 inside, outside;
  };
  // The changes add up, each made on what the one before left. At the end the mirrored arm at 5
  // puts the hand, 3 along, at 5 - 3 = 2, and the box, 0.2 by 1, holds (2, 0.4) but not (2.4, 0).
  const Case cases[] = {
      {"long along x", [&] { box->SetSize({1, 0.2f, 1}); }, {2.4f, 0, 0}, {2, 0.4f, 0}},
      {"the arm turned", [&] { arm->SetLocalAngle(90); }, {0, 2.4f, 0}, {2.4f, 0, 0}},
      {"the hand moved on", [&] { hand->SetLocalPosition({3, 0, 0}); }, {0, 3.4f, 0}, {0, 2.4f, 0}},
      {"long along y", [&] { box->SetSize({0.2f, 1, 1}); }, {-0.4f, 3, 0}, {0, 3.4f, 0}},
      {"the arm mirrored and moved", [&] { arm->SetLocal({5, 0, 0}, Quat(), {-1, 1, 1}); }, {2, 0.4f, 0}, {2.4f, 0, 0}},
  };
  for (const Case& test : cases) {
    test.make();
    Step();
    EXPECT_TRUE(found(test.inside)) << test.change;
    EXPECT_FALSE(found(test.outside)) << test.change;
  }
}

// Small triggers are filed in the grid and large ones in the tree. One that grows out of the grid and back, time and
// again, leaves its place in the grid's list to another, which must still be found and moved as it stands.
TEST_F(Casts, TriggersAreFoundWhereTheyStandWhileOneGrowsOutOfTheGridAndBack) {
  const Ref<BoxTrigger> box = Place<BoxTrigger>("Box", {});
  std::vector<Ref<SphereTrigger>> others;
  for (int i = 0; i < 3; ++i) others.push_back(Place<SphereTrigger>("Other" + std::to_string(i), {}, Vec3(0.4f)));
  const auto at = [](Vec3 point) { return NamesOf(TriggerWorld::RaycastAll(point - Vec3(0, 0, 1), {0, 0, 1}, 2)); };
  for (int round = 0; round < 6; ++round) {
    const float y = round * 2.f, length = round % 2 ? 6.f : 0.5f;
    box->SetSize({length, 0.5f, 1});
    box->GetNode().SetPosition({0, y, 0});
    for (int i = 0; i < 3; ++i) others[i]->GetNode().SetPosition({10.f + 3 * i, y, 0});
    Step();
    EXPECT_EQ(at({length / 2 - 0.1f, y, 0}), Words{"Box"}) << round;
    EXPECT_EQ(at({length / 2 + 0.1f, y, 0}), Words{}) << round;
    for (int i = 0; i < 3; ++i) EXPECT_EQ(at({10.f + 3 * i, y, 0}), Words{"Other" + std::to_string(i)}) << round;
    EXPECT_EQ(TriggerWorld::OverlapBox({{0, 0, 0}, {100, 100, 1}}).size(), 4u) << round;
    // This box covers y - 2 to y - 1, which takes in the height at which all four stood a round
    // ago, so anything left behind would be counted.
    EXPECT_EQ(TriggerWorld::OverlapBox({{0, y - 1.5f, 0}, {100, 1, 1}}).size(), 0u) << round;
  }
}

TEST_F(Casts, ManySmallTriggersAreEachFoundOnceAndOnlyWhereTheyStand) {
  // Twenty rows of twenty, each across two or four cells of the grid.
  for (int i = 0; i < 400; ++i) Place<SphereTrigger>(std::to_string(i), {i % 20 * 1.5f, i / 20 * 1.5f, 0}, Vec3(0.6f));
  Step();
  // The box covers y from 5 to 7, which holds the fifth row, at 6, alone: the rows beside it end
  // at 4.8 and begin at 7.2.
  const std::vector<Ref<TriggerShape>> found = TriggerWorld::OverlapBox({{14.5f, 6, 0}, {31, 2, 1}});
  std::set<std::string> row;
  for (const Ref<TriggerShape>& shape : found) {
    EXPECT_EQ(std::stoi(shape->GetNode().Name) / 20, 4) << shape->GetNode().Name;
    row.insert(shape->GetNode().Name);
  }
  EXPECT_EQ(found.size(), 20u);
  EXPECT_EQ(row.size(), 20u);
  // The limit is raised to 1000, since the usual one would cut the 400 down.
  EXPECT_EQ(TriggerWorld::OverlapBox({{14.5f, 14.5f, 0}, {40, 40, 1}}, Layers::All, 1000).size(), 400u);
  // 137 stands in column 17 of row 6, at (25.5, 9), and the ray from y = 8 to 10 misses its
  // neighbours above and below.
  for (const int i : {0, 137, 399}) {
    EXPECT_EQ(NamesOf(TriggerWorld::RaycastAll({i % 20 * 1.5f, i / 20 * 1.5f - 1, 0}, {0, 1, 0}, 2)),
              Words{std::to_string(i)});
  }
}

TEST_F(Casts, SmallTriggersThatScatterGatherAndLeaveAreFoundWhereTheyStand) {
  std::vector<Ref<SphereTrigger>> shapes;
  for (int i = 0; i < 300; ++i) shapes.push_back(Place<SphereTrigger>(std::to_string(i), {}, Vec3(0.4f)));
  // Compares 40 random queries with a plain loop over all shapes. The multisets make a shape that
  // is returned twice fail, and the shapes are read by reference, so every stage is checked
  // against where they stand then.
  const auto check = [&](float spread, const char* stage) {
    for (int probe = 0; probe < 40; ++probe) {
      const Vec3 center(Rng::Float(-spread, spread), Rng::Float(-spread, spread), 0);
      const float radius = Rng::Float(0, 3);
      std::multiset<std::string> expected, found;
      bool isClose = false;
      for (const Ref<SphereTrigger>& shape : shapes) {
        if (!shape->IsActiveAndEnabled()) continue;
        const float gap = Math::Distance(shape->GetNode().Position(), center) - radius - 0.2f;
        isClose |= std::abs(gap) < 0.001f;
        if (gap <= 0) expected.insert(shape->GetNode().Name);
      }
      // With an edge this near, rounding could decide either way, so the probe is dropped.
      if (isClose) continue;
      for (const Ref<TriggerShape>& shape : TriggerWorld::OverlapSphere(center, radius, Layers::All, 1000)) {
        found.insert(shape->GetNode().Name);
      }
      EXPECT_EQ(found, expected) << stage << " " << probe;
    }
  };
  // Spread over many more cells than the table first has room for, wandering a step at a time; then gathered into a
  // few, so that most cells empty; then half of them switched off, and the rest spread again.
  for (int step = 0; step < 6; ++step) {
    for (const Ref<SphereTrigger>& shape : shapes) {
      shape->GetNode().SetPosition({Rng::Float(-40, 40), Rng::Float(-40, 40), 0});
    }
    Step();
    check(40, "scattered");
  }
  for (float spread : {20.f, 5.f, 2.f}) {
    for (const Ref<SphereTrigger>& shape : shapes) {
      const Vec3 at = shape->GetNode().Position();
      // Halving and clamping brings the shapes from within 40 to 20, then 5, then 2, on each axis.
      shape->GetNode().SetPosition(glm::clamp(at * 0.5f, Vec3(-spread), Vec3(spread)));
    }
    Step();
    check(spread + 3, "gathered");
  }
  for (size_t i = 0; i < shapes.size(); i += 2) shapes[i]->SetComponentEnabled(false);
  Step();
  check(5, "halved");
  for (const Ref<SphereTrigger>& shape : shapes) shape->GetNode().SetPosition({Rng::Float(-30, 30), 0, 0});
  Step();
  check(30, "spread again");
  // Nudged a step at a time just past their margins, so that most are filed again in the cells that they were in.
  for (const Ref<SphereTrigger>& shape : shapes)
    shape->GetNode().SetPosition({Rng::Float(-8, 8), Rng::Float(-8, 8), 0});
  for (int step = 0; step < 5; ++step) {
    for (const Ref<SphereTrigger>& shape : shapes) shape->GetNode().Move({step % 2 ? -0.3f : 0.3f, 0.26f, 0});
    Step();
    check(10, "nudged");
  }
  // Then all but a few switched off, their places in the grid left empty, so that a query reaching more cells than
  // there are shapes reads the list; then some switched on again into those places, and nudged.
  for (size_t i = 1; i < shapes.size(); i += 2) shapes[i]->SetComponentEnabled(i % 60 == 1);
  Step();
  check(10, "few");
  for (size_t i = 0; i < shapes.size(); i += 6) shapes[i]->SetComponentEnabled(true);
  for (const Ref<SphereTrigger>& shape : shapes) shape->GetNode().Move({0.3f, -0.26f, 0});
  Step();
  check(10, "back");
}

TEST_F(Casts, OverlapsRaysAndSweepsAgreeWithBruteForce) {
  const auto anywhere = [] { return Vec3(Rng::Float(-15, 15), Rng::Float(-15, 15), 0); };
  std::vector<Ref<BoxTrigger>> boxes;
  for (int i = 0; i < 40; ++i) {
    boxes.push_back(Place<BoxTrigger>(std::to_string(i), anywhere(), {Rng::Float(-3, 3), 1.5f, 1}, Rng::Float(0, 360)));
  }
  // Distance from the point to the box, 0 inside it. Only the rotation is undone, not the scale,
  // so the result stays in world units. The scale is taken as absolute because a width may come
  // out negative.
  const auto gap = [](Ref<BoxTrigger> box, Vec3 point) {
    const SceneNode& node = box->GetNode();
    const Vec3 local = glm::inverse(node.LocalRotation()) * (point - node.Position());
    return Math::Length(glm::max(glm::abs(local) - glm::abs(node.LocalScale()) / 2.f, 0.f));
  };
  // True for exactly one entry, so where a hit is due, a duplicate fails as a miss does.
  const auto has = [](const auto& list, const auto& item) { return std::count(list.begin(), list.end(), item) == 1; };

  constexpr float Radius = 0.5f, Margin = 0.03f;
  int met = 0;
  for (int trial = 0; trial < 60; ++trial) {
    boxes[trial % boxes.size()]->GetNode().SetPosition(anywhere());
    Step();
    const Vec3 from = anywhere();
    const Vec3 to = from + ToVec3(Math::DirectionAt(Rng::Float(0, 360)) * 8.f);
    const auto overlaps = TriggerWorld::OverlapSphere(from, 4);
    const Words crossed = NamesOf(TriggerWorld::RaycastAll(from, to - from, 8));
    // Placed after both queries, so that it is not among their results, and destroyed at the end
    // of each trial for the same reason.
    const Ref<SphereTrigger> ball = Place<SphereTrigger>("Ball", from);
    const Ref<Witness> witness = ball->GetNode().Add<Witness>();
    ball->StartSweep();
    ball->GetNode().SetPosition(to);
    Step();

    for (const Ref<BoxTrigger>& box : boxes) {
      const std::string& name = box->GetNode().Name;
      float least = Math::Infinity;
      // The 201 samples lie 0.04 apart, so the least gap found is at most 0.02 above the true one,
      // less than Margin.
      for (float t = 0; t <= 200; ++t) least = std::min(least, gap(box, Math::Blend(from, to, t / 200)));
      EXPECT_EQ(has(overlaps, box), gap(box, from) <= 4);
      // A gap above 0 but within Margin may be a corner that the samples stepped over, so it is
      // not judged.
      if (least == 0 || least > Margin) EXPECT_EQ(has(crossed, name), least == 0);
      if (std::abs(least - Radius) > Margin) EXPECT_EQ(has(witness->Seen, "+" + name), least < Radius);
      met += least < Radius;
    }
    ball->GetNode().DestroyNow();
  }
  // Guards against boxes and paths so placed that hardly any meet, when the checks above would say
  // little.
  EXPECT_GT(met, 30);
}

}  // namespace
