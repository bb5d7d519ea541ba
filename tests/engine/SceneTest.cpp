#include <gtest/gtest.h>
#include <sys/mman.h>
#include <unistd.h>

#include <array>
#include <cstring>
#include <memory>
#include <utility>

#include "engine/Core.h"
#include "engine/core/ClassTest.h"
#include "packer/Pack.h"
#include "packer/TemplateSources.h"

namespace {

std::string story;

// Tells the story of its hooks, and lets a test do mischief inside them.
class Probe : public Component {
 public:
  static void Describe(Schema<Probe>& schema) {
    FIELDS(Number, Other, Others, Poked);
    OPERATIONS(Poke);
  }
  void Poke(int by) { Number += by; }

  void WhenCreated() override { Tell("created"); }
  void WhenEnabled() override { Tell("enabled"); }
  void WhenStarted() override { Tell("started"); }
  void EachFrame() override { Tell("frame"); }
  void WhenDisabled() override { Tell("disabled"); }
  void WhenDestroyed() override { Tell("destroyed"); }

  Routine Count(int times, std::function<void()> each = {}) {
    const std::string local = "on the frame";  // Freed too early, ASan would see it.
    for (int i = 0; i < times; ++i) {
      if (each) each();
      Number += local.starts_with("on");
      co_await NextFrame{};
    }
  }
  Routine Mark(float seconds) {
    co_await Seconds{seconds};
    Number = 100;
  }
  // Counts up in each walk of its own, and changes walks as it goes when `walks` names more than one.
  Routine Every(std::vector<int> walks, int times) {
    for (int i = 0; i < times; ++i) {
      const int walk = walks[static_cast<size_t>(i) % walks.size()];
      if (walk == 0) co_await PhysicsStep{};
      if (walk == 1) co_await NextFrame{};
      if (walk == 2) co_await EndOfFrame{};
      Number += walk == 0 ? 1 : walk == 1 ? 10 : 100;
    }
  }
  Routine Await(Routine inner) {
    co_await std::move(inner);
    Number = 100;
  }
  Routine Nest() {
    co_await Count(2);
    co_await Seconds{0.1f};
    co_await Until{[this] { return Number >= 10; }};
    Number = 100;
  }

  int Number = 0;
  Ref<Probe> Other;
  std::vector<Ref<SceneNode>> Others;
  Signal<int> Poked;
  std::map<std::string, std::function<void()>> Mischief;

 private:
  void Tell(const std::string& hook) {
    story += GetNode().Name + ":" + hook + " ";
    if (Mischief.contains(hook)) Mischief[hook]();
  }
};
REGISTER_COMPONENT(Probe);

// Counts the moves that its node reports.
class MoveCounter : public Component {
 public:
  void WhenMoved() override { ++Moves; }
  int Moves = 0;
};

// Tells of its frames, and says that it has nothing to do while it naps, until it is woken.
class Napper : public Component {
 public:
  void EachFrame() override {
    story += GetNode().Name + " ";
    SetHooksIdle(Napping);
  }
  void Wake() {
    Napping = false;
    SetHooksIdle(false);
  }
  bool Napping = false;
};
REGISTER_COMPONENT(Napper);

class SceneRules : public testing::Test {
 protected:
  void SetUp() override { Clock::Reset(0); }
  void TearDown() override {
    Scene::Clear();
    EXPECT_EQ(Scene::NodeCount(), 0);
    EXPECT_EQ(Log::TakeErrors(), std::vector<std::string>());
    story.clear();
  }

  static void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i) {
      Clock::BeginFrame(1.0 / 60);
      Scene::RunFrameHooks();
      Routines::AfterEachFrame();
      Routines::AtEndOfFrame();
      Scene::FinishFrame();
    }
  }
  static Ref<Probe> Make(std::string name, Ref<SceneNode> parent = {}) {
    return SceneNode::Create(std::move(name), parent)->Add<Probe>();
  }
  static std::string Told() { return std::exchange(story, {}); }
  static Ref<SceneNode> Build(const std::string& yaml) {
    TemplateSources sources;
    sources.AddFile("file", ParseYaml(yaml, "test.yaml"));
    return Templates::Build(sources.Flatten("T"), "T");
  }
};

TEST_F(SceneRules, HooksRunInOrderAndOnlyOnRealChanges) {
  const auto source = Build("templates: {T: {active: false, Probe: , children: {c: {Probe: }}}}");
  const Ref<SceneNode> node = source->Instantiate();
  Step();
  EXPECT_EQ(Told(), "");
  node->SetActive(true);
  node->SetActive(true);
  EXPECT_EQ(Told(), "T:created c:created T:enabled c:enabled ");
  Step();
  EXPECT_EQ(Told(), "T:started c:started T:frame c:frame ");
  node->Destroy();
  node->Destroy();
  node->Get<Probe>()->SetComponentEnabled(false);
  Step();
  EXPECT_EQ(Told(), "T:disabled c:frame c:disabled T:destroyed c:destroyed ");
  EXPECT_FALSE(node);
}

