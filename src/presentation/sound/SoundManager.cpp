/*
 * Turns static calls by clip name into calls on the BGM, AMB and SFX channels of the single
 * instance. Volumes pass through GetVolume, and the channel then applies the player's scale, so
 * callers should include neither factor. OnAwake gives the channels their first scales; after an
 * option changes, UpdateSoundOption or UpdateMusicOption has to be called for them to follow.
 */
#include "presentation/sound/SoundManager.h"

#include "data/common/SoundInfo.h"
#include "player/USER.h"
#include "player/UserOption.h"
#include "presentation/sound/SoundAMB.h"
#include "presentation/sound/SoundBGM.h"
#include "presentation/sound/SoundSFX.h"

REGISTER_COMPONENT(SoundManager);
REGISTER_COMPONENT(SoundEvent);

void SoundManager::Describe(Schema<SoundManager>& schema) { FIELDS(BGM, AMB, SFX); }

void SoundEvent::Describe(Schema<SoundEvent>& schema) {
  FIELDS(ClipName, Volume);
  OPERATIONS(OnPlay, OnPlayIf);
}

// Ambience has no option of its own and follows MusicScale, here and in UpdateMusicOption.
void SoundManager::OnAwake() {
  BGM->Init(USER::Option()->MusicScale);
  AMB->Init(USER::Option()->MusicScale);
  SFX->Init(USER::Option()->SoundScale);
}

// A table factor of 0.5 and a `volume` of 0.8 give 0.4, still before the player's scale.
float SoundManager::GetVolume(std::string_view clip, float volume) { return SOUND_INFO::GetVolume(clip) * volume; }

void SoundManager::PlayBGM(const std::string& clip, bool loop, float volume) {
  Inst()->BGM->Play(clip, loop, GetVolume(clip, volume));
}

void SoundManager::PlayAMB(int layer, const std::string& clip, float volume, float fadeTime) {
  Inst()->AMB->Play(layer, clip, GetVolume(clip, volume), fadeTime);
}

void SoundManager::PlaySound(const std::string& clip, float volume) {
  Inst()->SFX->Play(clip, GetVolume(clip, volume));
}

Ref<SoundSource> SoundManager::PlaySound(const std::string& clip, Vec3 position, float volume) {
  return Inst()->SFX->Play3D(clip, position, {}, GetVolume(clip, volume));
}

Ref<SoundSource> SoundManager::PlaySound(const std::string& clip, Ref<SceneNode> parent, float volume) {
  // The starting position is read from `parent`, so it must not be null. The overload for a fixed
  // place passes an empty parent instead.
  return Inst()->SFX->Play3D(clip, parent->Position(), parent, GetVolume(clip, volume));
}

Ref<SoundSource> SoundManager::PlayLoopSound(const std::string& clip, Vec3 position, float playTime, float volume) {
  return Inst()->SFX->Play3DLoop(clip, position, {}, playTime, GetVolume(clip, volume));
}

Ref<SoundSource> SoundManager::PlayLoopSound(const std::string& clip, Ref<SceneNode> parent, float playTime,
                                             float volume) {
  return Inst()->SFX->Play3DLoop(clip, parent->Position(), parent, playTime, GetVolume(clip, volume));
}

void SoundManager::PlayDelaySound(const std::string& clip, float delay, bool ignoreTimeScale, float volume) {
  Inst()->StartRoutine(PlayLater(clip, delay, ignoreTimeScale, volume));
}

// Takes the name by value because the wait can outlast the caller's string. At most one of the two
// waits runs, and neither does for a delay of 0 or less. The volume arrives without the table
// factor, since PlaySound applies it; multiplying it in earlier would count it twice.
Routine SoundManager::PlayLater(std::string clip, float delay, bool ignoreTimeScale, float volume) {
  if (delay > 0 && ignoreTimeScale) co_await RealSeconds{delay};
  if (delay > 0 && !ignoreTimeScale) co_await Seconds{delay};
  PlaySound(clip, volume);
}

std::vector<std::string> SoundManager::GetSimilars(std::string_view clip) { return Inst()->SFX->GetSimilars(clip); }
void SoundManager::UpdateSoundOption() { Inst()->SFX->SetScale(USER::Option()->SoundScale); }

void SoundManager::UpdateMusicOption() {
  Inst()->BGM->SetScale(USER::Option()->MusicScale);
  Inst()->AMB->SetScale(USER::Option()->MusicScale);
}

void SoundManager::ResetSounds() { Inst()->SFX->ResetSounds(); }
