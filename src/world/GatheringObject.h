#pragma once

#include "foundation/BaseObject.h"

class InteractionObj;
class ObjectCollider;
class SkeletonView;
class SortingGroup;
class SpriteView;
class SoundSource;
class WorldText;
class UserSpawnGatheringObj;
struct GatheringObjInfo;
struct MapObjData;

// A crate, a heap or a patch of herbs that the squad searches once. Opening it draws its finds, which wait in it
// until they have all been taken; then it is cleared for good.
class GatheringObject : public BaseObject {
 public:
  static void Describe(Schema<GatheringObject>& schema);
  // Empty when no copy could be made.
  static Ref<GatheringObject> Create(const std::string& id, Vec3 pos, Shared<UserSpawnGatheringObj> userData);

  void Set(const std::string& id, Vec3 pos, Shared<UserSpawnGatheringObj> userData);
  // In seconds; 3 without a row.
  float GatheringTime() const;
  bool IsOpened() const;
  bool IsEmpty() const;
  void SetOpen(bool open);
  void SetClear(bool clear);
  // Opens it, the first time with its finds drawn, and shows what is in it; `endCallback` runs when that closes.
  void Open(Callback<> endCallback);
  void Clear();
  // Out of range does nothing.
  void RemoveItem(int index);
  // The leader at work, for as long as the search lasts.
  void PlayEffect();
  void StopEffect();

  void SetSortingLayer(int layer) override;
  void SetSortingOrder(int order) override;
  bool SetActive(bool active) override;
  void Remove() override;

  std::string ID;
  Shared<const GatheringObjInfo> Data;
  Shared<UserSpawnGatheringObj> UserData;
  Shared<const MapObjData> ObjData;
  bool UseAnim = false;
  Ref<SpriteView> ObjectSprite;
  Ref<SkeletonView> Anim;
  Ref<WorldText> ObjectName;
  Ref<SortingGroup> SG;
  Ref<InteractionObj> Interaction;
  std::vector<Ref<ObjectCollider>> Cols;
  Ref<SoundSource> EffectSound;
  float EffectSoundEndTime = 0;

 private:
  void UpdateColor();
  void UpdateBlock();
  Routine _PlayEffect(float duration);

  RoutineHandle EffectRoutine;
};
