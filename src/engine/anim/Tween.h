#pragma once

#include "engine/Core.h"
#include "engine/anim/Ease.h"

class GuiLabel;

NAMED_ENUM(TweenLoop, Restart, Yoyo, Incremental);

// A handle to a value that moves over time:
//
//   Fade = Tween::Alpha(Label, 0, 0.3f).Delay(1).Unscaled().Then({this, &Notice::Hide});
//
// A tween takes its first step in the next tween phase, and reads its start value when its delay is over. It goes on
// while its target is inactive, and ends quietly when the target is destroyed. An empty or finished handle ignores
// every call.
class Tween {
 public:
  static constexpr int Endless = -1;

  Tween() = default;
  Tween(std::nullptr_t) {}

  // Of a sprite, a skeleton, world text, a widget or (alpha only) a group of widgets.
  static Tween Alpha(Ref<Component> target, float to, float seconds);
  static Tween Tint(Ref<Component> target, Rgba to, float seconds);
  // Of a node's local transform.
  static Tween Scale(Ref<SceneNode> node, Vec3 to, float seconds);
  static Tween Move(Ref<SceneNode> node, Vec3 to, float seconds);
  static Tween MoveX(Ref<SceneNode> node, float to, float seconds);
  static Tween MoveY(Ref<SceneNode> node, float to, float seconds);
  // Of the anchored position of a widget's node.
  static Tween MoveAnchored(Ref<SceneNode> node, Vec2 to, float seconds);
  // Sets a label's text and uncovers it at an even pace, a character at a time; colour tags take no time. A killed
  // one leaves the label's VisibleCharacters where it was.
  static Tween Reveal(Ref<GuiLabel> label, std::string text, float seconds);
  // Rocks a node by up to `degrees` about each axis, `vibrato` times a second, and leaves it as it was. Each swing goes
  // against the last, give or take `randomness` degrees.
  static Tween ShakeRotation(Ref<SceneNode> node, float seconds, Vec3 degrees, int vibrato = 10, float randomness = 90,
                             bool fadeOut = true);
  // Of any number: `Tween::Value(this, Size, 4, 0.5f, [this](float size) { SetSize(size); })`.
  static Tween Value(Ref<const Entity> target, float from, float to, float seconds, std::function<void(float)> set);
  // Of anything that blends, from what `get` gives when the tween begins.
  template <class T, class Get, class Set>
  static Tween To(Ref<const Entity> target, T to, float seconds, Get get, Set set) {
    return Start(target, seconds, [=, from = std::optional<T>()](float progress) mutable {
      if (!from) from = get();
      set(Math::BlendFreely(*from, to, progress));
    });
  }
  // The plainest kind: `apply` is given the eased progress, 0 to 1.
  static Tween Start(Ref<const Entity> target, float seconds, std::function<void(float)> apply);

  Tween Delay(float seconds) const;
  // OutQuad unless set. A curve is stretched over the tween's length; an empty one changes nothing.
  Tween With(Ease ease) const;
  Tween With(const KeyCurve& curve) const;
  // Runs on real time, so also while the game is paused.
  Tween Unscaled(bool unscaled = true) const;
  // Each leg of a yoyo counts as one loop.
  Tween Loops(int count, TweenLoop kind = TweenLoop::Restart) const;
  Tween EachStep(Callback<> step) const;
  Tween Then(Callback<> done) const;

  // True until it completes or is killed, the delay included.
  bool IsPlaying() const;
  explicit operator bool() const { return IsPlaying(); }
  // Stops where it is, without the completion callback.
  void Kill() const;
  // Jumps to the end and runs the completion callback before returning. An endless tween plays on.
  void Complete() const;
  static void KillAllOf(Ref<const Entity> target);

  // For the frame loop.
  static void UpdateAll();

 private:
  struct State;

  template <class Change>
  Tween Edit(Change change) const;

  static PerRun<std::vector<std::shared_ptr<State>>> Running;
  std::weak_ptr<State> Handle;
};
