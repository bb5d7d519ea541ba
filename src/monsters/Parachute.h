#pragma once

#include "engine/Core.h"

class BaseChar;
class SkeletonView;
class SortingGroup;

// The canopy over a character that drops in. It hangs just behind its owner until the fall ends, then folds away.
class Parachute : public Component {
 public:
  static void Describe(Schema<Parachute>& schema);

  // Empty without an owner, or when the pool has none.
  static Ref<Parachute> Create(Ref<BaseChar> owner);
  void Set(Ref<BaseChar> owner);
  // Folds, and goes back to the pool.
  void End();
  void EachFrame() override;

  Ref<SkeletonView> Anim;
  Ref<SortingGroup> SG;
  Ref<SceneNode> Trans;
  Ref<BaseChar> Owner;

 private:
  Routine _End();
};
