#pragma once

#include "data/TableAccessor.h"

// A body: its skeleton, how that is placed, and the bones that carry the aim, the hit boxes, the guns and the shield.
// A bone is a path in the skeleton; an empty one means that the body has no such point.
struct SkeletonInfo {
  std::string SkeletonID;
  std::string SlotID;
  std::string Asset;             // the skeleton
  std::string SCName;            // the sprite collection of its attachments
  float Radius = 0, Height = 0;  // width and height of the body rectangle
  float HeightAim = 0;           // of the aim axis, above Pos.y
  Vec3 Offset;
  Vec3 Pos;         // of the skeleton under its character
  float Scale = 0;  // at which the skeleton is built
  Vec3 Rot;         // Euler angles in degrees
  std::string BoneAim;

  // Hit boxes: the bone, then the box's centre relative to it and its size.
  std::string BoneHead;
  Vec3 BoneHeadPos;
  Vec2 BoneHeadSize;
  std::string BoneBodyT;
  Vec3 BoneBodyTPos;
  Vec2 BoneBodyTSize;
  std::string BoneBodyB;
  Vec3 BoneBodyBPos;
  Vec2 BoneBodyBSize;

  bool UseGun = false;  // has the "2H_", "1H_" and "UH_" bones of weapon parts
  // Gun points, and the muzzle relative to each.
  std::string BoneGun1, BoneGun2, BoneGun3;
  Vec3 BoneGunPos1, BoneGunPos2, BoneGunPos3;
  std::string BoneShield;
};

using SkeletonInfoTable = DataParser<std::string, SkeletonInfo>;

struct SKELETON_INFO : TableAccessor<SkeletonInfoTable> {
  static std::string GetSlotID(std::string_view id);
};
