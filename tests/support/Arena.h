#pragma once

#include "support/EngineTest.h"
#include "support/Skirmish.h"

// A test of fighting. It starts with Begin, which names the squad:
//
//   TEST_F(Arena, HeldFireKills) {
//     Begin({"10001", "10002"});
//     const Ref<EnemyChar> dummy = SpawnDummy({3, 0}, 500);
//     HoldFire();
//     EXPECT_TRUE(StepUntil([&] { return !dummy->IsLive(); }));
//   }
class Arena : public EngineTest, protected Skirmish {
 protected:
  static Vec2 PosOf(Ref<Component> thing) { return thing->GetNode().Position(); }

  // Pushes the stick for that long, and lets go.
  void Walk(Vec2 stick, double seconds) {
    Steer(stick);
    Wait(seconds);
    Steer({});
    Step();
  }

  // Straight there, and lets go. False when the leader has not arrived within ten seconds.
  [[nodiscard]] bool WalkTo(Vec2 goal) {
    const bool arrived = StepUntil([&] {
      Steer(Math::Normalize(goal - PosOf(Leader())));
      return Math::Distance(goal, PosOf(Leader())) < 0.1f;
    });
    Steer({});
    Step();
    return arrived;
  }

  // A wound from nobody, which no armour softens.
  static void Hurt(Ref<BaseChar> c, int damage) { c->OnDamage(nullptr, nullptr, damage, eHitType::BodyT); }
  static void Fell(Ref<BaseChar> c) { Hurt(c, c->MaxHP * 10); }
};
