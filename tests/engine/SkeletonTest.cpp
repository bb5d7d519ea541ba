/*
 * Compiles small rigs from YAML text, plays clips on them in chosen time steps, and compares the
 * events, bone positions and sprites that come out with values worked out beforehand. In many
 * tests the fixture's Load builds one skeleton, Play puts a clip on a numbered track, Advance
 * moves time and takes the pose, and At or Shown reads the result. Tests of work that a pose may
 * put off run two figures in step, one of them read so often that it is the reference for the
 * other. The last two tests drive a Mannequin through whole frames instead.
 */
#include <gmock/gmock.h>

#include "engine/render/SpriteSheet.h"
#include "foundation/Extension.Skeleton.h"
#include "packer/Pack.h"
#include "packer/rigs/RigSource.h"
#include "support/EngineTest.h"
#include "support/Mannequin.h"

using namespace Extension;

namespace {

// One pixel is one unit.
const std::string Stick = R"(sprites: Humanoid
scale: 100
bones:
  root: {}
  a_l: {parent: root}
  a_r: {parent: root}
slots:
  hand: {bone: a_l, sprite: arm, attachments: {tool: item_wrench}}
)";

// Stands in for the asset lookups: every sprite exists but "missing", and no sound does, so a rig
// can be made to fail on either. The file name is the one that the errors for a malformed rig must
// quote.
Rig Compile(const std::string& yaml) {
  const auto hasSprite = [](const std::string&, const std::string& name) { return name != "missing"; };
  return CompileRig(ParseYaml(yaml, "stick.yaml"), {hasSprite, [](const std::string&) { return false; }});
}

// Holds the skeleton under test and the names of the events it has fired, joined in the order they
// came.
class Skeletons : public EngineTest {
 protected:
  // The text goes straight below a "clips:" line, so each clip must be indented by two spaces.
  // Every call makes a new node and points View at it; an earlier skeleton lives on, and a test
  // that needs both keeps its own Ref. Heard is not cleared.
  void Load(const std::string& clips) {
    View = SceneNode::Create("Stick")->Add<SkeletonView>();
    View->SetRig(MakeShared<Rig>(Compile(Stick + "clips:\n" + clips)));
    View->Event.Add({View, [this](Shared<TrackEntry>, const std::string& name) { Heard += name; }});
  }
  Vec2 At(const char* bone) const { return View->BonePosition(View->Data().FindBone(bone)); }
  // Slot 0 is the stick's only slot, the hand. A slot that shows nothing gives an empty string.
  std::string Shown() const { return View->ShownSprite(0) ? View->ShownSprite(0)->Name : ""; }

  Ref<SkeletonView> View;
  std::string Heard;
};

// An empty string means that the slot shows nothing, which differs from showing the sprite named
// "Empty".
std::string SpriteOn(const Mannequin& figure, const char* slot) {
  const auto sprite = figure.View->ShownSprite(GetSlotIndex(figure.View, slot));
  return sprite ? sprite->Name : "";
}

}  // namespace

// Each pair of step and count adds up to 2.25 seconds of a clip one second long. Looped, that is
// two whole passes and the start of a third, "abc", "abc", "a"; unlooped, it is one pass. The
// steps are exact in binary, so some land right on an event, where it must fire neither twice nor
// not at all, and the last one jumps over both ends at once.
TEST_F(Skeletons, EventsFireOnceAPassHoweverTimeIsCut) {
  Load("  beat: {events: {0: a, 0.5: b, 1: c}}");
  for (const auto& [step, steps] : {std::pair{0.25f, 9}, {0.75f, 3}, {2.25f, 1}}) {
    for (const bool loop : {true, false}) {
      Heard.clear();
      Play(View, "beat", 0, loop);
      for (int i = 0; i < steps; ++i) View->Advance(step);
      EXPECT_EQ(Heard, loop ? "abcabca" : "abc") << step;
    }
  }
  Heard.clear();
  // Two seconds cover the clip and the half second in which it fades out, during which no event
  // may fire again.
  PlayOnce(View, "beat", 1, 0.5f, 0);
  for (int i = 0; i < 8; ++i) View->Advance(0.25f);
  EXPECT_EQ(Heard, "abc");
}

// The first step covers both a and b, but a's listener starts the other clip, so b is never heard.
// The second step covers x and y, and x destroys the skeleton while its events are still being
// handed out, so y is not heard either. View is dead from then on and only Heard may be read.
TEST_F(Skeletons, AListenerMayReplaceTheClipOrDestroyTheSkeleton) {
  Load("  beat: {events: {0: a, 0.1: b}}\n  last: {events: {0: x, 0.1: y}}");
  View->Event.Add({View, [this](Shared<TrackEntry>, const std::string& name) {
                     if (name == "a") Play(View, "last", 0, false)->MixDuration = 1;
                     if (name == "x") View->GetNode().DestroyNow();
                   }});
  Play(View, "beat", 0, true);
  View->Advance(0.5f);
  View->Advance(0.5f);
  EXPECT_EQ(Heard, "ax");
}

