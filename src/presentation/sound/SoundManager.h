#pragma once

#include "foundation/DontDestroy.h"

class SoundAMB;
class SoundBGM;
class SoundSFX;
class SoundSource;

// The one way to music, ambience and effects, all by clip name. Every volume is multiplied by the clip's factor in
// the sound table and by the player's option. An empty name plays nothing.
class SoundManager : public DontDestroy<SoundManager> {
 public:
  static void Describe(Schema<SoundManager>& schema);

  static void PlayBGM(const std::string& clip, bool loop = true, float volume = 1);
  static void PlayAMB(int layer, const std::string& clip, float volume = 1, float fadeTime = 1);

  // Flat, and heard while the game is paused.
  static void PlaySound(const std::string& clip, float volume = 1);
  static void PlayDelaySound(const std::string& clip, float delay, bool ignoreTimeScale = false, float volume = 1);
  // At a place in the world, or following a node. They give an empty handle when nothing was started.
  static Ref<SoundSource> PlaySound(const std::string& clip, Vec3 position, float volume = 1);
  static Ref<SoundSource> PlaySound(const std::string& clip, Ref<SceneNode> parent, float volume = 1);
  // With a `playTime` of 0 it loops until its node is destroyed.
  static Ref<SoundSource> PlayLoopSound(const std::string& clip, Vec3 position, float playTime, float volume = 1);
  static Ref<SoundSource> PlayLoopSound(const std::string& clip, Ref<SceneNode> parent, float playTime,
                                        float volume = 1);

  // The effects whose names contain the text: a sound's numbered variants.
  static std::vector<std::string> GetSimilars(std::string_view clip);
  static float GetVolume(std::string_view clip, float volume);
  static void UpdateSoundOption();
  static void UpdateMusicOption();
  static void ResetSounds();

  Ref<SoundBGM> BGM;
  Ref<SoundAMB> AMB;
  Ref<SoundSFX> SFX;

 private:
  void OnAwake() override;
  static Routine PlayLater(std::string clip, float delay, bool ignoreTimeScale, float volume);
};

// Lets a template play an effect from a widget's signal: `OnClick: [OnPlay, OnClose]`.
class SoundEvent : public Component {
 public:
  static void Describe(Schema<SoundEvent>& schema);

  void OnPlay() { SoundManager::PlaySound(ClipName, Volume); }
  void OnPlayIf(bool toggle) { toggle ? OnPlay() : void(); }

  std::string ClipName;
  float Volume = 1;
};
