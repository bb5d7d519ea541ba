#pragma once

#include "engine/anim/NodeProperty.h"
#include "engine/anim/Tween.h"

// A tween that a template sets on its own node; a node may have several.
//
//   TweenPlayer: {Property: Scale, From: 1, To: 1.2, Duration: 0.4, Loops: -1, LoopKind: Yoyo}
//
// It starts afresh whenever it is enabled, and stops when it is disabled.
class TweenPlayer : public Component {
 public:
  static void Describe(Schema<TweenPlayer>& schema);

  // Shows the start value at once and plays from there.
  void Restart();
  void Kill() { Current.Kill(); }
  void Complete() { Current.Complete(); }
  bool IsPlaying() const { return Current.IsPlaying(); }

  void WhenLoaded() override;
  void WhenEnabled() override;
  void WhenDisabled() override { Kill(); }

  NodeProperty Property = NodeProperty::Alpha;
  Json From, To;          // one that is left out is the value that the node had when first played
  bool Relative = false;  // both are added to that value
  float Duration = 1;
  float Delay = 0;
  ::Ease Ease = ::Ease::OutQuad;
  KeyCurve Curve;  // in place of the ease
  int Loops = 1;
  TweenLoop LoopKind = TweenLoop::Restart;
  bool Unscaled = false;
  bool PlayOnEnable = true;
  Signal<> OnComplete;

 private:
  Vec4 EndValue(const Json& json) const;

  std::optional<Vec4> Rest;
  Tween Current;
};
