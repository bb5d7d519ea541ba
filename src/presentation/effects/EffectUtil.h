#pragma once

#include "engine/Core.h"

enum class eFireBone;

// How an effect template wants to be played.
class EffectUtil : public Component {
 public:
  static void Describe(Schema<EffectUtil>& schema);

  float PlayTime = 2;
  eFireBone FollowFireBone{};  // Where on a character it sits.
  bool IsUpdateDir = true;
  bool IsUpdateFlip = true;
  bool UseLowSpec = true;  // Whether the low graphics level thins it out.
};
