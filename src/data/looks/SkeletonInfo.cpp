/*
 * Declares the skeleton table, with its assets, body measures and the bones for aiming, hits and
 * guns, and looks up a skeleton's slot set.
 */
#include "data/looks/SkeletonInfo.h"

#include "foundation/tables/DefineTable.h"

DEFINE_TABLE(std::string, SkeletonInfo) {
  COLUMNS(SkeletonID);
  COLUMNS(SlotID).Row("CharSlotInfo", "SlotID");
  COLUMNS(Asset).Asset("skeleton").Required();
  COLUMNS(SCName).Asset("collection").Required();
  COLUMNS(Radius, Height, HeightAim, Offset, Pos);
  COLUMNS(Scale).Positive();
  COLUMNS(Rot, BoneAim, BoneHead, BoneHeadPos, BoneHeadSize, BoneBodyT, BoneBodyTPos, BoneBodyTSize, BoneBodyB,
          BoneBodyBPos, BoneBodyBSize, UseGun, BoneGun1, BoneGunPos1, BoneGun2, BoneGunPos2, BoneGun3, BoneGunPos3,
          BoneShield);
}

// An unknown skeleton and one with a blank SlotID both give an empty string.
std::string SKELETON_INFO::GetSlotID(std::string_view id) {
  const Row row = Get(id);
  return row ? row->SlotID : std::string();
}