TEST_F(Skeletons, AListenerMayDestroyTheSkeletonsThatTheFrameHasLookedAheadTo) {
  // The frame's walk reads the next few skeletons' tracks and followers before it reaches them.
  const auto rig = MakeShared<Rig>(Compile(Stick + "clips:\n  beat: {events: {0: a}}"));
  std::vector<Ref<SkeletonView>> views;
  for (int i = 0; i < 12; ++i) {
    const Ref<SkeletonView> view = views.emplace_back(SceneNode::Create("Stick")->Add<SkeletonView>());
    view->SetRig(rig);
    view->SpawnFollower("a_l", view->SpawnRoot(), FollowMode::Follow);
    Play(view, "beat", 0, true);
    view->Event.Add({view, [&, i](Shared<TrackEntry>, const std::string&) {
                       Heard += std::to_string(i) + " ";
                       // The condition on i lets the loop run for figure 5 alone. It destroys 6, 7
                       // and 8 in the middle of the frame, so their numbers are absent from the
                       // expected text while 9 to 11 still play.
                       for (int next = i + 1; i == 5 && next <= 8; ++next) views[next]->GetNode().DestroyNow();
                     }});
  }
  // A whole frame, not Advance on each figure, since it is the frame's own walk over the skeletons
  // that is tested.
  Step();
  EXPECT_EQ(Heard, "0 1 2 3 4 5 9 10 11 ");
}

// Track 3 keys only x, so y stays the 1 that track 0 gives it. In the cross-fade, x must go from
// 10 to 20 directly: halfway is 15, and any lower value would mean that the base's 1 had shown
// through.
TEST_F(Skeletons, TracksOverrideOnlyWhatTheyKeyAndCrossFadeWithoutADip) {
  Load("  base: {keys: {a_l.pos: [1, 1]}}\n  ten: {keys: {a_l.x: 10}}\n  twenty: {keys: {a_l.x: 20}}");
  Play(View, "base", 0, true);
  Play(View, "ten", 3, false);
  View->Advance(5);
  EXPECT_EQ(At("a_l"), Vec2(10, 1));
  Play(View, "twenty", 3, false)->MixDuration = 1;
  View->Advance(0.5f);
  EXPECT_EQ(At("a_l"), Vec2(15, 1));
  // Fades the track out to what lies below it. Half a second later "twenty" has finished its own
  // fade and stands at 20, and the empty entry is halfway in, so x is midway between 20 and 1,
  // which is 10.5. Once the fade is complete the track has no current entry.
  View->Tracks.SetEmpty(3, 1);
  View->Advance(0.5f);
  EXPECT_EQ(At("a_l"), Vec2(10.5f, 1));
  View->Advance(0.5f);
  EXPECT_EQ(At("a_l"), Vec2(1, 1));
  EXPECT_FALSE(View->Tracks.Current(3));
}

// A track holds its usual one or two entries itself and more elsewhere; a clip started every quarter of a second while
// the ones before still fade in piles four up, which must blend in order and drop back one by one.
TEST_F(Skeletons, ClipsStartedFasterThanTheyFadeBlendInOrderAndDropOut) {
  Load(
      "  base: {keys: {a_l.pos: [1, 1]}}\n  ten: {keys: {a_l.x: 10}}\n  twenty: {keys: {a_l.x: 20}}\n"
      "  thirty: {keys: {a_l.x: 30}}\n  forty: {keys: {a_l.x: 40}}");
  Play(View, "base", 0, true);
  Play(View, "ten", 3, false);
  View->Advance(1);
  // x after each quarter, with the clip started before it, if any.
  const std::vector<std::pair<const char*, float>> steps = {{"twenty", 12.5f}, {"thirty", 18.75f}, {"forty", 27.8125f},
                                                            {nullptr, 33.75f}, {nullptr, 37.5f},   {nullptr, 40}};
  // Each clip blends over the result of those before it, by the quarters it has been playing.
  // After "forty" starts, "twenty" is at 0.75 and gives 17.5, "thirty" at 0.5 gives 23.75, and
  // "forty" at 0.25 gives 27.8125. A wrong order, or an entry dropped before the one above it has
  // fully faded in, would change these numbers.
  for (const auto& [clip, x] : steps) {
    if (clip) Play(View, clip, 3, false)->MixDuration = 1;
    View->Advance(0.25f);
    EXPECT_EQ(At("a_l").x, x) << (clip ? clip : "");
  }
  // The emptied track must fall back to the base even after the pile of entries has come and gone.
  View->Tracks.SetEmpty(3, 1);
  View->Advance(1);
  EXPECT_EQ(At("a_l").x, 1);
  EXPECT_FALSE(View->Tracks.Current(3));
}

