#pragma once

#include "foundation/DontDestroy.h"

class SkeletonView;

// The cache of skeletons: one inactive template for each pair of rig and sprite collection, copied for every caller.
// Copies that were handed out outlive their template.
class SkeletonManager : public DontDestroy<SkeletonManager> {
 public:
  // The size at which a rig is shown when the game asks for scale 1.
  static constexpr float RigScale = 0.25f;

  // A new, inactive copy; empty when there is no such rig. The scale of a pair's first load holds for all later ones.
  Ref<SkeletonView> Find(const std::string& name, const std::string& scName, float scale);
  // Forgets the templates that are drawn from this collection.
  void Unload(const std::string& scName);
  static void UnloadAll();

  std::map<std::string, Ref<SkeletonView>> Datas;  // By "<rig>-<collection>".
};