TEST_F(SceneRules, AnIdlePartIsPassedOverInItsPlaceUntilItIsWoken) {
  // More parts than the walk looks ahead over, so that idle ones lie on every stage of its look-ahead.
  std::vector<Ref<Napper>> parts;
  for (int i = 0; i < 24; ++i) {
    parts.push_back(SceneNode::Create(std::to_string(i))->Add<Napper>());
    parts.back()->Napping = i % 3 != 0;
  }
  const auto told = [](std::initializer_list<int> names) {
    std::string all;
    for (const int name : names) all += std::to_string(name) + " ";
    return all;
  };
  Step();
  EXPECT_EQ(Told(), told({0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23}))
      << "each learns in its first frame that it has nothing to do";
  Step();
  EXPECT_EQ(Told(), told({0, 3, 6, 9, 12, 15, 18, 21}));
  parts[23]->Wake();
  parts[4]->Wake();
  parts[1]->Wake();
  Step(2);
  EXPECT_EQ(Told(), told({0, 1, 3, 4, 6, 9, 12, 15, 18, 21, 23, 0, 1, 3, 4, 6, 9, 12, 15, 18, 21, 23}));
  parts[4]->Napping = true;
  parts[3]->Napping = true;
  Step(2);
  EXPECT_EQ(Told(), told({0, 1, 3, 4, 6, 9, 12, 15, 18, 21, 23, 0, 1, 6, 9, 12, 15, 18, 21, 23}));

  // Gaps in front of idle parts and busy ones close up, and each is still woken or sent to sleep in its own place.
  for (const int gone : {0, 1, 12}) parts[gone]->GetNode().DestroyNow();
  Step();
  EXPECT_EQ(Told(), told({6, 9, 15, 18, 21, 23}));
  parts.push_back(SceneNode::Create("24")->Add<Napper>());
  parts[2]->Wake();
  parts[22]->Wake();
  parts[21]->Napping = true;
  Step(2);
  EXPECT_EQ(Told(), told({2, 6, 9, 15, 18, 21, 22, 23, 24, 2, 6, 9, 15, 18, 22, 23, 24}));
}

TEST_F(SceneRules, AWalkSurvivesRemovalAndCreation) {
  const auto a = Make("a"), b = Make("b"), c = Make("c");
  Step();
  a->Mischief["frame"] = [&] {
    Probe* self = a.Get();
    b->GetNode().DestroyNow();
    self->GetNode().DestroyNow();
    self->Number = 1;  // Still there until the frame ends.
    Make("d");
  };
  Told();
  Step();
  EXPECT_EQ(Told(), "a:frame b:disabled b:destroyed a:disabled a:destroyed d:created d:enabled c:frame ");
  EXPECT_TRUE(c);
  Step();
  EXPECT_EQ(Told(), "d:started c:frame d:frame ");
}

TEST_F(SceneRules, AStaleHandleStaysEmptyWhenItsSlotIsReused) {
  const auto old = Make("old");
  const LifeRef<Probe> life = old;
  old->GetNode().EndLife();
  EXPECT_TRUE(old && !life);
  old->GetNode().DestroyNow();
  Step();
  const auto fresh = Make("fresh");
  EXPECT_TRUE(!old && old != fresh && old == nullptr);
  EXPECT_THROW(old->Number = 1, std::logic_error);
  EXPECT_THROW(*Shared<int>(), std::logic_error);
}

TEST_F(SceneRules, ADestructionHookCanRescueAChild) {
  const auto keeper = Make("keeper"), window = Make("window"), row = Make("row", window->NodeRef());
  window->Mischief["destroyed"] = [&] { row->GetNode().SetParent(keeper->NodeRef()); };
  window->GetNode().DestroyNow();
  Step();
  ASSERT_TRUE(row);
  EXPECT_TRUE(row->IsActiveAndEnabled());
}

TEST_F(SceneRules, AThrowingHookIsLoggedWithItsPlaceAndTheFrameGoesOn) {
  const auto parent = Make("parent"), bad = Make("bad", parent->NodeRef()), good = Make("good");
  bad->Mischief["frame"] = [] { throw std::runtime_error("oops"); };
  good->StartRoutine(good->Count(1, [] { throw std::runtime_error("again"); }));
  Step();
  EXPECT_TRUE(Told().ends_with("bad:frame good:frame "));
  EXPECT_EQ(Log::TakeErrors(),
            (std::vector<std::string>{"good (Probe), in a routine: again", "parent/bad (Probe), in EachFrame: oops"}));
}

TEST_F(SceneRules, RoutinesRunAtOnceNestAndFollowScaledTime) {
  const auto probe = Make("p");
  const RoutineHandle routine = probe->StartRoutine(probe->Nest());
  EXPECT_EQ(probe->Number, 1);
  Step(2);
  EXPECT_EQ(probe->Number, 2);
  probe->Number = 10;
  Clock::SetScale(0);
  Step(30);
  Clock::SetScale(1);
  Step(5);
  EXPECT_TRUE(routine.IsRunning());
  Step();
  EXPECT_EQ(probe->Number, 100);
  EXPECT_FALSE(routine.IsRunning());
}

// Leaves its name in `told` as its frame is freed, after `frames` frames inside `depth` routines of its own.
Routine Layer(std::string name, int depth, int frames, std::string* told) {
  struct Leaving {
    std::string Name;
    std::string* Told;
    ~Leaving() { *Told += Name + " "; }
  } leaving{name, told};
  if (depth > 0) co_await Layer(name + "'", depth - 1, frames, told);
  for (int i = 0; i < frames; ++i) co_await NextFrame{};
}

TEST_F(SceneRules, ANestOfRoutinesUnwindsInnermostFirstWhetherItEndsOrIsStopped) {
  const auto probe = Make("p");
  std::string told;
  std::vector<std::string> seen;
  const RoutineHandle nest = probe->StartRoutine(Layer("a", 3, 2, &told));
  for (int frame = 0; frame < 12; ++frame, Step()) {
    if (seen.empty() || seen.back() != told) seen.push_back(told);
  }
  EXPECT_EQ(seen, (std::vector<std::string>{"", "a''' ", "a''' a'' ", "a''' a'' a' ", "a''' a'' a' a "}));
  EXPECT_FALSE(nest.IsRunning());

  told.clear();
  const RoutineHandle stopped = probe->StartRoutine(Layer("b", 3, 2, &told));
  Step(3);
  EXPECT_EQ(told, "b''' ");
  probe->StopAllRoutines();
  EXPECT_EQ(told, "b''' b'' b' b ");
  EXPECT_FALSE(stopped.IsRunning());
  EXPECT_EQ(Routines::Count(), 0);
}

