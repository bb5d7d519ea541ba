/*
 * Checks how InteractionManager picks the one thing the leader can use, NearObj, from the crates
 * whose use sphere the leader is in. Crates are placed, moved, removed or destroyed round the
 * leader, and a few steps or a short walk let the choice settle before it is read.
 */
#include "support/Arena.h"
#include "support/Crate.h"
#include "world/InteractionManager.h"
#include "world/InteractionObj.h"

namespace {

// Crates to search, with a use sphere of a unit and a half round each.
class ThingsToUse : public Arena {
 protected:
  void SetUp() override {
    Arena::SetUp();
    Begin();
    InteractionManager::Create();
  }

  static Ref<InteractionObj> Nearest() { return InteractionManager::Inst()->NearObj; }
};

TEST_F(ThingsToUse, TheNearestIsElectedAndTheEarlierKeepsATie) {
  // Both crates lie 1 unit from the origin, inside the 1.5 of their spheres, so only the order of
  // placing can decide.
  const auto left = PlaceCrate({-1, 0});
  const auto right = PlaceCrate({1, 0});
  Step(3);
  EXPECT_EQ(InteractionManager::Inst()->Objs.size(), 2u);
  EXPECT_EQ(Nearest(), left);

  Walk({1, 0}, 0.25);
  EXPECT_EQ(Nearest(), right);
  ASSERT_TRUE(WalkTo({-6, 0}));
  Step(3);
  EXPECT_FALSE(Nearest());
}

TEST_F(ThingsToUse, ElectionWaitsForTheLeaderToMove) {
  const auto standing = PlaceCrate({1.2f, 0});
  const auto moving = PlaceCrate({-1.4f, 0});
  Step(3);
  ASSERT_EQ(Nearest(), standing);
  // The parent is moved, and the crate now lies 0.2 from the origin against 1.2 for the other, yet
  // the choice holds until the leader walks.
  moving->GetNode().Parent()->SetPosition({-0.2f, 0, 0});
  Step(3);
  EXPECT_EQ(Nearest(), standing);
  Walk({-1, 0}, 0.1);
  EXPECT_EQ(Nearest(), moving);
}

TEST_F(ThingsToUse, ARemovedOneIsNoCandidateUntilItIsSetUpAgain) {
  const auto crate = PlaceCrate({1, 0});
  Step(3);
  ASSERT_EQ(Nearest(), crate);
  crate->Remove();
  // Checked without a step between: Remove clears the choice at once.
  EXPECT_FALSE(Nearest());
  Walk({-1, 0}, 0.2);
  Walk({1, 0}, 0.2);
  EXPECT_FALSE(Nearest());

  crate->Init(crate->Owner, eInteractionType::Gathering, 1.5f);
  Step(3);
  EXPECT_EQ(Nearest(), crate);
}

TEST_F(ThingsToUse, OneDestroyedWithItsMapLeavesNothingBehind) {
  const auto crate = PlaceCrate({1, 0});
  Step(3);
  ASSERT_EQ(Nearest(), crate);
  crate->GetNode().Parent()->Destroy();
  Step(2);
  EXPECT_TRUE(InteractionManager::Inst()->Objs.empty());
  EXPECT_FALSE(Nearest());
  EXPECT_FALSE(InteractionManager::StopAll(false));
}

}  // namespace
