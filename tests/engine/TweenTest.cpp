/*
 * Checks tweens, keyframe clips and particle views by stepping the engine a set number of frames
 * and then reading the nodes, labels and counts. The clock runs at 60 steps a second, so Step(30)
 * is half a second, and the expected values can be worked out from the rates, delays and
 * durations. Scaling the clock to 0 stands for a pause, in which unscaled animations go on. Both
 * test groups use the same fixture under two names.
 */
#include "engine/anim/GuiParticles.h"
#include "engine/anim/KeyframePlayer.h"
#include "engine/anim/ParticleView.h"
#include "engine/anim/TrailView.h"
#include "engine/anim/TweenPlayer.h"
#include "engine/gui/GuiCanvas.h"
#include "engine/gui/GuiLabel.h"
#include "engine/render/SpriteView.h"
#include "foundation/Extension.Keyframes.h"
#include "support/EngineTest.h"

using Tweens = EngineTest;
using Particles = EngineTest;

TEST_F(Tweens, EveryEaseRunsFromZeroToOne) {
  for (const Ease ease : EnumValues<Ease>()) {
    EXPECT_NEAR(Eased(ease, 0), 0, 1e-5f) << EnumName(ease);
    EXPECT_NEAR(Eased(ease, 1), 1, 1e-5f) << EnumName(ease);
  }
}

TEST_F(Tweens, ReadTheirStartAfterTheDelayAndCompleteOnce) {
  const auto node = SceneNode::Create("Mover");
  int done = 0;
  const Tween tween = Tween::MoveX(node, 10, 1).Delay(0.5f).Then({node, [&] { ++done; }});
  Step(10);
  // The node is moved and switched off during the delay. The tween must start from this 2, not
  // from where the node stood when it was created, and run on an inactive node; y stays 7.
  node->SetLocalPosition({2, 7, 0});
  node->SetActive(false);
  Step(50);
  // After 60 steps, half of the second that follows the delay has gone: easing out gives 0.75 of
  // the way, and 2 + 0.75 * 8 = 8.
  EXPECT_NEAR(node->LocalPosition().x, 8, 0.01f) << "half-way, eased out";
  tween.Complete();
  EXPECT_EQ(node->LocalPosition(), Vec3(10, 7, 0));
  tween.Complete();
  Step(60);
  EXPECT_EQ(done, 1);
}

TEST_F(Tweens, LoopsCountEachLeg) {
  const auto node = SceneNode::Create("Owner");
  for (const auto& [kind, during, end] : {std::tuple{TweenLoop::Restart, 0.25f, 1.0f},
                                          {TweenLoop::Yoyo, 0.75f, 0.0f},
                                          {TweenLoop::Incremental, 1.25f, 2.0f}}) {
    float value = 0;
    const Tween tween = Tween::Start(node, 1, [&](float t) { value = t; }).With(Ease::Linear).Loops(2, kind);
    // 75 steps are 1.25 seconds, a quarter into the second leg: 0.25 begun again, 0.75 on the way
    // back, or 1.25 added on. The 46 after them go one step past the end at 2 seconds.
    Step(75);
    EXPECT_NEAR(value, during, 0.001f);
    Step(46);
    EXPECT_EQ(value, end);
    EXPECT_FALSE(tween.IsPlaying());
  }
}

TEST_F(Tweens, EndQuietlyWhenKilledOrOrphanedAndOnlyUnscaledOnesRunInAPause) {
  const auto a = SceneNode::Create("A"), b = SceneNode::Create("B"), c = SceneNode::Create("C");
  std::string done;
  const auto start = [&](Ref<SceneNode> node, const char* name) {
    return Tween::Scale(node, Vec3(2), 0.1f).Then({Unowned, [&, name] { done += name; }});
  };
  // This tween destroys its own node from its step hook, so its end must not be called.
  start(a, "orphan").Unscaled().EachStep({a, [&] { a->DestroyNow(); }});
  start(b, "killed").Unscaled();
  start(c, "scaled ");
  start(c, "real ").Unscaled();
  Tween::KillAllOf(b);
  // Only the unscaled tween can finish in the 30 steps of the pause, so real comes first though it
  // was started after scaled.
  Clock::SetScale(0);
  Step(30);
  Clock::SetScale(1);
  Step(30);
  EXPECT_EQ(done, "real scaled ");
}

TEST_F(Tweens, AShakeStaysInBoundsAndARevealSkipsTags) {
  const auto node = SceneNode::Create("Door");
  node->SetLocalAngle(30);
  const auto label = SceneNode::Create("Line")->Add<GuiLabel>();
  Tween::Reveal(label, "<color=#FF0000>ab</color>cd", 1);
  Tween::ShakeRotation(node, 0.45f, {0, 0, 10});
  float widest = 0;
  for (int i = 0; i < 30; ++i) {
    Step();
    widest = std::max(widest, std::abs(node->LocalAngle() - 30));
  }
  // 30 steps outlast the shake of 0.45 seconds, so the angle is back at 30, but are half of the
  // reveal, so two of its four characters show. The lower bound proves that the door shook at all.
  EXPECT_GT(widest, 4);
  EXPECT_LE(widest, 10);
  EXPECT_NEAR(node->LocalAngle(), 30, 0.001f);
  EXPECT_EQ(label->VisibleCharacters, 2);
}

