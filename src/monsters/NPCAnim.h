#pragma once

#include "foundation/SimpleObj.h"

class SkeletonView;
struct NPCInfo;

// The body of an NPC that is drawn by a skeleton.
class NPCAnim : public SimplePoolObj {
 public:
  void Set(Shared<const NPCInfo> data, int grade, bool flip);

  Ref<SkeletonView> Anim;
};
