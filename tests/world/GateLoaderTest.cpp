/*
 * Covers two kinds of timed bar, the one GateManager runs for a gate and the one
 * InteractionManager runs for a thing to use. Each test starts a bar on a small pad, lets game
 * time pass or breaks in on it, and then counts which callbacks ran. Both managers hold one bar at
 * a time, so a second start ends the first.
 */
#include "engine/physics/TriggerShape.h"
#include "support/Arena.h"
#include "world/GateManager.h"
#include "world/InteractionManager.h"

namespace {

// The timed bars of gates and of things to use, on a patch of open ground.
class TimedBars : public Arena {
 protected:
  void SetUp() override {
    Arena::SetUp();
    Begin();
    GateManager::Inst()->LoadingEvent.Add({Unowned, [this] { ++events; }});
  }

  static Ref<SceneNode> Pad(Vec2 at) {
    const Ref<SceneNode> node = SceneNode::Create("Pad");
    node->SetPosition(ToVec3(at));
    // The box is centred on the node, so a pad at the origin reaches from -1 to 1 in x and y.
    node->Add<BoxTrigger>()->SetSize({2, 2, 1});
    return node;
  }

  int events = 0;
};

TEST_F(TimedBars, AGateBarRunsItsActionOnceWhenFullAndAnnouncesItsStartAndEnd) {
  int done = 0;
  GateManager::Loading(1, Pad({}), "Through", true, {Unowned, [&] { ++done; }});
  EXPECT_TRUE(GateManager::IsLoading());
  // A z of 3 is well outside a box of depth 1 and still counts as in bounds: only x and y matter
  // here. The next point fails on x, 3 being past the edge at 1.
  EXPECT_TRUE(GateManager::IsInBounds({0.5f, 0.5f, 3}));
  EXPECT_FALSE(GateManager::IsInBounds({3, 0, 0}));
  EXPECT_EQ(events, 2);  // the stop of what ran before, and the start
  Wait(1.3);
  EXPECT_EQ(done, 1);
  EXPECT_FALSE(GateManager::IsLoading());
  EXPECT_EQ(events, 4);
}

TEST_F(TimedBars, ANewBarReplacesTheOldWhoseActionNeverRuns) {
  int first = 0, second = 0;
  GateManager::Loading(1, Pad({}), "One", true, {Unowned, [&] { ++first; }});
  Wait(0.5);
  GateManager::Loading(1, Pad({5, 0}), "Two", false, {Unowned, [&] { ++second; }});
  // With the 0.5 before it, this runs to 2 seconds, past 1, where the first bar would have filled,
  // and past 1.5, where the second does.
  Wait(1.5);
  EXPECT_EQ(first, 0);
  EXPECT_EQ(second, 1);
}

TEST_F(TimedBars, AnActionMayDestroyTheGateThatStartedIt) {
  const Ref<SceneNode> gate = Pad({});
  // The action captures its own copy of the Ref. Once the node is destroyed both copies test
  // false, which is how the check on gate below sees it gone.
  GateManager::Loading(0.5f, gate, "Through", true, {Unowned, [gate] { gate->Destroy(); }});
  Wait(1);
  EXPECT_FALSE(gate);
  EXPECT_FALSE(GateManager::IsLoading());
  EXPECT_FALSE(GateManager::IsInBounds({}));
}

TEST_F(TimedBars, NoBarStartsWhileAFlightIsCalled) {
  GateManager::Inst()->IsEnabled = false;
  int done = 0;
  GateManager::Loading(0.2f, Pad({}), "Through", true, {Unowned, [&] { ++done; }});
  EXPECT_FALSE(GateManager::IsLoading());
  Wait(0.5);
  EXPECT_EQ(done, 0);
}

TEST_F(TimedBars, AGatheringBarHearsHowItEndedAndItsCancelRunsOnlyWhenCalledOff) {
  const Ref<InteractionManager> uses = InteractionManager::Inst();
  std::vector<bool> heard;
  int cancels = 0;
  const auto start = [&] {
    uses->Loading("Searching", 1, Pad({}), {Unowned, [&](bool ok) { heard.push_back(ok); }},
                  {Unowned, [&] { ++cancels; }});
  };
  start();
  start();  // the first hears false, and its cancel is dropped
  EXPECT_EQ(heard, std::vector<bool>{false});
  EXPECT_EQ(cancels, 0);
  EXPECT_TRUE(InteractionManager::StopAll(false));
  EXPECT_EQ(heard, (std::vector<bool>{false, false}));
  // Only this explicit stop runs a cancel; being replaced by the second start did not.
  EXPECT_EQ(cancels, 1);

  start();
  Wait(1.3);
  EXPECT_EQ(heard.back(), true);
  EXPECT_FALSE(InteractionManager::IsLoading());
  EXPECT_FALSE(InteractionManager::StopAll(false));
}

TEST_F(TimedBars, APopupOverAThingThatIsGoneClosesWhenTheLeaderMoves) {
  const Ref<InteractionManager> uses = InteractionManager::Inst();
  const Ref<SceneNode> crate = Pad({});
  int cancels = 0;
  uses->Loading("Searching", 0.2f, crate, {Unowned, [](bool) {}}, {Unowned, [&] { ++cancels; }});
  Wait(0.5);
  // The bar filled at 0.2, so from here the popup alone keeps the use open, and the cancel given
  // to Loading still waits for it to close.
  uses->SetPopup(SceneNode::Create("Loot")->Add<BaseObject>());
  EXPECT_FALSE(InteractionManager::StopAll(true)) << "the leader still stands at the crate";
  crate->Destroy();
  Step();
  EXPECT_TRUE(InteractionManager::StopAll(true));
  EXPECT_FALSE(InteractionManager::IsPopup());
  EXPECT_EQ(cancels, 1);
}

}  // namespace
