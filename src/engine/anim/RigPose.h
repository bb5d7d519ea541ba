#pragma once

#include "engine/anim/Rig.h"
#include "engine/render/DrawList.h"

// Where a rig's bones are, in the rig's own space: before the skeleton's scale and mirroring.
struct RigPose {
  // A bone that is placed from outside, relative to an earlier bone or (-1) to the rig.
  struct Override {
    int Bone = 0;
    int Parent = -1;
    Affine Local;
  };

  // Turns Channels into Bones. The overrides are in order of bone.
  void Solve(const Rig& rig, std::span<const Override> overrides);

  std::vector<float> Channels;
  std::vector<Affine> Bones;
};

// Scales, then turns by degrees, then moves.
Affine MakePlacement(Vec2 at, float turn, Vec2 scale);
