#pragma once

#include "engine/anim/Tween.h"

class FramePlayer;
class KeyframePlayer;
class SpriteView;

// Loops the sprite of its node through frames of a collection, each for its own time.
class SpriteFlipbook : public Component {
 public:
  struct Data {
    static void Describe(Schema<Data>& schema) { FIELDS(Clip, Time); }

    std::string Clip;
    float Time = 0;
  };

  static void Describe(Schema<SpriteFlipbook>& schema);
  void WhenStarted() override;
  void EachFrame() override;

 private:
  std::string CollectionName;
  bool IsClone = false;
  std::vector<Data> Datas;
  Ref<SpriteView> Sprite;
  size_t Index = 0;
  float NextTime = -1;
};

// Fades the sprite of its node out, once or in loops (-1 is endless).
class SpriteFade : public Component {
 public:
  static void Describe(Schema<SpriteFade>& schema);
  void WhenStarted() override;

 private:
  float FadeTime = 0;
  KeyCurve Curve;
  int Loop = 1;
  TweenLoop LoopType = TweenLoop::Restart;
};

// Sets up and starts the frame animation of its node.
class SpriteAnimatorCtrl : public Component {
 public:
  static void Describe(Schema<SpriteAnimatorCtrl>& schema);

  Ref<FramePlayer> Anim() const;
  Ref<SpriteView> Sprite() const;
  // Makes ClipName the default clip.
  void Init();
  void Init(const std::string& clipName);
  void Play() { Play(ClipName); }
  void Play(const std::string& clipName);

  std::string ClipName;
  Rgba SpriteColor;
  bool PlayAutomatically = false;
  int SortingOrder = 0;

 private:
  void ShowFirstFrameOf(std::string_view clipName);
};

// Names the keyframed clips of its node.
class AnimCtrl : public Component {
 public:
  Ref<KeyframePlayer> Anim() const;
  std::vector<std::string> Clips() const;
};