TEST_F(Skeletons, ALoopedClipStartsOverAtEveryPassAndAnUnloopedOneHoldsItsEnd) {
  // Two seconds from 0 to 10; a pose is taken every quarter of a second, eight a pass.
  Load("  slide: {length: 2, keys: {a_l.x: [0, 10]}}");
  std::array<float, 9> pass{};  // the bone in the first pass, by quarter
  Play(View, "slide", 0, false);
  for (int quarter = 1; quarter <= 26; ++quarter) {
    View->Advance(0.25f);
    // The first pass is recorded rather than computed, so the test does not depend on how the clip
    // eases between its two keys. Beyond quarter 8 the pose is compared with the recorded end.
    if (quarter <= 8) pass[quarter] = At("a_l").x;
    EXPECT_EQ(At("a_l").x, pass[std::min(quarter, 8)]) << "held, " << quarter;
  }
  EXPECT_EQ(pass[8], 10);
  // Entry 0 is never written and stays 0, the clip's start, which the looped half below relies on.
  EXPECT_TRUE(std::ranges::is_sorted(pass));
  Play(View, "slide", 0, true);
  // At quarter 8 the remainder is 0, so a looped clip that has just reached its end must already
  // show its start, 0 and not 10. The 26 quarters make three passes and two quarters more.
  for (int quarter = 1; quarter <= 26; ++quarter) {
    View->Advance(0.25f);
    EXPECT_EQ(At("a_l").x, pass[quarter % 8]) << "looped, " << quarter;
  }
}

// A slot's alpha is the only number of a pose that drawing reads, so the pose keeps it for every later frame, and a
// copy, which plays nothing, keeps the one it was copied with.
TEST_F(Skeletons, AClipsSlotAlphaIsDrawnUntilTheNextPoseAndCopiesKeepIt) {
  Load("  quarter: {keys: {hand.alpha: 0.25}}\n  gone: {keys: {hand.alpha: 0}}");
  // Draws into a fresh list, so the first vertex can only be this skeleton's, and gives -1 when
  // nothing was drawn.
  const auto drawnAlpha = [](SkeletonView& view) {
    DrawList list;
    view.Draw(list);
    return list.Vertices().empty() ? -1 : list.Vertices()[0].Color.a;
  };
  EXPECT_EQ(drawnAlpha(*View), 255);
  Play(View, "quarter", 0, true);
  View->Advance(0.5f);
  // 0.25 of 255 is 63.75, which rounds to 64.
  EXPECT_EQ(drawnAlpha(*View), 64);
  // Copied while the alpha is 64 and never advanced, so the later clip on the original must not
  // reach it.
  const Ref<SkeletonView> copy = Instantiate(View);
  Play(View, "gone", 0, true);
  View->Advance(0.5f);
  EXPECT_EQ(drawnAlpha(*View), -1) << "an alpha of 0 draws nothing";
  EXPECT_EQ(drawnAlpha(*copy), 64);
  View->Tracks.ClearAll();
  // Takes a pose without moving time. With no track left the slot goes back to its setup alpha.
  View->ApplyPose();
  EXPECT_EQ(drawnAlpha(*View), 255);
}

// At four times the speed the one-second clip ends after 0.25 seconds, so the step of 0.26 just
// passes its end, and the fade of one second runs from there. Half a second later x is half of 8.
// The attachment does not blend: it stays until the fade is over and then gives way to the setup
// sprite.
TEST_F(Skeletons, PlayOnceFadesFromItsScaledEndAndHoldsItsAttachments) {
  Load("  work: {keys: {a_l.x: 8, a_l.turn: [0, 360], hand.show: tool}}");
  const auto follower = SpawnBone(View, "a_l", SpawnRoot(View), FollowMode::Follow);
  PlayOnce(View, "work", 2, 1, 0);
  View->Tracks.Current(2)->TimeScale = 4;
  View->Advance(0.26f);
  EXPECT_EQ(At("a_l").x, 8);
  View->Advance(0.5f);
  EXPECT_EQ(At("a_l").x, 4);
  // The clip ends on 360 degrees, the same direction as 0. Blending the raw numbers would pass
  // through 180 at this point.
  EXPECT_NEAR(Math::AngleDelta(0, follower->LocalAngle()), 0, 0.1f) << "a full turn must not unwind";
  EXPECT_EQ(Shown(), "item_wrench");
  View->Advance(0.5f);
  EXPECT_EQ(Shown(), "arm");

  // The key on x is constant, so any time within the clip gives 8, while a NaN that got into the
  // pose would fail the comparison.
  for (const float speed : {Math::Infinity, std::nanf("")}) {
    Play(View, "work", 0, true)->TimeScale = speed;
    View->Advance(0.1f);
    EXPECT_EQ(At("a_l").x, 8);
  }
}

