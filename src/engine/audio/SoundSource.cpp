/*
 * Keeps each source's voices and moves their time by the seconds it is given, whether or not a
 * voice has an output. Play and PlayOneShot go through Begin, which adds a voice and lists the
 * source in Playing. AdvanceAll then visits the listed sources, updates their outputs and drops
 * the voices that have ended. Stop, or an Advance that leaves no voices, takes the source off the
 * list.
 */
#include "engine/audio/SoundSource.h"

#include "engine/audio/Mixer.h"
#include "engine/audio/Playback.h"
#include "engine/audio/SoundListener.h"

REGISTER_COMPONENT(SoundSource);

namespace {

ActiveList<SoundSource> Playing;

}  // namespace

void SoundSource::Describe(Schema<SoundSource>& schema) {
  schema.Inherit<Component>();
  schema.Field("Volume", &SoundSource::Gain);
  FIELDS(Clip, Loop, PlayOnEnable, Pitch, IgnoreListenerPause, IgnoreListenerVolume, Mute);
  FIELDS(SpatialBlend, MinDistance, MaxDistance, RollOff);
}

void SoundSource::WhenEnabled() {
  if (PlayOnEnable) Play();
}

void SoundSource::Play() {
  // One-shots stay, so at most one voice at a time follows Loop.
  std::erase_if(Voices, [](const Voice& voice) { return !voice.IsOneShot; });
  Begin({.Clip = Clip});
}

void SoundSource::PlayOneShot(Shared<const SoundClip> clip, float volumeScale) {
  Begin({.Clip = std::move(clip), .VolumeScale = volumeScale, .IsOneShot = true});
}

// The output starts at the end of the frame, by when the caller has set the volume and the pitch.
void SoundSource::Begin(Voice voice) {
  if (!voice.Clip || !IsActiveAndEnabled()) return;
  voice.Output = Mixer::Prepare(*voice.Clip);
  Voices.push_back(std::move(voice));
  Playing.Add(*this, PlayingSlot);
}

void SoundSource::Stop() {
  Voices.clear();
  Playing.Remove(PlayingSlot);
}

void SoundSource::AdvanceAll(float seconds) {
  Playing.ForEach([seconds](SoundSource& source) { source.Advance(seconds); });
}

void SoundSource::DropAllOutputs() {
  Playing.ForEach([](SoundSource& source) {
    // The voices keep their clip and time, and Advance goes on counting them without an output.
    for (Voice& voice : source.Voices) voice.Output = nullptr;
  });
}

void SoundSource::Advance(float seconds) {
  for (Voice& voice : Voices) {
    if (voice.Output) Apply(voice);
    if (!IsHeld()) voice.Time += seconds * Rate();
    if (voice.Time < voice.Clip->Length) continue;
    if (Loop && !voice.IsOneShot) {
      // Keeps the overshoot, so that a loop does not drift: 2.1 s into a 2 s clip goes on from 0.1
      // s.
      voice.Time = Math::Wrap(voice.Time, voice.Clip->Length);
    } else {
      if (voice.Output) Mixer::LetFinish(voice.Output);
      // Marks the voice as over; it is erased after the loop, since erasing here would upset the
      // walk over Voices.
      voice.Clip = nullptr;
    }
  }
  std::erase_if(Voices, [](const Voice& voice) { return !voice.Clip; });
  if (Voices.empty()) Playing.Remove(PlayingSlot);
}

void SoundSource::Apply(const Voice& voice) const {
  const Vec3 offset = GetNode().Position() - SoundListener::Position();
  const float distance = Math::Length(offset);
  // With distances 1 and 500, a source 250.5 away is heard at 0.5; a SpatialBlend of 0.5 then
  // makes the falloff 0.25. The small floor keeps a MaxDistance of 0 from dividing by zero.
  const float heard = RollOff.Keys.empty() ? 1 - Math::BlendFraction(MinDistance, MaxDistance, distance)
                                           : Math::Clamp01(RollOff.Evaluate(distance / std::max(MaxDistance, 1e-3f)));
  const float falloff = SpatialBlend * (1 - heard);
  // Within the near distance the pan narrows, so that a sound at the listener's feet does not jump between the ears.
  const float pan = SpatialBlend * offset.x / std::max({distance, MinDistance, 1.f});
  const float master = IgnoreListenerVolume ? 1 : SoundListener::Volume();
  const float gain = Mute ? 0 : Gain * voice.VolumeScale * master * (1 - falloff);
  voice.Output->Update({.Gain = Math::Clamp01(gain),
                        .Pan = std::isfinite(pan) ? Math::Clamp(pan, -1, 1) : 0,
                        .Pitch = Rate(),
                        .Loop = Loop && !voice.IsOneShot,
                        .Paused = IsHeld()});
}

bool SoundSource::IsHeld() const { return !IgnoreListenerPause && SoundListener::IsPaused(); }

// The comparison is false for NaN too, which thus gets 0.05. As the rate is never zero or
// negative, a voice that is not held always moves towards its end.
float SoundSource::Rate() const { return Pitch > 0.05f ? std::min(Pitch, 8.f) : 0.05f; }