// Inside `depth` routines of its own, waits for `gate` to open, then for `other` to end, then a frame.
Routine Gated(std::string name, int depth, std::shared_ptr<int> gate, RoutineHandle other, std::string* told) {
  struct Leaving {
    std::string Name;
    std::string* Told;
    ~Leaving() { *Told += Name + " "; }
  } leaving{name, told};
  if (depth > 0) {
    co_await Gated(name + "'", depth - 1, std::move(gate), other, told);
    co_await NextFrame{};
    co_return;
  }
  co_await Until{[gate] { return *gate > 0; }};
  *told += "open ";
  co_await other;
  co_await NextFrame{};
}

// The innermost of a nest waits for a condition and then for another routine; the nest goes on only once each is over,
// and stopping it while it waits frees the condition with the frames.
TEST_F(SceneRules, AWaitInsideANestHoldsUntilItIsOverOrTheNestStops) {
  const auto probe = Make("p");
  std::string told;
  const auto gate = std::make_shared<int>(0);
  const RoutineHandle other = probe->StartRoutine(probe->Count(6));
  const RoutineHandle nest = probe->StartRoutine(Gated("a", 2, gate, other, &told));
  Step(3);
  EXPECT_EQ(told, "");
  *gate = 1;
  Step(2);
  EXPECT_TRUE(other.IsRunning());
  EXPECT_EQ(told, "open ");
  Step();  // the other ends, and the innermost goes on to wait a frame
  EXPECT_FALSE(other.IsRunning());
  EXPECT_EQ(told, "open ");
  Step(3);
  EXPECT_EQ(told, "open a'' a' a ");
  EXPECT_FALSE(nest.IsRunning());

  told.clear();
  *gate = 0;
  const RoutineHandle stopped = probe->StartRoutine(Gated("b", 2, gate, {}, &told));
  Step(2);
  EXPECT_GT(gate.use_count(), 1);
  stopped.Stop();
  EXPECT_EQ(told, "b'' b' b ");
  EXPECT_EQ(gate.use_count(), 1);
  EXPECT_EQ(Routines::Count(), 0);
}

TEST_F(SceneRules, ARoutineEndsWithItsHostOrItsOwner) {
  const std::function<void(Probe&)> endings[] = {
      [](Probe& p) { p.GetNode().SetActive(false), p.GetNode().SetActive(true); },
      [](Probe& p) { p.GetNode().DestroyNow(); },
      [](Probe& p) { p.DestroyComponentNow(); },
      [](Probe& p) { p.GetNode().Destroy(); },
      [](Probe& p) { p.StopAllRoutines(); },
  };
  for (const auto& end : endings) {
    const auto probe = Make("p");
    int steps = 0;
    probe->StartRoutine(probe->Count(9, [&] { ++steps == 2 ? end(*probe) : void(); }));
    Step(5);
    EXPECT_EQ(steps, 2);
  }

  const auto host = Make("host"), owner = Make("owner");
  host->StartRoutine(owner->Count(9));
  owner->GetNode().DestroyNow();
  Step(3);
  host->GetNode().SetActive(false);
  EXPECT_FALSE(host->StartRoutine(host->Count(9)));
  EXPECT_EQ(host->Number, 0);
  EXPECT_EQ(Routines::Count(), 0);

  // A nest ends with the owner of any routine in it, whoever owns the one that it runs.
  for (const int dies : {0, 1, 2}) {
    const auto other = Make("other"), outer = Make("outer"), inner = Make("inner");
    const RoutineHandle nest = other->StartRoutine(dies == 2 ? outer->Nest() : outer->Await(inner->Count(9)));
    Step(1);
    EXPECT_TRUE(nest.IsRunning());
    (dies == 1 ? inner : outer)->GetNode().DestroyNow();
    EXPECT_FALSE(nest.IsRunning()) << dies;
    Step(1);
    EXPECT_EQ(Routines::Count(), 0) << dies;
  }
}

// Routines that end leave the list at the end of a frame, once they are a quarter of it, and those behind them keep
// their own waits whether the ended are still there or gone.
TEST_F(SceneRules, RoutinesBehindOnesThatEndedWakeOnTime) {
  std::vector<Ref<Probe>> probes;
  for (int i = 0; i < 6; ++i) {
    probes.push_back(Make("p" + std::to_string(i)));
    probes[i]->StartRoutine(i % 2 == 0 ? probes[i]->Count(i + 1) : probes[i]->Mark(0.25f * static_cast<float>(i)));
  }
  Step();
  probes[3]->StopAllRoutines();
  Step(29);  // half a second
  const auto numbers = [&] {
    std::vector<int> all;
    for (const Ref<Probe>& probe : probes) all.push_back(probe->Number);
    return all;
  };
  EXPECT_EQ(numbers(), (std::vector<int>{1, 100, 3, 0, 5, 0}));
  Step(60);
  EXPECT_EQ(numbers(), (std::vector<int>{1, 100, 3, 0, 5, 100}));
  EXPECT_EQ(Routines::Count(), 0);
}

