/*
 * Looks up, measures and plays a player's clips by name. The readers go through Find or ClipsOf,
 * which hold the checks for an empty handle. Play is a CrossFade without a fade, and the routines
 * that wait look at the player again once a frame.
 */
#include "foundation/Extension.Keyframes.h"

namespace Extension {
namespace {

// WaitTime gives up on a clip whose time has not moved after this many frames.
constexpr int StartPolls = 100;

const KeyframePlayer::Clip* Find(Ref<KeyframePlayer> anim, std::string_view clip) {
  return anim && !clip.empty() ? anim->FindClip(clip) : nullptr;
}

bool IsPlaying(Ref<KeyframePlayer> anim, std::string_view clip) { return anim && anim->IsPlaying(clip); }

// A view of the player's own list, not a copy, so it must not be kept while that list can change.
std::span<const KeyframePlayer::Clip> ClipsOf(Ref<KeyframePlayer> anim) {
  return anim ? std::span(anim->Clips) : std::span<KeyframePlayer::Clip>();
}

}  // namespace

bool IsValidClip(Ref<KeyframePlayer> anim, std::string_view clip) { return Find(anim, clip) != nullptr; }

float GetLength(Ref<KeyframePlayer> anim, std::string_view clip) {
  return IsValidClip(anim, clip) ? Find(anim, clip)->Length() : 0;
}

WrapMode GetWrapMode(Ref<KeyframePlayer> anim, std::string_view clip) {
  return IsValidClip(anim, clip) && Find(anim, clip)->Loop ? WrapMode::Loop : WrapMode::Default;
}

std::string GetCurState(Ref<KeyframePlayer> anim) {
  const KeyframePlayer::Clip* best = nullptr;
  for (const auto& clip : ClipsOf(anim)) {
    // A playing clip of weight 0 can still be chosen here, whereas GetCurStates leaves it out.
    if (clip.IsPlaying && (!best || clip.Weight > best->Weight)) best = &clip;
  }
  return best ? best->Name : "";
}

std::vector<std::string> GetCurStates(Ref<KeyframePlayer> anim) {
  std::vector<std::string> names;
  for (const auto& clip : ClipsOf(anim)) {
    if (clip.IsPlaying && clip.Weight > 0) names.push_back(clip.Name);
  }
  return names;
}

void PlayingLog(Ref<KeyframePlayer> anim) {
  for (const auto& clip : ClipsOf(anim)) {
    if (clip.IsPlaying) Log::Info("Played: {0}", clip.Name);
  }
}

// The name is taken by value because the routine outlives the call that starts it.
Routine WaitTime(Ref<KeyframePlayer> anim, std::string clip, float time) {
  for (int polls = 0; IsPlaying(anim, clip); ++polls) {
    // Looked up anew each frame, so no clip pointer is held over a co_await.
    const float now = Find(anim, clip)->Time;
    // A time of exactly 0 counts as not started, so even a wait for 0 lasts until the clip's time
    // moves or 100 frames have passed. After that only the time counts: waiting for 0.5 goes on at
    // 0.48 and ends at 0.52.
    if (now == 0 ? polls >= StartPolls : now >= time) break;
    co_await NextFrame{};
  }
}

Routine Play(Ref<KeyframePlayer> anim, std::string clipName, bool useTimeScale, Callback<> callback) {
  return CrossFade(anim, std::move(clipName), useTimeScale, 0, std::move(callback));
}

Routine CrossFade(Ref<KeyframePlayer> anim, std::string clipName, bool useTimeScale, float fadeLenght,
                  Callback<> callback) {
  // A clip that could not be started ends the routine without the callback.
  if (!anim || !anim->CrossFade(clipName, fadeLenght)) co_return;
  // The flag belongs to the player, not to this one clip.
  anim->Unscaled = !useTimeScale;
  if (useTimeScale) co_return;
  while (IsPlaying(anim, clipName)) co_await NextFrame{};
  co_await NextFrame{};
  callback();
}

}  // namespace Extension
