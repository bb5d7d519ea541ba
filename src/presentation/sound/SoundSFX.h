#pragma once

#include "presentation/sound/SoundBase.h"

// The effects channel. Flat effects mix on its own source; each positional one is an object in the world.
class SoundSFX : public SoundBase {
 public:
  void Init(float scale) override;
  // The scale acts twice on an effect: on the listener, and on its source.
  void SetScale(float scale) override;

  void Play(const std::string& clip, float volume);
  // Cuts every flat effect.
  void Stop() { CurData().Source->Stop(); }
  // These give an empty handle when nothing was started. With no parent the sound stays under the channel.
  Ref<SoundSource> Play3D(const std::string& clip, Vec3 position, Ref<SceneNode> parent, float volume);
  // With a `playTime` of 0 it loops until its owner destroys it.
  Ref<SoundSource> Play3DLoop(const std::string& clip, Vec3 position, Ref<SceneNode> parent, float playTime,
                              float volume);
  std::vector<std::string> GetSimilars(std::string_view clip) const;
  // Forgets what is playing, which plays on.
  void ResetSounds();

 private:
  static constexpr int OverlapCount = 3;          // The most positional copies of one clip at once.
  static constexpr float NonOverlapTime = 0.01f;  // The least time between their starts.

  Shared<const SoundClip> FindAudible(const std::string& clip) const;
  Ref<SoundSource> CreateOneShot(const std::string& clip, Vec3 position, Ref<SceneNode> parent, float volume,
                                 bool loop);

  OrderedMap<std::string, Shared<const SoundClip>> Clips;
  OrderedMap<std::string, double> StartTimes;
  OrderedMap<std::string, std::vector<Ref<SoundSource>>> PlayDatas;  // Oldest first.
};
