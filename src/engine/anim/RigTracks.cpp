#include "engine/anim/RigTracks.h"

#include "engine/anim/SkeletonView.h"

namespace {

// Speeds are ratios of table values, so they can be infinite.
constexpr float MostPassesAStep = 64;

float MixOf(const TrackEntry& entry) {
  return entry.MixTime < entry.MixDuration ? entry.MixTime / entry.MixDuration : 1;
}

float ClipTimeOf(const TrackEntry& entry) {
  const double duration = entry.Clip->Duration, time = std::max(entry.TrackTime, 0.0);
  if (!entry.Loop) return static_cast<float>(std::min(time, duration));
  // In the first two passes the remainder needs no division: the time itself, then the time less one pass, which is
  // exact while the time is at most twice the clip. Both are what fmod gives.
  if (time < duration) return static_cast<float>(time);
  if (time < 2 * duration) return static_cast<float>(time - duration);
  return static_cast<float>(std::fmod(time, duration));
}

void MoveOn(TrackEntry& entry, float seconds) {
  entry.MixTime += seconds;
  const float step = seconds * entry.TimeScale;
  if (entry.Clip && step > 0) entry.TrackTime += std::min(step, entry.Clip->Duration * MostPassesAStep);
}

// Those from `from` up to, but not at, the entry's present time.
void CollectEvents(const Shared<TrackEntry>& entry, double from, std::vector<RigTracks::FiredEvent>& fired) {
  if (!entry->Clip || entry->Clip->Events.empty()) return;
  const double duration = entry->Clip->Duration, to = entry->TrackTime;
  const int last = entry->Loop ? Math::FloorToInt(to / duration) : 0;
  // Rounding up and going back one takes in an event at the very end of the pass before.
  const int first = entry->Loop ? std::max(Math::CeilToInt(from / duration) - 1, 0) : 0;
  for (int pass = first; pass <= last; ++pass) {
    for (const RigClip::Event& event : entry->Clip->Events) {
      const double time = pass * duration + event.Time;
      if (time >= from && time < to) fired.push_back({entry, &event});
    }
  }
}

void Sample(const TrackEntry& entry, float* pose) {
  if (!entry.Clip) return;
  const float fraction = ClipTimeOf(entry) / entry.Clip->Duration;
  for (const RigClip::Curve& curve : entry.Clip->Curves) {
    const int last = static_cast<int>(curve.Samples.size()) - 1;
    const float place = fraction * static_cast<float>(last);
    const int index = static_cast<int>(place);
    const float from = curve.Samples[index], to = curve.Samples[std::min(index + 1, last)];
    pose[curve.Channel] = from + (to - from) * (place - static_cast<float>(index));
  }
}

bool ShowAttachments(const TrackEntry& entry, std::span<const std::string*> shown) {
  if (!entry.Clip || entry.Clip->Showings.empty()) return false;
  const float time = ClipTimeOf(entry);
  bool any = false;
  for (const RigClip::Showing& showing : entry.Clip->Showings) {
    if (time < showing.From || time >= showing.Until) continue;
    shown[showing.Slot] = &showing.Attachment;
    any = true;
  }
  return any;
}

// The first `turns` numbers are angles, which go the short way round: a finished roll must not unwind.
void Blend(std::vector<float>& pose, const std::vector<float>& other, float mix, size_t turns) {
  // Mostly no turn changes by more than half a round, and then every number blends alike, in one loop that the
  // compiler can run several numbers at a time.
  bool anyLong = false;
  for (size_t i = 0; i < turns; ++i) anyLong |= std::abs(other[i] - pose[i]) > 180;
  const size_t plain = anyLong ? turns : 0;
  for (size_t i = 0; i < plain; ++i) {
    const float change = other[i] - pose[i];
    pose[i] += (std::abs(change) > 180 ? Math::AngleDelta(pose[i], other[i]) : change) * mix;
  }
  float* const to = pose.data();
  const float* const from = other.data();
  for (size_t i = plain; i < pose.size(); ++i) to[i] += (from[i] - to[i]) * mix;
}

}  // namespace

void RigTracks::Changing() const {
  if (Owner) Owner->SolveOwed();
}

