#pragma once

#include "presentation/effects/BaseEffect.h"

class FramePlayer;
class SortingGroup;
class SpriteView;

// An effect that is one sprite.
class SpriteEffect : public BaseEffect {
 public:
  static void Describe(Schema<SpriteEffect>& schema);

  void Init() override;
  void Remove() override;
  void SetSortingLayer(int layer) override;
  void SetSortingOrder(int order) override;
  virtual void SetAlpha(float a);
  virtual void SetColor(Rgba c);
  void SetSprite(const std::string& spriteName);

  Ref<SpriteView> Sprite;
};

class MoveSpriteEffect : public SpriteEffect {};

// A run of frames, taken by name from the frame player of the template "Effects/<name>".
class AnimEffect : public SpriteEffect {
 public:
  void Init() override;
  void SetFlip(bool flip) override;
  void Play() override;
  void Play(const std::string& animName, float alpha, Rgba color, bool flip, int sortingOrder);
  void SetFollow(Ref<SceneNode> parent);

 private:
  void UpdateEffect() override;

  Ref<FramePlayer> Anim;
  std::string AnimName;
  Ref<SceneNode> Parent;
  Ref<SortingGroup> ParentSortingGroup;
};

// A sprite that spins along an arc.
class CurveSpriteEffect : public SpriteEffect {
 public:
  void SetInfo(Vec3 from, Vec3 to, float playTime, int sortingOrder);

 private:
  void UpdateEffect() override;

  Vec3 FromPos, ToPos, CurvePos;
};

// A sprite that snaps from one size to another and fades.
class StampSpriteEffect : public SpriteEffect {
 public:
  void SetInfo(Rgba color, float scaleFrom, float scaleTo);

 private:
  Routine _UpdateEffect() override;

  float ScaleFrom = 1, ScaleTo = 1;
};
