#pragma once

#include "foundation/BaseObject.h"

class SkeletonView;
class SortingGroup;
struct Rig;
struct TrackEntry;

// A pooled world object whose whole look is one skeleton, which it gets afresh for each life. A `layer` is the number
// of a track. Asking for a clip that the skeleton lacks does nothing.
class AnimObject : public BaseObject {
 public:
  static void Describe(Schema<AnimObject>& schema);

  Ref<SkeletonView> Skeleton() const { return Anim; }
  const Rig& SkeletonData() const;
  // Figures are drawn facing left, so a flipped one faces right.
  bool IsFlip() const;
  int SortingOrder() const;

  void Init() override;
  void Remove() override;
  void SetPos(Vec3 pos) override;
  void SetFlip(bool flip) override;
  void SetSortingLayer(int layer) override;
  void SetSortingOrder(int order) override;
  virtual void UpdateSorting();

  virtual float Alpha() const;
  virtual void SetAlpha(float alpha);
  virtual std::string DefaultSkin() const { return "default"; }
  virtual std::string DefaultSkinHead() const { return {}; }
  virtual void SetSkin(std::string_view skinName);
  static void SetSlotColor(Ref<SkeletonView> skeleton, std::string_view slotName, Rgba c);
  bool IsShowSlot(std::string_view slotName) const;

  // False when there is no such skeleton.
  virtual bool LoadAnim(const std::string& animName, const std::string& scName, Vec3 pos, float scale, Vec3 rot);
  virtual bool LoadAnim(Ref<SkeletonView> animPrefab, Vec3 pos, float scale, Vec3 rot);
  // Every named event of every clip.
  virtual void OnEvent(Shared<TrackEntry> /*trackEntry*/, const std::string& /*eventName*/) {}

  // In seconds.
  float GetClipLength(std::string_view clip) const;
  bool IsPlaying(std::string_view clip, int layer) const;
  // Of the clip that plays there now; the next one starts at speed 1.
  virtual void SetSpeed(float speed, int layer);
  void PauseAnim(bool pause);
  // Leaves the clip running if it already plays on that track; PlayForce starts it again.
  void Play(std::string_view clip, int layer, bool loop, float mixDuration);
  virtual void PlayForce(std::string_view clip, int layer, bool loop, float mixDuration);
  // Cuts in, plays one pass, and fades the track out over `mixDuration`.
  virtual void PlayOnce(std::string_view clip, int layer, float mixDuration, float delay);
  virtual void Stop(int layer, float mixDuration);
  virtual void StopAll(float mixDuration);

  // The same on any skeleton.
  static void PlayForce(Ref<SkeletonView> anim, std::string_view clip, int layer, bool loop, float mixDuration);
  static void PlayOnce(Ref<SkeletonView> anim, std::string_view clip, int layer, float mixDuration, float delay);
  static void Stop(Ref<SkeletonView> anim, int layer, float mixDuration);
  static void StopAll(Ref<SkeletonView> anim, float mixDuration);

  Ref<SkeletonView> Anim;  // Empty until a load succeeds, and again from the frame after Remove.
  Ref<SortingGroup> SG;
  std::vector<Rgba> Colors;
  float AnimSpeed = 1;  // As last given to SetSpeed.

 protected:
  // Sends the skeleton's events to OnEvent. False when there is no skeleton.
  bool ListenToAnim();
};
