#pragma once

#include "engine/anim/SkeletonView.h"

// A humanoid that is dressed and armed by hand, with no character behind it: for the rig's tests, pictures and bench.
struct Mannequin {
  explicit Mannequin(Vec2 position = {}, const std::string& body = "Ranger", const std::string& head = "Head_Crop");

  // Holds a sprite of "Weapons" as its kind is held, and stands idle. `tuned` fits every part that the gun takes.
  void Arm(const std::string& weapon, bool tuned = false);
  void AimAt(float degrees);

  Ref<SkeletonView> View;
  Ref<SceneNode> Aim;
  std::string Category;  // the folder of its weapon's clips
};
