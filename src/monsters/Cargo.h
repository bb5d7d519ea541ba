#pragma once

#include "foundation/BaseObject.h"

class SortingGroup;
class SpriteView;

// A supply crate let fall from a plane: it crosses the sky from one point to another with its shadow beneath it, then
// goes back to the pool.
class Cargo : public BaseObject {
 public:
  static void Describe(Schema<Cargo>& schema);

  // `cargoName` is a sprite of the "Game" collection. Empty when the pool has none.
  static Ref<Cargo> Create(const std::string& cargoName, float duration, Vec3 from, Vec3 to, float soundDelay,
                           Callback<> callback);
  void Set(const std::string& cargoName, float duration, Vec3 from, Vec3 to, float soundDelay, Callback<> callback);
  void Play(float duration, Vec3 from, Vec3 to, float soundDelay, Callback<> callback);
  void SetSortingLayer(int layer) override;
  void SetSortingOrder(int order) override;

  Ref<SpriteView> Sprite;
  Ref<SpriteView> Shadow;
  Ref<SortingGroup> SG;
  KeyCurve Curve;  // The share of the way covered over the flight; empty is a straight line.

 private:
  Routine _Play(float duration, Vec3 from, Vec3 to, Callback<> callback);
  Routine _PlaySound(float delay);
};
