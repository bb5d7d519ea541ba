#pragma once

#include "engine/audio/SoundClip.h"

class Playback;

// Plays one clip, and any number of one-shots over it, from its node's place. What is playing goes by the engine's
// real clock, so it is the same with and without a sound device. Deactivating the node stops everything.
class SoundSource : public Component {
 public:
  static void Describe(Schema<SoundSource>& schema);

  // Starts Clip from its beginning. Does nothing without one, or on an inactive node.
  void Play();
  void PlayOneShot(Shared<const SoundClip> clip, float volumeScale = 1);
  // Cuts the one-shots too.
  void Stop();
  // Also while the listener's pause holds it.
  bool IsPlaying() const { return !Voices.empty(); }

  float Volume() const { return Gain; }
  // Held to 0..1.
  void SetVolume(float volume) { Gain = Math::Clamp01(volume); }

  void WhenEnabled() override;
  void WhenDisabled() override { Stop(); }

  // For the mixer.
  static void AdvanceAll(float seconds);
  static void DropAllOutputs();

  Shared<const SoundClip> Clip;  // Read by Play.
  bool Loop = false;
  bool PlayOnEnable = false;
  float Pitch = 1;  // Speed and pitch together.
  bool IgnoreListenerPause = false;
  bool IgnoreListenerVolume = false;
  bool Mute = false;  // Plays on, unheard.
  // The share of the sound that is positional: it pans, and fades linearly to nothing between the two distances.
  float SpatialBlend = 0;
  float MinDistance = 1;
  float MaxDistance = 500;
  // In place of the straight fade: the share heard, by the distance over MaxDistance. Empty is the straight fade.
  KeyCurve RollOff;

 private:
  struct Voice {
    Shared<const SoundClip> Clip;
    float VolumeScale = 1;
    bool IsOneShot = false;
    float Time = 0;
    Shared<Playback> Output;  // Empty when nothing can be heard.
  };

  void Begin(Voice voice);
  void Advance(float seconds);
  void Apply(const Voice& voice) const;
  bool IsHeld() const;
  float Rate() const;

  float Gain = 1;
  std::vector<Voice> Voices;
  ActiveSlot PlayingSlot;
};