// The attachments that a clip keys are gathered afresh for each pose, in one list that every skeleton shares.
TEST_F(Skeletons, AttachmentsThatOneFigureKeysShowOnItAlone) {
  Load("  work: {keys: {hand.show: tool}}\n  rest: {keys: {a_l.x: 1}}");
  // The next Load points View at a new skeleton, so the first has to be held here.
  const Ref<SkeletonView> keyed = View;
  Load("  rest: {keys: {a_l.x: 1}}");
  const Ref<SkeletonView> plain = View;
  Play(keyed, "work", 0, true);
  Play(plain, "rest", 0, true);
  // The two take turns, so each pose directly follows one of the other figure; an attachment left
  // over in the shared list would show on the wrong one.
  for (int frame = 0; frame < 3; ++frame) {
    keyed->Advance(0.1f);
    plain->Advance(0.1f);
    EXPECT_EQ(keyed->ShownSprite(0)->Name, "item_wrench");
    EXPECT_EQ(plain->ShownSprite(0)->Name, "arm");
  }
  keyed->Tracks.ClearAll();
  keyed->Advance(0.1f);
  EXPECT_EQ(keyed->ShownSprite(0)->Name, "arm");
}

// An arm whose tip a node overrides and only a hidden slot shows, so that the tip's bone waits while the slot is
// hidden.
const std::string Reach = R"(sprites: Humanoid
scale: 100
bones:
  root: {}
  arm: {parent: root, at: [10, 0]}
  tip: {parent: arm, at: [5, 0]}
slots:
  tool: {bone: tip, hidden: true, attachments: {wrench: item_wrench}}
clips:
  swing: {keys: {arm.turn: [0, 90], arm.x: [10, 14]}}
)";

// Two figures play the same clip with the same nodes moved alike, and differ only in whether the
// slot on the tip is shown. Each check reads the waiting figure in another way, as a slot shown, a
// position asked for, a copy or a follower, and expects exactly what the figure that never waits
// has.
TEST_F(Skeletons, ABoneThatWaitsIsWhereThePosesPutItOnceShownFollowedOrCopied) {
  const auto rig = MakeShared<Rig>(Compile(Reach));
  const int tip = rig->FindBone("tip");
  struct Figure {
    Ref<SkeletonView> View;
    Ref<SceneNode> Arm, Tip;
  };
  // The second shows its tip throughout, so that its tip never waits and is solved by every pose.
  std::array<Figure, 2> figures;
  for (Figure& figure : figures) {
    figure.View = SceneNode::Create("figure")->Add<SkeletonView>();
    figure.View->SetRig(rig);
    Play(figure.View, "swing", 0, true);
    figure.Arm = SpawnBone(figure.View, "arm", SpawnRoot(figure.View), FollowMode::Follow);
    figure.Tip = figure.View->SpawnFollower("tip", figure.Arm, FollowMode::Override);
  }
  auto& [waits, shows] = figures;
  shows.View->SetAttachment(0, "wrench");
  int moves = 0;
  // Both figures get the same tip position, and it changes with every pose: the remainders by 3
  // and 5 repeat together only after 15 moves. A tip left over from an earlier pose is therefore
  // visible as a difference.
  const auto advance = [&] {
    for (Figure& figure : figures) {
      figure.Tip->SetLocalPosition({static_cast<float>(moves % 3), static_cast<float>(moves % 5), 0});
      figure.View->Advance(0.1f);
    }
    ++moves;
  };
  // Hiding the slot lets the tip wait from the next pose, once nothing else reads it.
  const auto wait = [&] {
    // Showing the slot for one pose first gives each wait the same start, a tip that has just been
    // solved; the three poses after hiding then leave it out of date.
    waits.View->SetAttachment(0, "wrench");
    advance();
    waits.View->SetAttachment(0, "");
    for (int i = 0; i < 3; ++i) advance();
  };
  // The tool is the rig's only slot, so the bounds come from the tip alone and exist only while
  // the slot is shown. The ASSERT leaves this lambda, not the test.
  const auto expectAlike = [&](const SkeletonView& view, const char* when) {
    const auto bounds = view.LocalBounds(), solved = shows.View->LocalBounds();
    ASSERT_TRUE(bounds && solved) << when;
    EXPECT_EQ(bounds->Min(), solved->Min()) << when;
    EXPECT_EQ(bounds->Max(), solved->Max()) << when;
  };

  wait();
  // No pose is taken between showing the slot and reading the bounds, so the read itself has to
  // bring the tip up to date.
  waits.View->SetAttachment(0, "wrench");
  expectAlike(*waits.View, "shown after poses that nothing read");
  wait();
  EXPECT_EQ(waits.View->BonePosition(tip), shows.View->BonePosition(tip)) << "asked for while it waits";
  // The copy is taken while the tip is still owed, so it must be able to work out the tip from
  // what it copied.
  const Ref<SkeletonView> copy = Instantiate(waits.View);
  copy->SetAttachment(0, "wrench");
  expectAlike(*copy, "shown on a copy made while it waited");
  waits.View->SetAttachment(0, "wrench");
  expectAlike(*waits.View, "shown between poses");
  advance();
  expectAlike(*waits.View, "solved once shown");

  wait();
  std::array<Ref<SceneNode>, 2> riders;
  // Spawned while the tip waits. Round 0 checks where the new nodes were put, before any pose, and
  // round 1 that the next pose moves them on.
  for (int i = 0; i < 2; ++i) riders[i] = figures[i].View->SpawnFollower("tip", figures[i].Arm, FollowMode::Follow);
  for (int round = 0; round < 2; ++round) {
    EXPECT_EQ(riders[0]->LocalPosition(), riders[1]->LocalPosition()) << round;
    EXPECT_EQ(riders[0]->LocalRotation(), riders[1]->LocalRotation()) << round;
    EXPECT_EQ(riders[0]->LocalScale(), riders[1]->LocalScale()) << round;
    advance();
  }

  // A follower reads the tip at every pose, so it has to go before the tip can wait again.
  riders[0]->DestroyNow();
  wait();
  // This also drops the overriding node that places the tip. The twin still has its own, so the
  // two agree only if the tip ends up where the last pose, with the override in force, would have
  // put it.
  waits.View->RemoveFollowers();
  waits.View->SetAttachment(0, "wrench");
  expectAlike(*waits.View, "shown after its followers went");
}

