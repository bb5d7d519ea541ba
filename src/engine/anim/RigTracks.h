#pragma once

#include "engine/anim/Rig.h"

// One playing of a clip on a track. Set its fields right after starting it.
struct TrackEntry {
  Shared<const RigClip> Clip;  // none: the empty animation, which fades its track out
  int Track = 0;
  bool Loop = false;
  float TimeScale = 1;
  double TrackTime = 0;           // seconds into the clip, counting every pass
  float MixDuration = 0;          // the fade from what the track showed before
  float AttachmentThreshold = 0;  // its attachment keys hold until the next entry has faded in this far

  float MixTime = 0;
  bool IsReplaced = false;
};

// What plays on a skeleton. A higher track overrides the lower ones only in what its clip keys; an unlooped clip holds
// its last pose.
class RigTracks {
 public:
  struct FiredEvent {
    Shared<TrackEntry> Entry;
    const RigClip::Event* Event;
  };

  // Replaces the track's entry, which fires no more events, and drops what was queued.
  Shared<TrackEntry> Set(int track, Shared<const RigClip> clip, bool loop);
  Shared<TrackEntry> SetEmpty(int track, float mixDuration);
  void SetAllEmpty(float mixDuration);
  // Fades the track out once its entry is `delay` seconds into its clip; 0 or less counts back from the clip's end.
  Shared<TrackEntry> QueueEmpty(int track, float mixDuration, float delay);
  // With no fade.
  void Clear(int track);
  void ClearAll();
  // Empty once the track has faded out.
  Shared<TrackEntry> Current(int track) const;
  // The same without a share of it, for a look that keeps nothing; null when there is none.
  const TrackEntry* PeekCurrent(int track) const {
    if (track < 0 || track >= std::ssize(Tracks) || Tracks[track].Entries.empty()) return nullptr;
    return Tracks[track].Entries.back().Get();
  }
  // Counts up whenever the current entry of any track is replaced or goes, so that one who looked at a track can tell
  // that it still shows the same entry without reading the tracks again.
  uint64_t Changes() const { return ChangeCount; }

  // Adds the events passed, each once a pass.
  void Advance(float seconds, std::vector<FiredEvent>& fired);
  // Lays the tracks over a pose. `shown` gets, for each slot, the attachment that a clip asks for; false when no clip
  // asked for any.
  bool Apply(int boneCount, std::vector<float>& pose, std::span<const std::string*> shown) const;
  // Asks the processor for what advancing reads, ahead of a walk over many skeletons, one step further each stage:
  // 2 the tracks, 1 their lists of entries, 0 the entries.
  void Prefetch(int stage) const {
    for (const Track& track : Tracks) {
      if (stage == 2) {
        __builtin_prefetch(&track);
      } else if (stage == 1) {
        __builtin_prefetch(track.Entries.data());
        if (track.Queued) __builtin_prefetch(track.Queued.Get());
      } else {
        for (const Shared<TrackEntry>& entry : track.Entries) __builtin_prefetch(entry.Get());
      }
    }
  }

 private:
  struct Track {
    std::vector<Shared<TrackEntry>> Entries;  // the current one last, after those that it is fading out
    Shared<TrackEntry> Queued;
    float QueuedAt = 0;
  };

  static void Advance(Track& track, float seconds, std::vector<FiredEvent>& fired);

  std::vector<Track> Tracks;
  uint64_t ChangeCount = 0;
};
