/*
 * Advances the playing clips and blends their curves onto node properties. CrossFade starts a clip
 * and makes it the leading one; EachFrame then shifts weight towards it, writes the result through
 * Sample and retires clips that have faded out or ended.
 */
#include "engine/anim/KeyframePlayer.h"

REGISTER_COMPONENT(KeyframePlayer);

void KeyframePlayer::Describe(Schema<KeyframePlayer>& schema) {
  schema.Inherit<Component>();
  FIELDS(Clips, PlayOnEnable, Unscaled);
  OPERATIONS(Play, Stop);
}

float KeyframePlayer::Clip::Length() const {
  float length = 0;
  for (const Curve& curve : Curves) length = std::max(length, curve.Keys.Duration());
  return length;
}

KeyframePlayer::Clip* KeyframePlayer::FindClip(std::string_view name) {
  const auto found = std::ranges::find(Clips, name, &Clip::Name);
  return found == Clips.end() ? nullptr : &*found;
}

bool KeyframePlayer::IsPlaying(std::string_view name) {
  const Clip* clip = FindClip(name);
  return clip && clip->IsPlaying;
}

bool KeyframePlayer::CrossFade(const std::string& name, float seconds) {
  Clip* clip = FindClip(name);
  if (!clip) return false;
  // Without a fade the other clips end here; with one they play on while EachFrame lowers their
  // weights.
  if (seconds <= 0) Stop();
  Leading = name;
  FadeSeconds = seconds;
  clip->IsPlaying = true;
  clip->Time = 0;
  // At weight 0 the Sample below skips the clip, so a fade begins from what the nodes show now.
  clip->Weight = seconds > 0 ? 0 : 1;
  Sample();
  return true;
}

void KeyframePlayer::Stop() {
  for (Clip& clip : Clips) clip.IsPlaying = false;
}

void KeyframePlayer::WhenEnabled() { Play(PlayOnEnable); }

void KeyframePlayer::EachFrame() {
  const float delta = Unscaled ? Clock::RealDelta() : Clock::Delta();
  if (delta <= 0) return;
  for (Clip& clip : Clips) {
    if (!clip.IsPlaying) continue;
    clip.Time += delta;
    // With a fade of 0.5 s, a frame of 0.1 s moves each weight by 0.2.
    if (FadeSeconds > 0) clip.Weight = Math::Approach(clip.Weight, clip.Name == Leading ? 1 : 0, delta / FadeSeconds);
  }
  Sample();
  // Clips end only after Sample, so one that has just passed its end is still written once at that
  // time.
  for (Clip& clip : Clips) {
    if (clip.Weight <= 0 || (!clip.Loop && clip.Time >= clip.Length())) clip.IsPlaying = false;
  }
}

void KeyframePlayer::Sample() {
  float total = 0;
  for (const Clip& clip : Clips) {
    if (!clip.IsPlaying || clip.Weight <= 0) continue;
    total += clip.Weight;
    // Dividing by the total so far makes a running average: weights 0.75 and 0.25 are shown at 1
    // and then 0.25, which leaves three parts of the first to one of the second.
    Show(clip, clip.Weight / total);
  }
}

void KeyframePlayer::Show(const Clip& clip, float weight) {
  const float time = clip.Loop && clip.Length() > 0 ? Math::Wrap(clip.Time, clip.Length()) : clip.Time;
  for (const Curve& curve : clip.Curves) {
    SceneNode& node = curve.Node ? *curve.Node : GetNode();
    const Vec4 value(curve.Keys.Evaluate(time));
    WriteProperty(node, curve.Property, Math::Blend(ReadProperty(node, curve.Property), value, weight));
  }
}