TEST_F(Tweens, ATemplatesAnimationsStartAfreshWhenItIsShownAgain) {
  const auto sample = Templates::Instantiate("Samples/Fountain");
  const auto box = sample->FindChild("Box");
  for (int life = 0; life < 2; ++life) {
    EXPECT_EQ(box->LocalScale().x, 0);
    EXPECT_EQ(box->Get<SpriteView>()->Sprite()->Name, "Crate");
    EXPECT_EQ(sample->GetBelow<TrailView>()->PointCount(), 0);
    Step(75);
    EXPECT_NEAR(sample->FindChild("Arm")->LocalAngle(), 90, 0.1f);
    EXPECT_EQ(box->LocalScale().x, 0.5f);
    EXPECT_FALSE(box->Get<KeyframePlayer>()->IsPlaying("pop"));
    EXPECT_EQ(box->Get<SpriteView>()->Sprite()->Name, "Tree");
    EXPECT_NEAR(sample->GetBelow<TrailView>()->PointCount(), 18, 1);
    // Switched off and on with no step between; the checks at the top of the next round must then
    // find the starting state again, on the same instance.
    sample->SetActive(false);
    sample->SetActive(true);
  }
}

TEST_F(Tweens, KeyframesCrossFadeOnRealTimeAndCallBackAfterTheirEnd) {
  const auto node = SceneNode::Create("Banner");
  const auto player = node->Add<KeyframePlayer>();
  player->Clips = {{"rest", true, {{{}, NodeProperty::X, {{{1, 2}}}}}},
                   {"cut", false, {{{}, NodeProperty::X, {{{1, 6}}}}}}};
  player->Play("rest");
  Clock::SetScale(0);
  bool done = false;
  player->StartRoutine(Extension::CrossFade(player, "cut", false, 0.5f, {node, [&] { done = true; }}));
  // 15 steps are half of the fade of 0.5 seconds, so x is midway between 2 and 6. After 45 the
  // fade is over but not the clip, whose end at 1 second brings the callback.
  Step(15);
  EXPECT_NEAR(node->LocalPosition().x, 4, 0.01f);
  Step(30);
  EXPECT_EQ(Extension::GetCurStates(player), std::vector<std::string>{"cut"});
  EXPECT_FALSE(done);
  Step(20);
  EXPECT_TRUE(done);
  EXPECT_EQ(node->LocalPosition().x, 6);
}

TEST_F(Particles, EmitByRateAndBurstWithTheirChildren) {
  const auto outer = SceneNode::Create("Outer")->Add<ParticleView>();
  const auto inner = SceneNode::Create("Inner", outer->NodeRef())->Add<ParticleView>();
  outer->Life = inner->Life = Vec2(100);
  outer->Delay = 0.5f;
  outer->Bursts = {{0, 5}, {0.5f, 2}};
  inner->Loop = true;
  inner->Rate = 10;
  inner->SimulationSpeed = 2;
  outer->Restart();
  Step(20);
  EXPECT_EQ(outer->Count(), 0);
  Step(101);
  // 121 steps are just past 2 seconds. The outer bursts fall at 0.5 and 1, as the delay shifts
  // both; the inner view at double speed emits 2 * 2 * 10 = 40.
  EXPECT_EQ(outer->Count(), 7);
  EXPECT_EQ(inner->Count(), 40);
  EXPECT_FALSE(outer->IsEmitting());

  inner->Life = Vec2(2);
  outer->Simulate(10);
  // Ten a second, each living 2 seconds, settle at 20. Stopping and waiting 61 steps at double
  // speed outlasts that life.
  EXPECT_NEAR(inner->Count(), 20, 1);
  outer->Stop();
  Step(61);
  EXPECT_EQ(inner->Count(), 0);
}

// Most of a fight's views are idle, and their hook reads only the first of their fields: one that has stopped emitting
// still moves and ends its particles, one played again emits, and an unscaled one runs through a pause.
TEST_F(Particles, AViewThatWentIdleWakesWhenPlayedAndStoppedOnesRunTheirParticlesOut) {
  const auto system = SceneNode::Create("Sparks")->Add<ParticleView>();
  system->Life = Vec2(0.5f);
  system->Duration = 0.25f;
  system->Bursts = {{0, 4}};
  system->Gravity = Vec2(0, -10);
  system->Drag = 1;
  system->Restart();
  Step(2);
  EXPECT_EQ(system->Count(), 4);
  // 22 steps in, the emission of 0.25 seconds is over but the life of 0.5 is not; 20 more end that
  // too.
  Step(20);
  EXPECT_FALSE(system->IsEmitting());
  EXPECT_EQ(system->Count(), 4);
  Step(20);
  EXPECT_EQ(system->Count(), 0);
  Step(30);
  system->Play();
  Step(2);
  EXPECT_EQ(system->Count(), 4);

  system->Clear();
  system->Stop();
  system->Unscaled = true;
  Clock::SetScale(0);
  system->Play();
  Step(2);
  EXPECT_EQ(system->Count(), 4);
  Step(40);
  EXPECT_EQ(system->Count(), 0);
  Clock::SetScale(1);
}