// Each walk wakes only those that wait for it, in the order in which they began, whatever the others wait for, whether
// they change walks as they go, and whether some of them stopped or ended before them.
TEST_F(SceneRules, RoutinesWakeInTheWalkTheyWaitForAmongManyWaitingForOthers) {
  const std::vector<std::vector<int>> kinds{{0}, {1}, {2}, {0, 2}, {2, 1, 0}, {1, 1, 0}};
  std::vector<Ref<Probe>> probes;
  for (int i = 0; i < 120; ++i) {
    probes.push_back(Make("p" + std::to_string(i)));
    const std::vector<int>& walks = kinds[static_cast<size_t>(i) % kinds.size()];
    probes[i]->StartRoutine(probes[i]->Every(walks, i % 7 + 1));
  }
  std::vector<std::vector<int>> seen;
  for (int frame = 0; frame < 10; ++frame) {
    Clock::BeginFrame(1.0 / 60);
    Scene::RunFrameHooks();
    for (int step = 0; step < frame % 3; ++step) Routines::AfterPhysicsStep();
    Routines::AfterEachFrame();
    Routines::AtEndOfFrame();
    Scene::FinishFrame();
    if (frame == 1) {
      for (int i = 0; i < 120; i += 9) probes[i]->StopAllRoutines();
    }
    std::vector<int>& numbers = seen.emplace_back();
    for (const Ref<Probe>& probe : probes) numbers.push_back(probe->Number);
  }
  // Worked out by the walks' rules: a wait begun in any walk is for the next physics step, the next frame or the next
  // end of a frame, and each walk wakes a routine once at most.
  const auto expected = [&](int i, int frames) {
    const std::vector<int>& walks = kinds[static_cast<size_t>(i) % kinds.size()];
    const int times = i % 7 + 1;
    const int until = std::min(frames, i % 9 == 0 ? 2 : frames);
    int number = 0, done = 0, need = 1;
    std::array<int, 3> passes{};
    const auto wakes = [&](int walk) {
      if (done >= times || walks[static_cast<size_t>(done) % walks.size()] != walk || passes[walk] < need) return;
      number += walk == 0 ? 1 : walk == 1 ? 10 : 100;
      if (++done < times) need = passes[walks[static_cast<size_t>(done) % walks.size()]] + 1;
    };
    for (int frame = 0; frame < until; ++frame) {
      ++passes[1];  // a frame is counted from its start, before its physics steps
      for (int step = 0; step < frame % 3; ++step) ++passes[0], wakes(0);
      wakes(1);
      ++passes[2], wakes(2);
    }
    return number;
  };
  for (int frame = 0; frame < 10; ++frame) {
    for (int i = 0; i < 120; ++i)
      EXPECT_EQ(seen[frame][i], expected(i, frame + 1)) << "p" << i << " after frame " << frame;
  }
  EXPECT_EQ(Routines::Count(), 0);
}

TEST_F(SceneRules, ACallbackMayReplaceItselfAndDiesWithItsOwner) {
  const auto owner = Make("owner");
  std::string heard;
  Callback<> callback;
  callback = {owner, [&, word = std::string(40, 'a')] {
                callback = {owner, [&] { heard += "b"; }};
                heard += word[0];
              }};
  callback();
  callback();
  owner->GetNode().DestroyNow();
  callback();
  EXPECT_EQ(heard, "ab");
}

TEST_F(SceneRules, SettingALocalTransformWholeMovesWhatHangsBelowWhicheverPartChanged) {
  const auto parent = SceneNode::Create("parent"), child = SceneNode::Create("child", parent);
  child->SetLocalPosition({1, 0, 0});
  uint8_t watched = 0;
  parent->WatchLocal(&watched);
  struct Case {
    const char* change;
    Vec3 at;
    Quat turn;
    Vec3 scale;
    Vec3 child;
  };
  for (const Case& c : {Case{"the place alone", {0, 5, 0}, Quat(), Vec3(1), {1, 5, 0}},
                        Case{"the turn alone", {0, 5, 0}, Math::TurnZ(90), Vec3(1), {0, 6, 0}},
                        Case{"the scale alone", {0, 5, 0}, Math::TurnZ(90), {2, 1, 1}, {0, 7, 0}},
                        Case{"nothing", {0, 5, 0}, Math::TurnZ(90), {2, 1, 1}, {0, 7, 0}},
                        Case{"all three", {1, 1, 0}, Quat(), Vec3(1), {2, 1, 0}}}) {
    child->Position();  // worked out, so that only a change can make it stale again
    watched = 0;
    parent->SetLocal(c.at, c.turn, c.scale);
    EXPECT_EQ(parent->LocalPosition(), c.at) << c.change;
    EXPECT_EQ(parent->LocalRotation(), c.turn) << c.change;
    EXPECT_EQ(parent->LocalScale(), c.scale) << c.change;
    EXPECT_LT(Math::Distance(child->Position(), c.child), 1e-5f) << c.change;
    EXPECT_EQ(watched, std::string_view(c.change) == "nothing" ? 0 : 1) << c.change;
  }
  parent->WatchLocal(nullptr);
}

TEST_F(SceneRules, TransformsComposeAndReparentingKeepsThePlace) {
  const auto parent = SceneNode::Create("parent"), child = SceneNode::Create("child", parent);
  child->SetLocalPosition({1, 0, 0});
  EXPECT_EQ(child->Position(), Vec3(1, 0, 0));
  parent->SetLocal({0, 5, 0}, Math::TurnZ(90), {-2, 2, 2});
  EXPECT_LT(Math::Distance(child->Position(), {0, 3, 0}), 1e-5f);
  child->SetParent({});
  EXPECT_LT(Math::Distance(child->LocalPosition(), {0, 3, 0}), 1e-5f);
  child->SetParent(parent);
  EXPECT_LT(Math::Distance(child->LocalPosition(), {1, 0, 0}), 1e-5f);
  EXPECT_THROW(parent->SetParent(child), std::logic_error);
}