// A figure whose body a node follows; its arm, a limb, and its leg, which aims, only drawing reads.
const std::string Walker = R"(sprites: Humanoid
scale: 100
bones:
  root: {}
  mark: {parent: root, at: [8, 8]}
  body: {parent: root, at: [0, 10]}
  shoulder: {parent: body, at: [2, 0]}
  arm: {parent: shoulder, at: [6, 0]}
  hand: {parent: arm, at: [5, 0]}
  leg: {parent: root, at: [0, -5]}
  foot: {parent: leg, at: [0, -5]}
constraints:
  grip: {reach: hand, to: mark, bend: 1}
  kick: {aim: foot, at: mark, from: root, mix: 0.5}
slots:
  body: {bone: body, sprite: arm}
  hand: {bone: hand, sprite: arm}
  foot: {bone: foot, sprite: arm}
clips:
  walk: {keys: {leg.turn: [0, 40], shoulder.turn: [0, 30], body.x: [0, 3], mark.y: [8, 2]}, events: {0.3: stomp}}
  jump: {keys: {leg.turn: [90, 0], foot.scale_y: [1, 2], shoulder.x: 4}}
)";

// The postponed work has to be done with the tracks as they were when the pose was taken. So the
// test changes the tracks, by an event, a new clip or a cleared track, after the last pose and
// before the first read, and expects the figure that was read at once and the one read late to
// agree exactly.
TEST_F(Skeletons, BonesThatOnlyDrawingReadsAreWhereEveryPoseWouldHavePutThem) {
  const auto rig = MakeShared<Rig>(Compile(Walker));
  // The first is read after every pose, so that each pose is solved whole; the second only where the checks read it.
  std::array<Ref<SkeletonView>, 2> figures;
  for (Ref<SkeletonView>& figure : figures) {
    figure = SceneNode::Create("walker")->Add<SkeletonView>();
    figure->SetRig(rig);
    // Makes the pose itself need the body, while the limb and the aiming leg are left for drawing.
    SpawnBone(figure, "body", SpawnRoot(figure), FollowMode::Follow);
    Play(figure, "walk", 0, true);
    // Starts another clip from the pose's own events, after the pose and before anything reads it.
    figure->Event.Add(
        {figure, [view = figure](Shared<TrackEntry>, const std::string&) { Play(view, "jump", 1, false); }});
  }
  const auto& [every, read] = figures;
  // Followers that only the checks read, each with a node below it; the first figure's are read after every pose.
  std::array<Ref<SceneNode>, 2> feet, toes;
  const auto step = [&](int steps = 1) {
    for (int i = 0; i < steps; ++i) {
      for (const Ref<SkeletonView>& figure : figures) figure->Advance(0.13f);
      // The result is dropped; the call is there to have the pose solved before the next one. The
      // toe is read for the same reason once it exists.
      every->LocalBounds();
      if (toes[0]) toes[0]->Position();
    }
  };
  // Bounds cover the drawn slots, and the loop then covers every bone, including those without a
  // slot.
  const auto expectAlike = [&](const SkeletonView& view, const char* when) {
    const auto bounds = view.LocalBounds(), whole = every->LocalBounds();
    ASSERT_TRUE(bounds && whole) << when;
    EXPECT_EQ(bounds->Min(), whole->Min()) << when;
    EXPECT_EQ(bounds->Max(), whole->Max()) << when;
    for (int bone = 0; bone < rig->BoneCount(); ++bone) {
      EXPECT_EQ(view.BonePosition(bone), every->BonePosition(bone)) << when << ", " << rig->Bones[bone].Name;
    }
  };

  // Three steps of 0.13 make 0.39 seconds, so the event at 0.3 fires in the last of them and
  // starts "jump" after that pose was taken. The read must not show it yet.
  step(3);
  expectAlike(*read, "read after poses that nothing read, with an event's clip started after the last");
  step();
  // With no fade the new clip replaces the old at once, but only from the next pose on.
  for (const Ref<SkeletonView>& figure : figures) Play(figure, "jump", 2, false);
  expectAlike(*read, "read after a clip started with no fade");
  step(2);
  for (const Ref<SkeletonView>& figure : figures) figure->Tracks.Clear(0);
  expectAlike(*read, "read after a track was cleared");
  step(2);
  // Made from a figure whose last pose is still unread, so the copy has to carry what solving that
  // pose needs.
  const Ref<SkeletonView> copy = Instantiate(read);
  expectAlike(*copy, "a copy made before it was read");
  step(2);
  for (int i = 0; i < 2; ++i) {
    feet[i] = SpawnBone(figures[i], "foot", SpawnRoot(figures[i]), FollowMode::Follow);
    toes[i] = SceneNode::Create("toe", feet[i]);
    toes[i]->SetLocalPosition({1, 0, 0});
  }
  for (int round = 0; round < 4; ++round) {
    // Read first through the node below it, then after a clip that starts once the pose has left it.
    EXPECT_EQ(toes[1]->Position(), toes[0]->Position()) << round;
    EXPECT_EQ(feet[1]->LocalRotation(), feet[0]->LocalRotation()) << round;
    EXPECT_EQ(feet[1]->LocalScale(), feet[0]->LocalScale()) << round;
    // One to four poses pass unread, a different number each round, before the follower is asked
    // for.
    step(round + 1);
    for (const Ref<SkeletonView>& figure : figures) Play(figure, "jump", 3, false);
    EXPECT_EQ(feet[1]->LocalPosition(), feet[0]->LocalPosition()) << round;
  }
  // Compares the drawn vertices themselves, since equal bounds could hide a difference inside
  // them.
  DrawList drawn, drawnWhole;
  read->Draw(drawn);
  every->Draw(drawnWhole);
  ASSERT_EQ(drawn.Vertices().size(), drawnWhole.Vertices().size());
  for (size_t i = 0; i < drawn.Vertices().size(); ++i) {
    EXPECT_EQ(drawn.Vertices()[i].Position, drawnWhole.Vertices()[i].Position) << i;
  }
}

