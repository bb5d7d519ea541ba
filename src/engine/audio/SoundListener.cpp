/*
 * Keeps the enabled listeners in the order of their enabling, and the last gives the position.
 * Disabling one erases it wherever it stands, so the one enabled before the last can take over
 * again.
 */
#include "engine/audio/SoundListener.h"

REGISTER_COMPONENT(SoundListener);

namespace {

std::vector<const SoundListener*> Enabled;
PerRun<bool> Paused;
PerRun<float> Gain(1);

}  // namespace

Vec3 SoundListener::Position() { return Enabled.empty() ? Vec3() : Enabled.back()->GetNode().Position(); }

bool SoundListener::IsPaused() { return *Paused; }

void SoundListener::SetPaused(bool paused) { Paused = paused; }

float SoundListener::Volume() { return *Gain; }

void SoundListener::SetVolume(float volume) { Gain = Math::Clamp01(volume); }

void SoundListener::WhenEnabled() { Enabled.push_back(this); }

void SoundListener::WhenDisabled() { std::erase(Enabled, this); }