// Every read of a world matrix is current, whichever nodes of a wide tree were read before a move, however they were
// re-parented, and whether a node, its parent or an ancestor far above moved.
TEST_F(SceneRules, AWorldMatrixFollowsEveryMoveAboveIt) {
  const auto top = SceneNode::Create("top"), middle = SceneNode::Create("middle", top);
  std::vector<Ref<SceneNode>> leaves;
  for (int i = 0; i < 40; ++i) {
    const auto branch = SceneNode::Create("branch", i % 2 ? middle : top);
    branch->SetLocalPosition({static_cast<float>(i), 0, 0});
    leaves.push_back(SceneNode::Create("leaf", branch));
    leaves.back()->SetLocalPosition({0, 1, 0});
  }
  const auto expected = [&](int i) {
    const Vec3 branch = leaves[i]->Parent()->LocalPosition() + Vec3(0, 1, 0);
    const Vec3 inTop = leaves[i]->Parent()->Parent() == middle ? middle->LocalPosition() + branch : branch;
    return top->LocalPosition() + inTop;
  };
  const auto check = [&](int every, const char* after) {
    for (int i = 0; i < std::ssize(leaves); ++i) {
      if (i % every == 0) EXPECT_EQ(leaves[i]->Position(), expected(i)) << after << " " << i;
    }
  };
  check(1, "first");
  top->SetLocalPosition({0, 0, 3});
  check(3, "the top moved");
  middle->SetLocalPosition({5, 0, 0});
  check(1, "the middle moved");
  leaves[4]->Parent()->SetLocalPosition({-1, 0, 0});
  top->SetLocalPosition({2, 0, 0});
  check(1, "a branch and the top moved");
  leaves[6]->Parent()->SetParent(middle, Keep::Local);
  leaves[7]->Parent()->SetParent(top, Keep::Local);
  check(1, "branches changed places");
  middle->SetLocalPosition({0, 7, 0});
  check(1, "the middle moved again");
  for (const auto& leaf : leaves) EXPECT_EQ(leaf->WorldMatrix()[3], Vec4(expected(&leaf - leaves.data()), 1));
}

// A move reaches every part that hears it on every node below whose world matrix was read, once, whatever left the
// tree, died in it or was moved back into it since, and however many hearers a node has, or had.
TEST_F(SceneRules, AMoveReachesEveryHearerBelowOnceWhateverLeftOrDied) {
  const auto top = SceneNode::Create("top"), away = SceneNode::Create("away");
  std::vector<Ref<SceneNode>> leaves;
  std::vector<std::vector<Ref<MoveCounter>>> counters;
  for (int i = 0; i < 4; ++i) {
    leaves.push_back(SceneNode::Create("leaf", SceneNode::Create("branch", top)));
    leaves.back()->Add<Probe>();
    counters.push_back({leaves.back()->Add<MoveCounter>()});
    if (i == 1) counters.back().push_back(leaves.back()->Add<MoveCounter>());
    leaves.back()->ReportMoves();
  }
  counters[2][0]->DestroyComponentNow();
  counters[2].clear();
  const auto moves = [&] {
    std::string all;
    for (const auto& leaf : counters) {
      for (const Ref<MoveCounter>& counter : leaf) all += std::to_string(std::exchange(counter->Moves, 0));
      all += " ";
    }
    return all;
  };
  const auto readAll = [&] {
    for (const Ref<SceneNode>& leaf : leaves) {
      if (leaf) leaf->Position();
    }
  };

  readAll();
  top->SetLocalPosition({1, 0, 0});
  EXPECT_EQ(moves(), "1 11  1 ");
  top->SetLocalPosition({2, 0, 0});
  EXPECT_EQ(moves(), "0 00  0 ") << "nothing was read since";

  readAll();
  leaves[0]->Parent()->SetParent(away, Keep::Local);
  leaves[3]->Parent()->DestroyNow();
  counters[3].clear();
  Step();
  EXPECT_EQ(moves(), "1 00   ") << "leaving is a move";
  top->SetLocalPosition({3, 0, 0});
  EXPECT_EQ(moves(), "0 11   ") << "the leaf that left does not move with the top";
  EXPECT_EQ(leaves[1]->Position(), Vec3(3, 0, 0));
  away->SetLocalPosition({0, 5, 0});
  EXPECT_EQ(leaves[0]->Position(), Vec3(0, 5, 0));
  leaves[0]->Parent()->SetParent(top, Keep::Local);
  EXPECT_EQ(leaves[0]->Position(), Vec3(3, 0, 0));
  readAll();
  top->SetLocalPosition({4, 0, 0});
  EXPECT_EQ(moves(), "2 11   ");
  EXPECT_EQ(leaves[0]->Position(), Vec3(4, 0, 0));
}

// Children leave and return in any order, also after the holder was rearranged by other means: an ordinary
// holder keeps the order of the rest, one that may reorder keeps exactly the rest.
TEST_F(SceneRules, ChildrenLeaveAHolderWhateverItsOrder) {
  for (const bool loose : {false, true}) {
    const auto holder = SceneNode::Create("holder"), away = SceneNode::Create("away");
    if (loose) holder->LetChildrenReorder();
    std::vector<Ref<SceneNode>> children;
    for (const char* name : {"a", "b", "c", "d", "e", "f"}) children.push_back(SceneNode::Create(name, holder));
    children[4]->SetSiblingIndex(0);
    for (const int leaving : {0, 5, 4, 2}) children[leaving]->SetParent(away);
    children[0]->SetParent(holder);
    std::string names;
    for (int i = 0; i < holder->ChildCount(); ++i) {
      EXPECT_EQ(holder->Child(i)->SiblingIndex(), i);
      names += holder->Child(i)->Name;
    }
    if (!loose) EXPECT_EQ(names, "bda");
    std::ranges::sort(names);
    EXPECT_EQ(names, "abd") << loose;
    EXPECT_EQ(away->ChildCount(), 3);
    for (const Ref<SceneNode>& child : children) child->SetParent(away);
    EXPECT_EQ(holder->ChildCount(), 0);
    holder->DestroyNow();
    away->DestroyNow();
  }
}