// An override turns the usual direction round: the node places the bone, and the clip's keys for
// that bone are ignored until the node is destroyed. The clip puts a_l at (3, 4), so that value
// shows whenever the override is not in force.
TEST_F(Skeletons, AnOverridingFollowerPlacesItsBoneAfterEveryMoveUntilItGoes) {
  Load("  wave: {keys: {a_l.pos: [3, 4], a_r.x: 2}}");
  Play(View, "wave", 0, true);
  const auto hand = SpawnBone(View, "a_l", SpawnRoot(View), FollowMode::Override);
  const auto other = SpawnBone(View, "a_r", SpawnRoot(View), FollowMode::Override);
  const auto rider = SceneNode::Create("rider", other);
  View->Advance(0.1f);
  EXPECT_EQ(At("a_l"), Vec2(0, 0)) << "placed where the follower was spawned, in the setup pose";
  // The last position repeats the one before, since a node that has not moved must still hold its
  // bone against the clip.
  for (const Vec3& at : {Vec3(2, 1, 0), Vec3(-3, 0.5f, 0), Vec3(-3, 0.5f, 0)}) {
    hand->SetLocalPosition(at);
    View->Advance(0.1f);
    EXPECT_EQ(At("a_l"), Vec2(at));
    EXPECT_EQ(At("a_r"), Vec2(0, 0));
  }
  // The mirrored root turns the hand's local (-3, 0.5) into (3, 0.5). The other node is placed in
  // the world, so its local x becomes -1, which shows once the mirroring is undone below. Moving
  // the rider, a mere child of that node, must not affect the bone.
  View->SetScaleX(-1);
  other->SetPosition({1, 1, 0});
  rider->SetLocalPosition({5, 5, 0});
  View->Advance(0.1f);
  EXPECT_NEAR(Math::Distance(At("a_l"), Vec2(3, 0.5f)), 0, 1e-5f) << "mirrored with the root";
  EXPECT_NEAR(Math::Distance(At("a_r"), Vec2(1, 1)), 0, 1e-5f);

  const auto follower = View->SpawnFollower("root", SpawnRoot(View), FollowMode::Follow);
  View->Advance(0.1f);
  follower->DestroyNow();
  Step();
  // Likely to take the memory that the follower had: the pose must not place it.
  const auto newcomer = SceneNode::Create("newcomer");
  newcomer->SetLocalPosition({9, 9, 9});
  View->Advance(0.1f);
  EXPECT_EQ(newcomer->LocalPosition(), Vec3(9, 9, 9));

  hand->DestroyNow();
  View->SetScaleX(1);
  View->Advance(0.1f);
  EXPECT_EQ(At("a_l"), Vec2(3, 4)) << "its clip has the bone again";
  EXPECT_NEAR(Math::Distance(At("a_r"), Vec2(-1, 1)), 0, 1e-5f);

  // A new rig drops the followers; the old nodes go with the root, and new ones work as the first did.
  View->SetRig(MakeShared<Rig>(View->Data()));
  // The Ref turns false because the node was destroyed along with the old root.
  EXPECT_FALSE(other);
  const auto again = SpawnBone(View, "a_r", SpawnRoot(View), FollowMode::Override);
  again->SetLocalPosition({0, 7, 0});
  View->Advance(0.1f);
  EXPECT_EQ(At("a_r"), Vec2(0, 7));

  // A follower kept after its skeleton is gone is a node like any other.
  again->SetParent(nullptr);
  // The follower was moved out of the skeleton's nodes first, or it would be destroyed with them.
  // Moving and destroying it afterwards must not reach for the skeleton that is gone.
  View->GetNode().DestroyNow();
  Step();
  again->SetLocalPosition({1, 2, 3});
  again->DestroyNow();
}

