#pragma once

#include "engine/audio/SoundClip.h"

class Playback;

// The sound device. Game code uses SoundSource and SoundListener, which work the same while none is open.
namespace Mixer {

inline constexpr int SampleRate = 44100;

// A machine without a device is no error: the game is then silent.
void OpenDevice();
// For tests, in place of a device: each frame's sound is mixed into memory. Only what starts later is heard.
void OpenLoopback();
// What the loopback has mixed since the last call; x is the left channel, y the right.
std::vector<Vec2> TakeMix();

void Close();

// Once a frame, after everything has moved.
void Update();
// Silences the device while the application is paused, and no frames run.
void Suspend(bool suspended);

// For SoundSource and SoundClip. Empty when the clip cannot be heard.
Shared<Playback> Prepare(const SoundClip& clip);
// The device runs a little behind the clock; this keeps a playback until it has really ended.
void LetFinish(Shared<Playback> playback);
void Unload(const SoundClip& clip);

}  // namespace Mixer