// A list gathered from a tree is kept while the tree's revision stays the same, so every part or node that joins or
// leaves anywhere below, and every change of the children's order, must give the top a new one; moving, hiding and
// showing change no list and leave it alone.
TEST_F(SceneRules, ATreesRevisionChangesWithEveryPartOrNodeThatJoinsOrLeavesBelowIt) {
  const auto root = SceneNode::Create("root"), branch = SceneNode::Create("branch", root);
  const auto leaf = SceneNode::Create("leaf", branch), away = SceneNode::Create("away");
  Ref<Probe> probe;
  Ref<SceneNode> twig, copy;
  const struct {
    const char* What;
    std::function<void()> Do;
    bool Changes;
  } cases[] = {
      {"a part added deep below", [&] { probe = leaf->Add<Probe>(); }, true},
      {"a node made deep below", [&] { twig = SceneNode::Create("twig", leaf); }, true},
      {"a copy put below", [&] { copy = leaf->Instantiate(branch); }, true},
      {"children reordered below", [&] { copy->SetSiblingIndex(0); }, true},
      {"a part destroyed below", [&] { probe->DestroyComponentNow(); }, true},
      {"a node moved out", [&] { twig->SetParent(away); }, true},
      {"a node destroyed below, later", [&] { copy->Destroy(), Step(); }, true},
      {"a node moved, turned, hidden and shown below",
       [&] {
         leaf->SetLocalPosition({1, 2, 0});
         leaf->SetLocalRotation(glm::angleAxis(1.f, Vec3(0, 0, 1)));
         branch->SetActive(false);
         branch->SetActive(true);
         Step();
       },
       false},
  };
  for (const auto& c : cases) {
    const uint32_t before = root->BelowRevision();
    c.Do();
    EXPECT_EQ(root->BelowRevision() != before, c.Changes) << c.What;
  }
  EXPECT_FALSE(copy);
  EXPECT_EQ(branch->ChildCount(), 1);
  root->DestroyNow();
  away->DestroyNow();
}

TEST_F(SceneRules, TemplatesNestAndCopiesPointIntoThemselves) {
  const auto source = Build(R"(
templates:
  Row: {Probe: {Number: 1, Other: Cell}, children: {Cell: {Probe: {Number: 2}}, Gone: }}
  T:
    Probe: {Others: [Row2/Cell, .]}
    children:
      Row: {repeat: 2, use: Row, Probe: {Number: $n}, children: {Gone: false}}
      Row2/Cell: {Probe: {Poked: [Poke, T.Poke(7)]}}
)");
  const auto copy = source->Instantiate()->Instantiate();
  const auto row = copy->FindChild("Row2")->Get<Probe>(), cell = copy->FindChild("Row2/Cell")->Get<Probe>();
  EXPECT_EQ(row->Number, 2);
  EXPECT_EQ(row->GetNode().ChildCount(), 1);
  EXPECT_TRUE(row->Other == cell);
  EXPECT_TRUE(copy->Get<Probe>()->Others == (std::vector{cell->NodeRef(), copy}));
  cell->Poked(3);
  EXPECT_EQ(cell->Number, 5);
  EXPECT_EQ(copy->Get<Probe>()->Number, 7);
  EXPECT_EQ(source->Get<Probe>()->Number, 0);
}

TEST_F(SceneRules, AFaultyTemplateIsRejectedWithItsLine) {
  for (const std::string fault : {"Nobody: {}", "Probe: {Numbr: 1}", "Probe: {Number: one}", "Probe: {Other: Missing}",
                                  "Probe: {Poked: Prod}", "Probe: {Poked: Poke(x)}", "use: T", "colour: red"}) {
    try {
      Build("templates:\n  T:\n    " + fault);
      ADD_FAILURE() << fault;
    } catch (const JsonError& error) {
      EXPECT_TRUE(std::string(error.what()).starts_with("test.yaml:3: ")) << error.what();
    }
  }
}

// Whatever leaves, from the front, the middle or the end, during a walk or between walks, the rest keep their order,
// and each one's slot still names its place: leaving again takes that one out and no other. A walk that looks ahead
// visits the same, and is handed only those still listed, each at a stage that it lies that many steps ahead of.
TEST(ActiveList, KeepsTheOrderOfJoiningAndEachSlotItsPlaceAfterGaps) {
  struct Item {
    int Number = 0;
    ActiveSlot Slot;
  };
  // How far a walk looks ahead: not at all, three stages one place apart, five stages two apart.
  for (const int stages : {0, 3, 5}) {
    for (const std::vector<int>& leaving :
         std::vector<std::vector<int>>{{0}, {9}, {4}, {0, 1, 2, 3, 4, 5}, {1, 3, 8}}) {
      std::vector<Item> items(10);
      ActiveList<Item> list;
      for (int i = 0; i < 10; ++i) {
        items[i].Number = i;
        list.Add(items[i], items[i].Slot);
      }
      const auto visit = [&](Item& item) {
        if (item.Number == 0) {
          for (const int i : leaving) list.Remove(items[i].Slot);
        }
      };
      const int distance = stages == 5 ? 2 : 1;
      const auto ahead = [&](const Item& item, int stage) {
        EXPECT_TRUE(item.Slot.IsListed()) << item.Number;
        EXPECT_TRUE(stage >= 1 && stage <= stages && item.Number >= stage * distance) << item.Number << " " << stage;
      };
      if (stages == 3) {
        list.ForEachAhead(distance, visit, ahead);
      } else if (stages == 5) {
        list.ForEachAhead<5>(distance, visit, ahead);
      } else {
        list.ForEach(visit);
      }
      std::vector<int> expected;
      for (int i = 0; i < 10; ++i) {
        if (!std::ranges::count(leaving, i)) expected.push_back(i);
      }
      const auto walked = [&] {
        std::vector<int> numbers;
        list.ForEach([&](Item& item) { numbers.push_back(item.Number); });
        return numbers;
      };
      EXPECT_EQ(walked(), expected);
      for (const int i : expected) EXPECT_TRUE(items[i].Slot.IsListed()) << i;
      list.Remove(items[expected[expected.size() / 2]].Slot);
      expected.erase(expected.begin() + static_cast<std::ptrdiff_t>(expected.size() / 2));
      EXPECT_EQ(walked(), expected);
      EXPECT_EQ(list.Size(), expected.size());
    }
  }
}

