#pragma once

#include "engine/audio/SoundSource.h"

// Fades of a single source, on real time, which the caller runs on one of its own objects. An empty curve is a
// straight line. Both end quietly if the source goes.
namespace Sound {

Routine FadeOut(Ref<SoundSource> source, float fadeTime, KeyCurve curve, bool destroy);
Routine FadeIn(Ref<SoundSource> source, float delay, float fadeTime, float volume, KeyCurve curve);

}  // namespace Sound