// A view that neither loops nor has a rate ends its emission with its last burst, not at the end of its duration, and
// still runs its particles out; one that loops or has a rate emits to the end of its duration, and one played again
// emits from the start.
TEST_F(Particles, AViewEndsItsEmissionWithItsLastBurstUnlessItLoopsOrHasARate) {
  struct Case {
    bool loop;
    float rate;
    bool emittingAfterLastBurst;
    int countAfterLastBurst, countAfterDuration;
  };
  // The last counts are taken at 35 and 75 steps, 0.48 and 1.15 seconds after the delay. The loop
  // repeats its first burst of 3 at 1 second, giving 8, and the rate of 2.5 has emitted 1 and then
  // 2, giving 6 and 7.
  for (const Case& c : {Case{false, 0, false, 5, 5}, Case{true, 0, true, 5, 8}, Case{false, 2.5f, true, 6, 7}}) {
    SCOPED_TRACE(testing::Message() << "loop " << c.loop << ", rate " << c.rate);
    const auto system = SceneNode::Create("Chips")->Add<ParticleView>();
    system->Life = Vec2(100);
    system->Duration = 1;
    system->Delay = 0.1f;
    system->Bursts = {{0, 3}, {0.3f, 2}};
    system->Loop = c.loop;
    system->Rate = c.rate;
    system->Restart();
    Step(3);
    // A view still waiting for its delay counts as emitting.
    EXPECT_TRUE(system->IsEmitting());
    EXPECT_EQ(system->Count(), 0);
    Step(12);
    EXPECT_TRUE(system->IsEmitting());
    EXPECT_EQ(system->Count(), 3);
    Step(20);
    EXPECT_EQ(system->IsEmitting(), c.emittingAfterLastBurst);
    EXPECT_EQ(system->Count(), c.countAfterLastBurst);
    Step(40);
    EXPECT_EQ(system->Count(), c.countAfterDuration);
    EXPECT_EQ(system->IsEmitting(), c.loop);
  }

  const auto system = SceneNode::Create("Dust")->Add<ParticleView>();
  system->Life = Vec2(0.1f);
  system->Bursts = {{0, 2}};
  system->Restart();
  Step(2);
  EXPECT_FALSE(system->IsEmitting());
  EXPECT_EQ(system->Count(), 2);
  Step(10);
  EXPECT_EQ(system->Count(), 0);
  system->Play();
  Step(1);
  EXPECT_EQ(system->Count(), 2);
}

// A view works its gravity out along its node's axes once, and again only after the node or one above it has turned:
// a particle that lives in its node's space still falls down the world once its holder has turned, and again after it
// has turned back.
TEST_F(Particles, FallDownTheWorldAfterTheirHolderTurns) {
  const auto holder = SceneNode::Create("Holder");
  const auto system = SceneNode::Create("Drop", holder)->Add<ParticleView>();
  system->Sprites = {"Samples/Crate"};
  system->Life = Vec2(100);
  system->Bursts = {{0, 1}};
  system->Gravity = Vec2(0, -10);
  system->Restart();
  Step(5);
  // The view draws one particle, so the mean of all corners is its middle.
  const auto where = [&] {
    DrawList list;
    list.Begin(Rect2{-100, -100, 200, 200}, 32);
    system->Draw(list);
    Vec2 sum{};
    for (const Vertex& corner : list.Vertices()) sum += corner.Position;
    return sum / static_cast<float>(list.Vertices().size());
  };
  for (const float angle : {90.0f, 0.0f, -135.0f}) {
    holder->SetLocalAngle(angle);
    Step(1);
    const Vec2 first = where();
    Step(1);
    const Vec2 second = where();
    Step(1);
    // The second difference of three places cancels steady motion and leaves the pull of one step,
    // about -10 / 3600 = -0.0028 along y.
    const Vec2 pull = where() - 2.0f * second + first;
    EXPECT_NEAR(pull.x, 0, 1e-5f) << angle;
    EXPECT_LT(pull.y, -1e-4f) << angle;
  }
}

TEST_F(Particles, UnderAWidgetAreDrawnWithTheWindow) {
  const auto canvas = SceneNode::Create("Canvas");
  canvas->Add<GuiCanvas>();
  const auto holder = SceneNode::Create("Sparkle", canvas);
  const auto system = holder->Add<ParticleView>();
  system->Sprites = {"Samples/Crate"};
  system->Bursts = {{0, 1}};
  const auto middle = [&] {
    const Bitmap screen = Screenshot();
    return screen.At(screen.Width / 2, screen.Height / 2 - 20);
  };
  const auto widget = holder->Add<GuiParticles>();
  // Taken before Play, to compare the same pixel once the particle is drawn.
  const Color32 empty = middle();
  widget->Play();
  Step(2);
  EXPECT_NE(middle(), empty);
}