// Side payloads stay where they were put while items come and go: after gaps at the front, the middle and the end are
// closed, each entry is still handed its own side, and one that joins in the place of one that left gets it made
// afresh, whether the payload said that it was written (the sides' shared count must then be let go) or left as made.
TEST(ActiveList, HandsEachEntryItsOwnSideAndOneThatJoinsAFreshOne) {
  struct Item {
    int Number = 0;
    ActiveSlot Slot;
  };
  struct Payload {
    bool SideLeftAsMade = true;
  };
  struct Side {
    int Number = -1;
    std::shared_ptr<int> Held;
  };
  std::vector<Item> items(12);
  for (int i = 0; i < 12; ++i) items[i].Number = i;
  ActiveList<Item, Payload, Side> list;
  const auto held = std::make_shared<int>(0);
  // Writes the side of each listed item, and tells so in its payload, for the even ones.
  const auto write = [&] {
    list.Walk([&](auto entries, auto sides) {
      for (size_t i = 0; i < entries.size(); ++i) {
        if (!entries[i].Item || entries[i].Item->Number % 2) continue;
        sides[i] = {entries[i].Item->Number, held};
        entries[i].Data.SideLeftAsMade = false;
      }
    });
  };
  const auto sidesOf = [&] {
    std::vector<std::pair<int, int>> found;  // item, its side's number
    list.Walk([&](auto entries, auto sides) {
      for (size_t i = 0; i < entries.size(); ++i) {
        if (entries[i].Item) found.emplace_back(entries[i].Item->Number, sides[i].Number);
      }
    });
    return found;
  };
  for (int i = 0; i < 8; ++i) list.Add(items[i], items[i].Slot);
  write();
  EXPECT_EQ(held.use_count(), 5);
  for (const int i : {0, 3, 4, 7}) list.Remove(items[i].Slot);
  EXPECT_EQ(held.use_count(), 3) << "a side written and left must let go of what it holds";
  for (const int i : {8, 9, 10, 11}) list.Add(items[i], items[i].Slot);
  EXPECT_EQ(sidesOf(),
            (std::vector<std::pair<int, int>>{{1, -1}, {2, 2}, {5, -1}, {6, 6}, {8, -1}, {9, -1}, {10, -1}, {11, -1}}));
  write();
  for (const int i : {2, 11, 5}) list.Remove(items[i].Slot);
  list.Add(items[0], items[0].Slot);
  list.Add(items[3], items[3].Slot);
  EXPECT_EQ(sidesOf(),
            (std::vector<std::pair<int, int>>{{1, -1}, {6, 6}, {8, 8}, {9, -1}, {10, 10}, {0, -1}, {3, -1}}));
  EXPECT_EQ(list.PayloadOf(items[0].Slot).SideLeftAsMade, true);
  EXPECT_EQ(held.use_count(), 4);
}

struct Root {
  virtual ~Root() = default;
};
struct Marked : Root {};
template <int N>
struct Kind : std::conditional_t<N % 3 == 0, Marked, Root> {};

template <int... N>
std::vector<std::unique_ptr<Root>> EveryKind(std::integer_sequence<int, N...>) {
  std::vector<std::unique_ptr<Root>> all;
  (all.push_back(std::make_unique<Kind<N>>()), ...);
  return all;
}

// The class test keeps its answers per class in a few places: more classes than places, met in turn, forwards,
// backwards and over again, must each get the cast's own answer.
TEST(ClassTest, AgreesWithTheCastWhateverTheOrderOfClasses) {
  const auto all = EveryKind(std::make_integer_sequence<int, 40>());
  const Marked marked;
  const Root root;
  EXPECT_FALSE(IsA<Marked>(static_cast<const Root*>(nullptr)));
  for (int round = 0; round < 3; ++round) {
    for (size_t i = 0; i < all.size(); ++i) {
      const Root* kind = all[round == 1 ? all.size() - 1 - i : i].get();
      EXPECT_EQ(IsA<Marked>(kind), dynamic_cast<const Marked*>(kind) != nullptr) << round << " " << i;
      EXPECT_TRUE(IsA<Root>(kind));
      EXPECT_TRUE(IsA<Marked>(static_cast<const Root*>(&marked)));
      EXPECT_FALSE(IsA<Marked>(&root));
    }
  }
}

struct Record {
  static void Describe(Schema<Record>& schema) { FIELDS(Key, Most, Name, List); }
  int64_t Key = 0;
  float Most = 0;
  std::string Name = "kept";
  std::vector<int> List{1, 2};
};

