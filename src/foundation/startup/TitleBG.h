#pragma once

#include "engine/Core.h"

class SkeletonView;

// The picture behind the title: a living backdrop, and two figures that slide in before it.
class TitleBG : public Component {
 public:
  static void Describe(Schema<TitleBG>& schema);

  // Takes the figures' places as their homes, unless the template has given those.
  void Init();
  // Fits the picture to the screen; with `first` the figures slide in.
  void Play(bool first);
  void EachFrame() override;

  Ref<SkeletonView> Anim;
  Ref<SceneNode> Pan, Walker;

 private:
  void FitBackdrop();
  // Their places and sizes on this screen.
  void PlaceFigures();

  KeyCurve Move_Pan, Move_Walker;
  Vec3 DefPos_P, DefPos_W;
  bool IsInit = false;
  Vec2i PlacedFor;
  Vec3 PlacedAt_P, PlacedAt_W;
};