TEST_F(Skeletons, EachOfManyOverridingFollowersPlacesItsBoneWhenItAloneMoves) {
  // More overrides than the skeleton keeps a flag each for: the last flag serves all the rest.
  std::string rig = "sprites: Humanoid\nscale: 100\nbones:\n  root: {}\n";
  for (int bone = 0; bone < 20; ++bone) rig += "  b" + std::to_string(bone) + ": {parent: root}\n";
  View = SceneNode::Create("Many")->Add<SkeletonView>();
  View->SetRig(MakeShared<Rig>(Compile(rig + "slots: {}\n")));
  std::vector<Ref<SceneNode>> nodes;
  for (int bone = 0; bone < 20; ++bone) {
    nodes.push_back(SpawnBone(View, "b" + std::to_string(bone), SpawnRoot(View), FollowMode::Override));
  }
  View->Advance(0.1f);
  const auto at = [&](int bone) { return At(("b" + std::to_string(bone)).c_str()); };
  // Moves one node per pose, from the low, middle and high end of the list. The second 19 sets the
  // same place again, which must leave the bone there.
  for (const int moved : {0, 7, 15, 16, 19, 19}) {
    const Vec2 to(static_cast<float>(moved), 1);
    nodes[moved]->SetLocalPosition(ToVec3(to));
    View->Advance(0.1f);
    EXPECT_EQ(at(moved), to) << moved;
  }
  // Nodes that never moved keep their bones at the origin, even next to ones that did.
  for (const int bone : {1, 14, 17, 18}) EXPECT_EQ(at(bone), Vec2()) << bone;

  // One node moves in the same frame in which its neighbour goes, so the move must survive the
  // flags being handed out again.
  nodes[17]->SetLocalPosition({3, 3, 0});
  nodes[18]->DestroyNow();
  View->Advance(0.1f);
  EXPECT_EQ(at(17), Vec2(3, 3));
  nodes[16]->SetLocalPosition({4, 4, 0});
  View->Advance(0.1f);
  EXPECT_EQ(at(16), Vec2(4, 4)) << "the flags are handed out again after one goes";
  EXPECT_EQ(at(19), Vec2(19, 1));
}

TEST_F(Skeletons, ClipsLayerMirrorAndRetimeOneAnother) {
  Load(R"(
  _step: {keys: {a_l.x: [0, 4], a_l.y: 1}, events: {0: s}}
  both:
    length: 2
    use: [_step, {clip: _step, mirror: true, reverse: true, gain: 2, without: "*.y events"}]
    keys: {a_l.y: 2}
  twice: {use: {clip: _step, repeat: 2, shift: 0.5}})");
  // A clip whose name starts with an underscore can be used by other clips but does not count as
  // one to play.
  EXPECT_FALSE(IsValidClip(View, "_step"));
  Play(View, "both", 0, false);
  // A step of zero takes the pose at the clip's start. The mirrored layer moves a_r instead of
  // a_l, reversal makes it begin at 4, and the gain doubles that to 8; its y was left out and
  // stays 0.
  View->Advance(0);
  EXPECT_EQ(At("a_r"), Vec2(8, 0));
  // At the end a_l.x is the plain layer's 4, and y is the sum of that layer's 1 and the clip's own
  // 2.
  View->Advance(2);
  EXPECT_EQ(At("a_l"), Vec2(4, 3));
  // The second layer leaves its events out, so only the first layer's remains.
  EXPECT_EQ(GetAnim(View, "both")->Events.size(), 1u);
  EXPECT_EQ(GetAnim(View, "twice")->Events.size(), 2u);
  // Two passes in one second last half a second each, and the shift of half a pass moves the event
  // from 0 to 0.25.
  EXPECT_EQ(GetEventTime(View, "twice", "s"), 0.25f);
}

TEST_F(Skeletons, AMalformedRigIsRejectedWithFileAndLine) {
  const std::pair<const char*, const char*> faults[] = {
      {"  more: {bone: leg}", "unknown bone"},
      {"  more: {bone: root, sprite: missing}", "unknown sprite"},
      {"  more: {bone: root, colour: red}", "colour"},
      {"skins: {a: {dyes: {fur: red}}}", "unknown dye"},
      {"constraints: {c: {pin: a_l, to: a_r}}", "listed before"},
      {"constraints: {c: {reach: a_r, to: root}}", "three bones"},
      {"clips: {c: {keys: {leg.x: 1}}}", "unknown bone"},
      {"clips: {c: {keys: {a_l.spin: 1}}}", "unknown property"},
      {"clips: {c: {keys: {a_l.x: {2: 1}}}}", "0 to 1"},
      {"clips: {c: {keys: {hand.show: hat}}}", "unknown attachment"},
      {"clips: {c: {events: {0: 'snd:S_None'}}}", "unknown sound"},
      {"clips: {c: {use: d}, d: {use: c}}", "uses itself"},
      {"clips: {c: {length: 0}}", "above 0"},
  };
  for (const auto& [line, message] : faults) {
    EXPECT_THAT([&] { Compile(Stick + line); }, testing::ThrowsMessage<JsonError>(testing::AllOf(
                                                    testing::HasSubstr("stick.yaml:9"), testing::HasSubstr(message))));
  }
}

