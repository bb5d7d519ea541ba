/*
 * Runs every tween from one shared list of states, which UpdateAll steps once a frame. The factory
 * functions wrap a getter and a setter into a function of progress and pass it to Start, which
 * adds a state to the list and returns a weak handle. Setters on the handle change the state while
 * it is live. Killing or finishing only marks a state as over; UpdateAll removes it after its
 * walk, and the handle then finds nothing.
 */
#include "engine/anim/Tween.h"

#include "engine/anim/NodeProperty.h"
#include "engine/gui/GuiLabel.h"
#include "engine/text/RichText.h"

struct Tween::State {
  bool IsLive() const { return !IsOver && Target; }

  void Step() {
    Elapsed += IsUnscaled ? Clock::RealDelta() : Clock::Delta();
    // Time beyond the delay counts towards the first leg: a delay of 1 with 1.02 elapsed starts at
    // 0.02.
    const double time = Elapsed - Delay;
    if (time < 0) return;
    // A length of zero finishes at the first step after the delay, even when endless, which also
    // keeps the division below from dividing by zero. Endless is negative, so without its own test
    // the time would pass the limit at once.
    const bool isLast = !(Seconds > 0) || (LoopCount != Endless && time >= double{Seconds} * LoopCount);
    if (isLast) return Finish();
    // The whole part is the leg and the fraction is the place in it: 1.2 seconds into legs of 0.5
    // gives 2.4, so leg 2 at 0.4.
    const double legs = time / Seconds;
    Show(Math::ToInt(legs), static_cast<float>(legs - std::floor(legs)));
  }

  void Finish() {
    // The last leg is shown at its very end, whatever time the frame landed on. Three loops end on
    // leg 2; a yoyo of two ends on leg 1, which runs backwards and so finishes at the start value.
    Show(std::max(LoopCount, 1) - 1, 1);
    // A callback in Show may have killed the tween, and then OnDone does not run. The flag is set
    // before OnDone is called, so calling Complete from there does nothing.
    if (!std::exchange(IsOver, true)) OnDone.Take()();
  }

  void Show(int leg, float t) {
    if (LoopKind == TweenLoop::Yoyo && leg % 2 == 1) t = 1 - t;
    // A curve with keys replaces the ease, and t is scaled to the curve's own length.
    float progress = Curve.Keys.empty() ? Eased(Easing, t) : Curve.Evaluate(t * Curve.Duration());
    // Each leg carries on from the one before, so progress goes past 1: leg 2 at an eased 0.25
    // gives 2.25.
    if (LoopKind == TweenLoop::Incremental) progress += static_cast<float>(leg);
    Guard(Target.Get(), "a tween", [&] { Apply(progress); });
    OnStep();
  }

  Ref<const Entity> Target;
  std::function<void(float)> Apply;
  float Seconds = 0;
  float Delay = 0;
  double Elapsed = 0;
  Ease Easing = Ease::OutQuad;
  KeyCurve Curve;
  int LoopCount = 1;
  TweenLoop LoopKind = TweenLoop::Restart;
  bool IsUnscaled = false;
  bool IsOver = false;
  Callback<> OnStep, OnDone;
};

PerRun<std::vector<std::shared_ptr<Tween::State>>> Tween::Running;

namespace {

// The whole position is read again at each step and one axis replaced, so tweens on X and Y can
// run on the same node together.
Tween MoveAlong(Ref<SceneNode> node, int axis, float to, float seconds) {
  const auto set = [=](float value) {
    Vec3 position = node->LocalPosition();
    position[axis] = value;
    node->SetLocalPosition(position);
  };
  return Tween::To(node, to, seconds, [=] { return node->LocalPosition()[axis]; }, set);
}

// The angles that a shake passes through, from rest to rest.
std::vector<Vec3> DrawSwings(int count, Vec3 degrees, float randomness, bool fadeOut) {
  // The loop fills only the entries between the first and the last, which stay at rest.
  std::vector<Vec3> swings(count + 1);
  float heading = Rng::Float(0, 360);
  for (int i = 1; i < count; ++i) {
    heading += 180 + Rng::Float(-randomness, randomness);
    // With a count of 4 the three swings have strengths 1, 0.75 and 0.5.
    const float strength = fadeOut ? 1 - static_cast<float>(i - 1) / static_cast<float>(count) : 1;
    const float roll = Rng::Float(0.5f, 1) * (i % 2 == 0 ? 1.0f : -1.0f);
    swings[i] = degrees * ToVec3(Math::DirectionAt(heading), roll) * strength;
  }
  return swings;
}

}  // namespace

Tween Tween::Start(Ref<const Entity> target, float seconds, std::function<void(float)> apply) {
  if (!target) return {};
  // The list holds the only lasting shared reference, so dropping a handle does not stop its
  // tween.
  const auto& state = Running->emplace_back(std::make_shared<State>());
  state->Target = target;
  state->Seconds = seconds;
  state->Apply = std::move(apply);
  Tween tween;
  tween.Handle = state;
  return tween;
}

Tween Tween::Value(Ref<const Entity> target, float from, float to, float seconds, std::function<void(float)> set) {
  return To(target, to, seconds, [from] { return from; }, std::move(set));
}

// The tint is read again at each step, so a colour changed by something else meanwhile is kept and
// only alpha is overwritten.
Tween Tween::Alpha(Ref<Component> target, float to, float seconds) {
  return To(
      target, to, seconds, [=] { return TintOf(*target).a; },
      [=](float alpha) { SetTint(*target, TintOf(*target).WithAlpha(alpha)); });
}

