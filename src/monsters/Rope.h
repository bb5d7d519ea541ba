#pragma once

#include "foundation/SimpleObj.h"

class SortingGroup;
class SpriteView;

// The rope that hangs from a helicopter's door to the ground. Its top is at the door; the hidden part, from the
// bottom up, is the mask's height.
class Rope : public SimplePoolObj {
 public:
  static constexpr float Length = 4.2f;  // world units, door to ground

  static void Describe(Schema<Rope>& schema);

  // Hidden, with its sprites set.
  void Init();
  // Lowered, or with `reverse` pulled up, in half a second.
  void Play(bool reverse);
  // Shown whole at once.
  void Make();
  void SetMaskHeight(float height);
  float MaskHeight() const { return Hidden; }
  void SetSortingLayer(int layer) override;
  void SetSortingOrder(int order) override;

  Ref<SceneNode> Mask;   // carries the visible length of the rope
  Ref<SceneNode> Joint;  // the hook at its end
  Ref<SortingGroup> SG;

 private:
  Routine _Play(float from, float to);

  float Hidden = Length;
};