Shared<TrackEntry> RigTracks::Set(int track, Shared<const RigClip> clip, bool loop) {
  Changing();
  if (track >= std::ssize(Tracks)) Tracks.resize(track + 1);
  auto& entries = Tracks.at(track).Entries;
  if (!entries.empty()) {
    entries.back()->IsReplaced = true;
    // One that never had a frame has nothing to fade from.
    if (entries.back()->MixTime == 0 && entries.back()->MixDuration > 0) entries.pop_back();
  }
  Tracks[track].Queued = nullptr;
  ++ChangeCount;
  return entries.push_back(MakeShared<TrackEntry>(TrackEntry{.Clip = std::move(clip), .Track = track, .Loop = loop}));
}

Shared<TrackEntry> RigTracks::SetEmpty(int track, float mixDuration) {
  const auto entry = Set(track, nullptr, false);
  entry->MixDuration = mixDuration;
  return entry;
}

void RigTracks::SetAllEmpty(float mixDuration) {
  for (int track = 0; track < std::ssize(Tracks); ++track) {
    if (PeekCurrent(track)) SetEmpty(track, mixDuration);
  }
}

Shared<TrackEntry> RigTracks::QueueEmpty(int track, float mixDuration, float delay) {
  const TrackEntry* current = PeekCurrent(track);
  if (!current || !current->Clip) return SetEmpty(track, mixDuration);
  Tracks[track].QueuedAt = delay > 0 ? delay : current->Clip->Duration + delay;
  return Tracks[track].Queued =
             MakeShared<TrackEntry>(TrackEntry{.Clip = {}, .Track = track, .MixDuration = mixDuration});
}

void RigTracks::Clear(int track) {
  if (TrackEntry* current = PeekCurrent(track)) {
    Changing();
    // Before the track lets it go, which may be the last share of it.
    current->IsReplaced = true;
    Tracks[track] = {};
    ++ChangeCount;
  }
}

void RigTracks::ClearAll() {
  for (int track = 0; track < std::ssize(Tracks); ++track) Clear(track);
}

Shared<TrackEntry> RigTracks::Current(int track) const {
  if (track < 0 || track >= std::ssize(Tracks) || Tracks[track].Entries.empty()) return {};
  return Tracks[track].Entries.back();
}

void RigTracks::Advance(float seconds, std::vector<FiredEvent>& fired) {
  Changing();
  for (Track& track : Tracks) {
    if (track.Entries.empty()) continue;
    const TrackEntry* shown = track.Entries.back().Get();
    Advance(track, seconds, fired);
    if (track.Entries.empty() || track.Entries.back().Get() != shown) ++ChangeCount;
  }
}

void RigTracks::Advance(Track& track, float seconds, std::vector<FiredEvent>& fired) {
  auto& entries = track.Entries;
  const double from = entries.back()->TrackTime;
  for (const auto& entry : entries) MoveOn(*entry, seconds);
  CollectEvents(entries.back(), from, fired);
  if (track.Queued && entries.back()->TrackTime > track.QueuedAt) entries.push_back(std::exchange(track.Queued, {}));

  // An entry that has faded in hides all before it; an empty one then has nothing left to do.
  for (auto i = std::ssize(entries) - 1; i >= 0; --i) {
    if (MixOf(*entries[i]) < 1) continue;
    entries.EraseFirst(static_cast<size_t>(i) + (entries[i]->Clip ? 0 : 1));
    break;
  }
}

bool RigTracks::Apply(int boneCount, std::vector<float>& pose, std::span<const std::string*> shown) const {
  static std::vector<float> below, incoming;
  bool showsAny = false;
  for (const Track& track : Tracks) {
    const auto& entries = track.Entries;
    if (entries.size() == 1 && MixOf(*entries[0]) == 1) {
      Sample(*entries[0], pose.data());
    } else if (!entries.empty()) {
      below = pose;
      for (const auto& entry : entries) {
        incoming = below;
        Sample(*entry, incoming.data());
        Blend(pose, incoming, MixOf(*entry), boneCount);
      }
    }
    for (size_t i = 0; i < entries.size(); ++i) {
      const bool holds = i + 1 == entries.size() || MixOf(*entries[i + 1]) < entries[i]->AttachmentThreshold;
      if (holds) showsAny |= ShowAttachments(*entries[i], shown);
    }
  }
  return showsAny;
}
