#pragma once

#include "data/TableAccessor.h"

// The animated body of an NPC at one grade.
struct NPCAnimInfo {
  int Index = 0;
  std::string NPCID;
  int Grade = 0;
  std::string SkeletonID;
  std::string Layer;                 // the physics layer of the body
  bool AnimShadow = false;           // casts the shadow of its skeleton instead of a flat one
  std::string Idle;                  // the looping animation
  std::vector<std::string> Idle_RX;  // now and then one of these plays over it
};

using NPCAnimInfoTable = DataParser<int, NPCAnimInfo>;

struct NPC_ANIM_INFO : TableAccessor<NPCAnimInfoTable> {
  static Row Get(std::string_view id, int grade);
};
