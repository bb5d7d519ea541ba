#pragma once

#include "engine/anim/KeyframePlayer.h"

// Value curves, and the clips of a KeyframePlayer by name. A missing player or clip gives an empty result.
namespace Extension {

inline float GetDuration(const KeyCurve& curve) { return curve.Duration(); }

enum class WrapMode { Default, Loop };

bool IsValidClip(Ref<KeyframePlayer> anim, std::string_view clip);
float GetLength(Ref<KeyframePlayer> anim, std::string_view clip);
WrapMode GetWrapMode(Ref<KeyframePlayer> anim, std::string_view clip);
// The names of the playing clip of greatest weight (the first of equals), and of all that have any weight.
std::string GetCurState(Ref<KeyframePlayer> anim);
std::vector<std::string> GetCurStates(Ref<KeyframePlayer> anim);
void PlayingLog(Ref<KeyframePlayer> anim);

// Until the clip has reached that time, or is no longer playing.
Routine WaitTime(Ref<KeyframePlayer> anim, std::string clip, float time);
// With `useTimeScale` these end at once and never call back. Otherwise they play the clip on real time, and call back
// a frame after its end.
Routine Play(Ref<KeyframePlayer> anim, std::string clipName, bool useTimeScale, Callback<> callback);
Routine CrossFade(Ref<KeyframePlayer> anim, std::string clipName, bool useTimeScale, float fadeLenght,
                  Callback<> callback);

}  // namespace Extension
