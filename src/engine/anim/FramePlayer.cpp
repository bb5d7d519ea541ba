/*
 * Picks a clip's sprite from the time elapsed and hands it to the SpriteView only when the frame
 * index changes. Play resets the clock, EachFrame advances it, and both end in Show.
 */
#include "engine/anim/FramePlayer.h"

#include "engine/render/SpriteSheet.h"
#include "engine/render/SpriteView.h"

REGISTER_COMPONENT(FramePlayer);

void FramePlayer::Describe(Schema<FramePlayer>& schema) {
  schema.Inherit<Component>();
  FIELDS(Clips, DefaultClip, PlayOnEnable);
  OPERATIONS(Play, Stop);
}

void FramePlayer::WhenLoaded() {
  for (const Clip& clip : Clips) {
    // Show needs a last frame to stop at, and Length divides by the rate.
    if (clip.Frames.empty() || clip.Rate <= 0) throw std::runtime_error("a clip needs frames and a rate above 0");
    for (const std::string& frame : clip.Frames) {
      if (!SpriteSheet::Sprite(frame)) throw std::runtime_error("unknown sprite " + frame);
    }
  }
}

const FramePlayer::Clip* FramePlayer::FindClip(std::string_view name) const {
  const auto found = std::ranges::find(Clips, name, &Clip::Name);
  return found == Clips.end() ? nullptr : &*found;
}

bool FramePlayer::Play(const std::string& name) {
  const Clip* clip = FindClip(name);
  if (!clip || clip->Frames.empty()) return false;
  Playing = name;
  Time = 0;
  // No frame has index -1, so Show sets the sprite even if the previous clip stood at the same
  // index.
  Shown = -1;
  Show(*clip);
  return true;
}

void FramePlayer::WhenEnabled() {
  if (PlayOnEnable && !Clips.empty()) Play(DefaultClip.empty() ? Clips.front().Name : DefaultClip);
}

void FramePlayer::EachFrame() {
  const Clip* clip = IsPlaying() ? FindClip(Playing) : nullptr;
  if (!clip) return;
  Time += Clock::Delta();
  if (clip->Loop) Time = Math::Wrap(Time, clip->Length());
  // Stop clears only the name, so the clip is still valid for the last Show below.
  if (!clip->Loop && Time >= clip->Length()) Stop();
  Show(*clip);
}

void FramePlayer::Show(const Clip& clip) {
  // Time may run past the end of an unlooped clip: with 6 frames at 12 a second, 0.6 s would give
  // 7, which is held at 5.
  const int frame = std::min(Math::ToInt(Time * clip.Rate), static_cast<int>(clip.Frames.size()) - 1);
  if (std::exchange(Shown, frame) == frame) return;
  GetNode().GetOrAdd<SpriteView>()->SetSprite(SpriteSheet::Sprite(clip.Frames[frame]));
}