// Nodes and components are carved from shared blocks: each piece starts a cache line, none reaches into another, and a
// freed piece is the next one given out of as many lines, or of fewer.
TEST(EntityArena, GivesLinesThatNeverOverlapAndReusesFreedOnes) {
  constexpr size_t Line = EntityArena::Line, Largest = EntityArena::LargestLines * Line;
  EntityArena arena;
  const std::vector<size_t> sizes = {1, 40, 64, 65, 272, 336, 568, Largest};
  struct Piece {
    char* Memory;
    size_t Size;
  };
  std::vector<Piece> pieces;
  for (int round = 0; round < 3; ++round) {
    for (const size_t size : sizes) pieces.push_back({static_cast<char*>(arena.Take(size)), size});
  }
  for (size_t i = 0; i < pieces.size(); ++i) {
    EXPECT_EQ(reinterpret_cast<uintptr_t>(pieces[i].Memory) % Line, 0u) << pieces[i].Size;
    std::memset(pieces[i].Memory, static_cast<int>(i), pieces[i].Size);
  }
  for (size_t i = 0; i < pieces.size(); ++i) {
    const Piece& piece = pieces[i];
    EXPECT_EQ(std::count(piece.Memory, piece.Memory + piece.Size, static_cast<char>(i)),
              static_cast<ptrdiff_t>(piece.Size))
        << "piece " << i << " was overwritten";
  }

  // The middle round goes back, and comes out again in the same places, from the blocks already held.
  const size_t reserved = arena.Reserved();
  for (size_t i = sizes.size(); i < 2 * sizes.size(); ++i) arena.Give(pieces[i].Memory, pieces[i].Size);
  for (size_t i = 2 * sizes.size(); i-- > sizes.size();) {
    EXPECT_EQ(arena.Take(pieces[i].Size), pieces[i].Memory) << pieces[i].Size;
  }
  EXPECT_EQ(arena.Reserved(), reserved);

  // With none of its size free, a piece is cut from a larger one, and the rest serves the next.
  const Piece large = pieces.back();
  arena.Give(large.Memory, large.Size);
  EXPECT_EQ(arena.Take(3 * Line), large.Memory);
  EXPECT_EQ(arena.Take(Largest - 3 * Line), large.Memory + 3 * Line);
  EXPECT_EQ(arena.Reserved(), reserved);

  // Larger ones come from the heap, and go back to it.
  void* heap = arena.Take(Largest + 1);
  std::memset(heap, 1, Largest + 1);
  arena.Give(heap, Largest + 1);
  EXPECT_EQ(arena.Reserved(), reserved);
}

// The block that pieces are being carved from holds in memory only what has been carved of it, so that the process
// grows with what the arena holds and not by a whole block at a time; once full, it still holds what it was given.
TEST(EntityArena, HoldsOnlyWhatIsCarvedOfItsNewestBlock) {
  constexpr size_t Line = EntityArena::Line, Largest = EntityArena::LargestLines * Line;
  const auto page = static_cast<size_t>(sysconf(_SC_PAGESIZE));
  EntityArena arena;
  auto* first = static_cast<char*>(arena.Take(Line));
  const size_t block = arena.Reserved();
  ASSERT_EQ(reinterpret_cast<uintptr_t>(first) % page, 0u);
  const auto resident = [&] {
    std::vector<unsigned char> pages(block / page);
    EXPECT_EQ(mincore(first, block, pages.data()), 0);
    return std::ranges::count_if(pages, [](unsigned char state) { return (state & 1) != 0; });
  };
  const auto before = resident();
  std::memset(first, 1, Line);
  EXPECT_LE(resident() - before, 1) << "of " << block / page << " pages";

  std::vector<char*> pieces;
  while (arena.Reserved() == block) {
    pieces.push_back(static_cast<char*>(arena.Take(Largest)));
    std::memset(pieces.back(), static_cast<int>(pieces.size() % 127), Largest);
  }
  ASSERT_GT(pieces.size(), 2u);
  EXPECT_EQ(std::count(first, first + Line, char{1}), static_cast<ptrdiff_t>(Line));
  for (size_t i = 0; i < pieces.size(); ++i) {
    EXPECT_EQ(std::count(pieces[i], pieces[i] + Largest, static_cast<char>((i + 1) % 127)),
              static_cast<ptrdiff_t>(Largest))
        << "piece " << i;
  }
}

TEST(JsonRecords, AreExactAndReadOverDefaults) {
  Record record;
  FromJson(record,
           Json::Parse(R"({"List": [3], "Unknown": 1, "Key": 9007199254740993, "Most": 3.4028234663852886e38})"));
  EXPECT_EQ(ToJson(record).Dump(),
            R"({"Key":9007199254740993,"Most":3.4028234663852886e+38,"Name":"kept","List":[3]})");
  for (const std::string& bad :
       {std::string(R"({"Name": 5})"), std::string("[]"), std::string(R"({"Key": 1)"), std::string(100000, '[')}) {
    EXPECT_THROW(FromJson(record, Json::Parse(bad)), JsonError);
  }
}

// Texts are scanned for what must be escaped a block at a time, so each kind is tried at every place in a few blocks.
TEST(JsonRecords, TextsKeepEveryEscapeWhereverItFalls) {
  EXPECT_EQ(Json(std::string("a\"b\\c\n\x01")).Dump(), R"("a\"b\\c\u000A\u0001")");
  for (const char special : {'"', '\\', '\n', '\x01', '\x1F'}) {
    for (size_t at = 0; at < 40; ++at) {
      std::string text(40, 'x');
      text[at] = special;
      EXPECT_EQ(Json::Parse(Json(text).Dump()).AsText(), text) << int{special} << " at " << at;
    }
  }
}

}  // namespace
