#pragma once

#include "engine/Core.h"

class SpriteView;

// The dark ellipse on the ground under a character or a world object. It stays where it was put, or follows a node.
// Each is a fresh copy that its owner must Remove.
class Shadow : public Component {
 public:
  // Of the sprite at scale 1.
  static constexpr float Diameter = 1.5f;
  // Under something that is fully visible.
  static constexpr float FullAlpha = 0.5f;

  static void Describe(Schema<Shadow>& schema);
  // Both give an empty handle when there is no pool. With no parent it goes under the object manager.
  static Ref<Shadow> Create(Vec3 size, Vec3 pos, Ref<SceneNode> parent);
  static Ref<Shadow> CreateFollow(Vec3 size, Vec3 pos, Ref<SceneNode> follow);

  void Set(Vec3 size, Vec3 pos);
  void SetFollow(Ref<SceneNode> follow);
  void SetAlpha(float a);
  void SetSize(Vec3 size);
  void SetPos(Vec2 pos);
  void UpdateFollow();
  void UpdateHeight();
  void Remove();

  void AfterFrame() override { UpdateFollow(); }
  void PrefetchHook() const override { Follow.Prefetch(3); }

  // What each frame's follow reads lies on the line after the component's first, as every character has a shadow.
  Ref<SceneNode> Follow;
  float Height = 0;  // Of the followed node above the ground. The shadow stays below it, and shrinks.

 private:
  Vec3 CachedPos;
  float CachedHeight = 0;

 public:
  Ref<SpriteView> Sprite;
  Ref<SceneNode> Trans;
  Vec3 Size{1};
};
