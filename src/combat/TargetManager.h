#pragma once

#include "engine/scene/LifeRef.h"
#include "foundation/Singleton.h"

class BaseObject;
class TargetMark;
class TargetRange;

// Shows the squad's targeting on the ground: a circle at its range, a ring under the leader's target, and a lock-on
// mark on whatever a strike is called on.
class TargetManager : public Singleton<TargetManager> {
 public:
  struct MarkData {
    Ref<BaseObject> Target;
    LifeRef<TargetMark> Mark;  // Empty once a change of zone has cleared it away.
  };
  using TargetData = MarkData;
  using LockOnData = MarkData;

  static void Describe(Schema<TargetManager>& schema);

  void Add(Ref<BaseObject> target);
  void Del(Ref<BaseObject> target);
  void SetTargeting(bool active);

  // The range circle. `offset` is its centre, from what it follows.
  void UpdateRange(Ref<SceneNode> follow, Vec3 offset, float radius);
  void SetFollow(Ref<SceneNode> follow);
  void SetColor(Rgba c);
  void SetWidth(float width);
  // Gives it the look for the time of day, and for whether there is a target.
  void UpdateTargeting();
  void SetActive(bool active);

  void AddLockOn(Ref<BaseObject> target);
  void DelLockOn(Ref<BaseObject> target);
  void RemoveAllLockOn();

  // Takes away the marks of targets that were removed from the world while marked.
  void EachFrame() override;

  Rgba ColorDay, ColorNight, ColorTargetDay, ColorTargetNight;
  Ref<TargetRange> Range;
  bool IsTargeting = false;
  std::vector<TargetData> Datas;
  std::vector<LockOnData> LockOnDatas;

 protected:
  void OnAwake() override;
};
