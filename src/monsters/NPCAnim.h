#pragma once

#include "foundation/SimpleObj.h"

class SkeletonView;
class SortingGroup;
struct NPCAnimInfo;
struct NPCInfo;

// The body of an NPC that is drawn by a skeleton: a looping idle, now and then a reaction over it, and a darkened,
// tilted copy of itself for a shadow when its row asks for one.
class NPCAnim : public SimplePoolObj {
 public:
  static void Describe(Schema<NPCAnim>& schema);

  void Set(Shared<const NPCInfo> data, int grade, bool flip);
  // Loops on the body, and on the shadow copy.
  void Play(std::string_view clip);
  void PlayOnce(std::string_view clip);
  // The next reaction, 40 to 60 s from now.
  void RandRXTime();
  void ResetData();
  void Remove() override;
  void SetSortingLayer(int layer) override;
  void SetSortingOrder(int order) override;
  void EachFrame() override;

  Ref<SkeletonView> Anim;
  Ref<SkeletonView> AnimShadow;
  Ref<SortingGroup> SG;
  Shared<const NPCAnimInfo> AnimData;
  bool UseRX = false;
  float UpdateRXTime = 0;  // scaled seconds
  bool UseAnimShadow = true;
  float ShadowSize = 1;  // of the NPC's flat shadow for this body
};