Tween Tween::Tint(Ref<Component> target, Rgba to, float seconds) {
  return To(target, to, seconds, [=] { return TintOf(*target); }, [=](Rgba tint) { SetTint(*target, tint); });
}

Tween Tween::Scale(Ref<SceneNode> node, Vec3 to, float seconds) {
  return To(node, to, seconds, [=] { return node->LocalScale(); }, [=](Vec3 scale) { node->SetLocalScale(scale); });
}

Tween Tween::Move(Ref<SceneNode> node, Vec3 to, float seconds) {
  return To(node, to, seconds, [=] { return node->LocalPosition(); }, [=](Vec3 at) { node->SetLocalPosition(at); });
}

Tween Tween::MoveX(Ref<SceneNode> node, float to, float seconds) { return MoveAlong(node, 0, to, seconds); }
Tween Tween::MoveY(Ref<SceneNode> node, float to, float seconds) { return MoveAlong(node, 1, to, seconds); }

Tween Tween::MoveAnchored(Ref<SceneNode> node, Vec2 to, float seconds) {
  return To(
      node, Vec4(to, 0, 0), seconds, [=] { return ReadProperty(*node, NodeProperty::Position); },
      [=](Vec4 at) { WriteProperty(*node, NodeProperty::Position, at); });
}

Tween Tween::Reveal(Ref<GuiLabel> label, std::string text, float seconds) {
  if (!label) return {};
  // The length is taken here, before the text is moved into the label below. At the end -1 lifts
  // the limit instead of giving a count.
  const auto show = [label, length = static_cast<float>(RichText::Length(text))](float progress) {
    label->VisibleCharacters = progress < 1 ? Math::RoundToInt(progress * length) : -1;
  };
  label->Text = std::move(text);
  // Hides the text at once; otherwise all of it could show until the first step.
  show(0);
  return Start(label, seconds, show).With(Ease::Linear);
}

Tween Tween::ShakeRotation(Ref<SceneNode> node, float seconds, Vec3 degrees, int vibrato, float randomness,
                           bool fadeOut) {
  if (!node) return {};
  // Half a second at 10 a second gives 5 swings. At least two are needed, because the first and
  // last angles are both rest.
  const int count = std::clamp(Math::ToInt(seconds * static_cast<float>(vibrato)), 2, 10000);
  // The rest rotation is read now, not when a delay ends, and each step sets the rotation from it,
  // so errors do not add up.
  const auto rock = [node, count, rest = node->LocalRotation(),
                     swings = DrawSwings(count, degrees, randomness, fadeOut)](float progress) {
    const float place = Math::Clamp01(progress) * static_cast<float>(count);
    // At progress 1 the place equals count; holding the swing at count - 1 keeps swing + 1 inside
    // the list and blends fully to the last entry.
    const int swing = std::min(static_cast<int>(place), count - 1);
    const float t = Eased(Ease::InOutSine, place - static_cast<float>(swing));
    node->SetLocalRotation(rest * Math::FromEuler(Math::Blend(swings[swing], swings[swing + 1], t)));
  };
  return Start(node, seconds, rock).With(Ease::Linear);
}

// Locks the state for the length of the change, and leaves a finished or empty handle alone.
// Returning a copy of the handle is what lets calls be chained.
template <class Change>
Tween Tween::Edit(Change change) const {
  if (const auto state = Handle.lock(); state && state->IsLive()) change(*state);
  return *this;
}

Tween Tween::Delay(float seconds) const {
  return Edit([&](State& state) { state.Delay = seconds; });
}

Tween Tween::With(Ease ease) const {
  return Edit([&](State& state) { state.Easing = ease; });
}

Tween Tween::With(const KeyCurve& curve) const {
  return Edit([&](State& state) { state.Curve = curve; });
}

Tween Tween::Unscaled(bool unscaled) const {
  return Edit([&](State& state) { state.IsUnscaled = unscaled; });
}

Tween Tween::Loops(int count, TweenLoop kind) const {
  return Edit([&](State& state) {
    // Any negative count means endless, and 0 is raised to 1.
    state.LoopCount = count < 0 ? Endless : std::max(count, 1);
    state.LoopKind = kind;
  });
}

Tween Tween::EachStep(Callback<> step) const {
  return Edit([&](State& state) { state.OnStep = std::move(step); });
}

Tween Tween::Then(Callback<> done) const {
  return Edit([&](State& state) { state.OnDone = std::move(done); });
}

bool Tween::IsPlaying() const {
  const auto state = Handle.lock();
  return state && state->IsLive();
}

void Tween::Kill() const {
  // Only marks the state, so a callback may kill any tween while UpdateAll is walking the list.
  if (const auto state = Handle.lock()) state->IsOver = true;
}

void Tween::Complete() const {
  const auto state = Handle.lock();
  if (state && state->IsLive() && state->LoopCount != Endless) state->Finish();
}

void Tween::KillAllOf(Ref<const Entity> target) {
  for (const auto& state : *Running) {
    if (state->Target == target) state->IsOver = true;
  }
}

void Tween::UpdateAll() {
  // Callbacks add tweens during the walk; those wait for the next frame.
  for (size_t i = 0, count = Running->size(); i < count; ++i) {
    // Refers to the state itself, not to its slot in the list: a callback that starts a tween may
    // make the vector move its slots.
    State& state = *(*Running)[i];
    if (state.IsLive()) state.Step();
  }
  std::erase_if(*Running, [](const auto& state) { return !state->IsLive(); });
}