// The angles lie on both sides of straight up and straight down, so the figure has to turn round
// between some of them. The frames after each change let the pose follow the aim while the run
// goes on.
TEST_F(Skeletons, TheMuzzlePointsAtTheAimFacingEitherWayWhileRunning) {
  Mannequin figure({3, 2});
  figure.Arm("AR");
  Play(figure.View, "common/Run", 0, true);
  const auto muzzle = figure.View->SpawnRoot()->FindChild("2H/2H_silencer");
  for (const float degrees : {180.0f, 120.0f, 88.0f, 10.0f, -60.0f, -100.0f}) {
    figure.AimAt(degrees);
    Step(7);
    // The barrel points along the muzzle's negative x axis.
    const Vec2 barrel = muzzle->PointToWorld({-1, 0, 0}) - muzzle->Position();
    EXPECT_NEAR(Math::AngleDelta(degrees, Math::AngleOf(barrel)), 0, 0.5f);
    // The muzzle should lie 0.615 from a point 0.65 above the figure's place, along the aim: at
    // 180 degrees that is (2.385, 2.65). The wide tolerance leaves room for the sway of the run.
    const Vec2 expected = Vec2(3, 2.65f) + Math::DirectionAt(degrees) * 0.615f;
    EXPECT_LT(Math::Distance(Vec2(muzzle->Position()), expected), 0.18f) << degrees;
    const auto at = [&](const char* bone) { return figure.View->BonePosition(figure.View->Data().FindBone(bone)); };
    // The node that follows the bone and the bone itself must agree.
    EXPECT_LT(Math::Distance(at("2H_silencer"), Vec2(muzzle->Position())), 1e-4f);
    EXPECT_NEAR(Math::Distance(at("forearm_r"), at("target3")), 0.16f, 0.03f);
  }
  // A bone may be named by its whole path; a path that leads to no bone gives no node.
  EXPECT_TRUE(SpawnBone(figure.View, "body/body2/body3/body4/target3/rod01/rod02/rod03/rod04h/target7",
                        SpawnRoot(figure.View), FollowMode::Follow));
  EXPECT_FALSE(SpawnBone(figure.View, "body/wing", SpawnRoot(figure.View), FollowMode::Follow));
}

TEST_F(Skeletons, LooksBelongToOneFigureAndSurviveClipsAndCopies) {
  Mannequin armed({}, "Bandit_F", "Head_Bandit"), other;
  armed.Arm("AR");
  EXPECT_EQ(SpriteOn(armed, "torso"), "waistcoat_f");
  EXPECT_TRUE(SetSlot(other.View, "arms_2h", "arms_2h"));
  EXPECT_EQ(SpriteOn(other, "arms_2h"), "Empty");
  // A failed change leaves the slot as it was, showing nothing.
  EXPECT_FALSE(SetSlot(other.View, "hair", "wig"));
  EXPECT_EQ(SpriteOn(other, "hair"), "");

  // The clip hides the magazine partway through, and the looks set before must come back once it
  // has ended and faded.
  PlayOnce(armed.View, "common/Reload", 2, 0.2f, 0);
  Wait(0.6);
  EXPECT_EQ(SpriteOn(armed, "arms_2h_mag"), "");
  Wait(1.5);
  EXPECT_EQ(SpriteOn(armed, "arms_2h_mag"), "Mag_Curved");

  // The second argument is the source: the unarmed figure takes on the bandit's looks.
  Copy(other.View, armed.View);
  EXPECT_EQ(SpriteOn(other, "hair"), "mohawk");
  EXPECT_EQ(SpriteOn(other, "torso"), "waistcoat_f");
  other.View = Instantiate(armed.View);
  // Removes the copy's nodes. Its looks must not depend on them, and the original figure's aim
  // node must remain.
  RemoveUtilityBone(other.View);
  EXPECT_EQ(other.View->GetNode().ChildCount(), 0);
  EXPECT_EQ(SpriteOn(other, "arms_2h"), "AR");
  EXPECT_TRUE(armed.Aim);

  // A name that the sheet does not hold makes the slot show "Empty" rather than keep the gun.
  ChangeAttachmentUV(armed.View, "arms_2h", SpriteSheet::Load("Weapons"), "NoSuchGun");
  EXPECT_EQ(SpriteOn(armed, "arms_2h"), "Empty");
}
