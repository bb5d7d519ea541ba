#pragma once

#include "presentation/effects/EffectUtil.h"

class BaseChar;
class ParticleView;
class SortingGroup;

// A pooled holder that plays one pooled effect (a flash, a hit, an aura), and can follow, turn and sort it. Effects
// are drawn facing left. The setters return the holder, so they chain. Keep one as a LifeRef.
class PlayEffect : public Component {
 public:
  static constexpr float DefaultPlayTime = 10;

  static void Describe(Schema<PlayEffect>& schema);

  // Each gives an empty handle for an empty name. A looping effect plays until it is removed.
  static Ref<PlayEffect> Create(const std::string& effectName, Ref<SceneNode> parent, bool loop = false);
  static Ref<PlayEffect> Create(const std::string& effectName, float playTime, Ref<SceneNode> parent);
  static Ref<PlayEffect> Create(const std::string& effectName, float playTime, Vec3 pos, float scale);

  void Set(const std::string& effectName);
  void Play(bool loop);
  void Play(float playTime);
  void Remove();

  Ref<PlayEffect> SetPos(Vec3 pos);
  Ref<PlayEffect> SetScale(float scale);
  Ref<PlayEffect> SetDir(Vec3 dir, bool isFlip);
  Ref<PlayEffect> SetSpeed(float speed);
  // Just in front of that order.
  Ref<PlayEffect> SetSortingOrder(int sortingOrder);
  Ref<PlayEffect> SetLayer(std::string_view layerName);
  // The two functions are asked every frame, so they must hold handles, and cope with those having gone empty.
  Ref<PlayEffect> SetFollow(Ref<SceneNode> follow, Vec3 offset, std::function<Vec3()> calDir = {},
                            std::function<bool()> calFlip = {});
  // At the character's point that the effect names.
  Ref<PlayEffect> SetFollow(Ref<BaseChar> c, bool updateSorting, bool updateDir);

  eFireBone FollowFireBone() const { return Util ? Util->FollowFireBone : eFireBone{}; }
  // As its effect's settings said when it was set (both true with no effect).
  bool IsUpdateDir() const { return UpdateDir; }
  bool IsUpdateFlip() const { return UpdateFlip; }
  // The offset from what it follows, turned to its direction.
  Vec3 GetLocation() const;

  void EachFrame() override;
  void PrefetchHook() const override { Follow.Prefetch(3); }

  // What a frame of a holder that follows or turns reads of it lies on the two lines after the component's first: what
  // it follows and where, how it turns (its effect's settings, kept here so that a frame does not read the effect's),
  // and the two functions that turn it.
 private:
  Ref<SceneNode> Follow;
  uint32_t FollowedLife = 0;

 public:
  bool FollowSorting = false;
  bool HasChildSG = false;

 private:
  bool UpdateDir = true;
  bool UpdateFlip = true;
  Vec3 Offset;

 public:
  float PlayTime = DefaultPlayTime;

 private:
  std::function<Vec3()> CalDir;
  std::function<bool()> CalFlip;

 public:
  Ref<EffectUtil> Util;

 private:
  static Ref<PlayEffect> Load(const std::string& effectName, Ref<SceneNode> parent);
  void InitSG();
  Routine RemoveAfter(float seconds);

  Ref<SortingGroup> SG;
  Ref<SceneNode> Eff;
  std::vector<Ref<ParticleView>> Particles;
  std::vector<Ref<SortingGroup>> ChildSGList;  // The effect's own groups on the Object layer.
};
