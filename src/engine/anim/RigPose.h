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

  // Turns a pose's numbers (Rig::SetupPose with the clips laid over it) into Bones, and keeps the slots' alphas. The
  // overrides are in order of bone. The bones whose bits are set in `left` (64 a word, and `leftBeyond` for the words
  // past it) are left as they were, and none of them may have an override.
  void Solve(const Rig& rig, std::span<const float> channels, std::span<const Override> overrides,
             std::span<const uint64_t> left = {}, uint64_t leftBeyond = 0);
  // The bone that an override gives, from the bones as they now stand, as solving gives it.
  Affine Given(const Override& given) const {
    return given.Parent < 0 ? given.Local : Bones[given.Parent] * given.Local;
  }

  // The slot's alpha. Of the numbers, only these are read once the pose is solved: the rest are worked out afresh
  // each time.
  float Alpha(const Rig& rig, int slot) const {
    return Alphas.empty() ? rig.SetupPose[rig.AlphaChannel(slot)] : Alphas[slot];
  }

  std::vector<Affine> Bones;
  // By slot; empty while they are the rig's own, as in most poses, which then write none of them.
  std::vector<float> Alphas;
};

// Scales, then turns by degrees, then moves.
Affine MakePlacement(Vec2 at, float turn, Vec2 scale);
