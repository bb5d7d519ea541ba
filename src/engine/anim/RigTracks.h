#pragma once

#include "engine/anim/Rig.h"

class SkeletonView;

// One playing of a clip on a track. Set its fields right after starting it. On a line of its own, after its shared
// count, so that moving it on and laying it over a pose read one line of it.
struct alignas(64) TrackEntry {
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
  // A skeleton's tracks tell it before they change, so that what it has still to work out of its last pose comes from
  // the tracks as that pose found them. Of an entry's fields only its speed may change later than right after it
  // starts.
  explicit RigTracks(SkeletonView* owner = nullptr) : Owner(owner) {}
  RigTracks(const RigTracks&) = delete;
  RigTracks& operator=(const RigTracks&) = delete;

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
  // The same without a share of it, for a look that keeps nothing, or a change of its speed that reads and writes no
  // line of its shared count; null when there is none.
  const TrackEntry* PeekCurrent(int track) const {
    if (track < 0 || track >= std::ssize(Tracks) || Tracks[track].Entries.empty()) return nullptr;
    return Tracks[track].Entries.back().Get();
  }
  TrackEntry* PeekCurrent(int track) { return const_cast<TrackEntry*>(std::as_const(*this).PeekCurrent(track)); }
  // Counts up whenever the current entry of any track is replaced or goes, so that one who looked at a track can tell
  // that it still shows the same entry without reading the tracks again.
  uint64_t Changes() const { return ChangeCount; }

  // Adds the events passed, each once a pass.
  void Advance(float seconds, std::vector<FiredEvent>& fired);
  // Lays the tracks over a pose. `shown` gets, for each slot, the attachment that a clip asks for; false when no clip
  // asked for any.
  bool Apply(int boneCount, std::vector<float>& pose, std::span<const std::string*> shown) const;
  // Asks the processor for what advancing reads, ahead of a walk over many skeletons, one step further each stage:
  // 2 the tracks, which hold their usual one or two entries' handles, 1 the entries, 0 those of a longer list.
  void Prefetch(int stage) const {
    for (const Track& track : Tracks) {
      if (stage == 2) {
        __builtin_prefetch(&track);
      } else if (stage == 1) {
        if (track.Entries.Spilled()) {
          __builtin_prefetch(track.Entries.begin());
        } else {
          for (const Shared<TrackEntry>& entry : track.Entries) __builtin_prefetch(entry.Get());
        }
        if (track.Queued) __builtin_prefetch(track.Queued.Get());
      } else if (track.Entries.Spilled()) {
        for (const Shared<TrackEntry>& entry : track.Entries) __builtin_prefetch(entry.Get());
      }
    }
  }

 private:
  // A track's entries, the current one last, after those that it is fading out. A track mostly shows one entry, or two
  // while it fades, so those lie in the track itself and advancing reads no line for the list; a longer one moves
  // whole to the heap, and back once it is short again.
  class EntryList {
   public:
    EntryList() = default;
    EntryList(const EntryList& other) { *this = other; }
    EntryList(EntryList&& other) noexcept { *this = std::move(other); }
    ~EntryList() = default;
    EntryList& operator=(const EntryList& other) {
      if (this == &other) return *this;
      EntryList copy;
      for (const Shared<TrackEntry>& entry : other) copy.push_back(entry);
      return *this = std::move(copy);
    }
    EntryList& operator=(EntryList&& other) noexcept {
      Inline = std::move(other.Inline);
      Heap = std::move(other.Heap);
      Count = std::exchange(other.Count, 0);
      return *this;
    }

    bool empty() const { return Count == 0; }
    size_t size() const { return Count; }
    bool Spilled() const { return Heap != nullptr; }
    Shared<TrackEntry>* begin() { return Heap ? Heap->data() : Inline.data(); }
    const Shared<TrackEntry>* begin() const { return Heap ? Heap->data() : Inline.data(); }
    Shared<TrackEntry>* end() { return begin() + Count; }
    const Shared<TrackEntry>* end() const { return begin() + Count; }
    Shared<TrackEntry>& operator[](size_t i) { return begin()[i]; }
    const Shared<TrackEntry>& operator[](size_t i) const { return begin()[i]; }
    Shared<TrackEntry>& back() { return begin()[Count - 1]; }
    const Shared<TrackEntry>& back() const { return begin()[Count - 1]; }

    Shared<TrackEntry>& push_back(Shared<TrackEntry> entry) {
      if (!Heap && Count < Inline.size()) return Inline[Count++] = std::move(entry);
      if (!Heap) {
        Heap = std::make_unique<std::vector<Shared<TrackEntry>>>();
        Heap->reserve(2 * Inline.size());
        for (Shared<TrackEntry>& held : Inline) Heap->push_back(std::exchange(held, nullptr));
      }
      ++Count;
      return Heap->emplace_back(std::move(entry));
    }
    void pop_back() {
      if (!Heap) {
        Inline[--Count] = nullptr;
        return;
      }
      Heap->pop_back();
      --Count;
      TakeBack();
    }
    // The first `count`, the oldest.
    void EraseFirst(size_t count) {
      if (count == 0) return;
      if (Heap) {
        Heap->erase(Heap->begin(), Heap->begin() + static_cast<std::ptrdiff_t>(count));
        Count -= static_cast<uint32_t>(count);
        return TakeBack();
      }
      for (size_t i = count; i < Count; ++i) Inline[i - count] = std::move(Inline[i]);
      for (size_t i = Count - count; i < Count; ++i) Inline[i] = nullptr;
      Count -= static_cast<uint32_t>(count);
    }

   private:
    // Into the track again, once they fit.
    void TakeBack() {
      if (Count > Inline.size()) return;
      for (size_t i = 0; i < Count; ++i) Inline[i] = std::move((*Heap)[i]);
      Heap.reset();
    }

    std::array<Shared<TrackEntry>, 2> Inline;
    std::unique_ptr<std::vector<Shared<TrackEntry>>> Heap;  // all of them, while there are more than fit
    uint32_t Count = 0;
  };

  // On a line of its own, which the look-ahead asks for.
  struct alignas(64) Track {
    [[no_unique_address]] EntryList Entries;
    float QueuedAt = 0;  // in what the list leaves free of its last eight bytes
    Shared<TrackEntry> Queued;
  };
  static_assert(sizeof(Track) == 64);

  static void Advance(Track& track, float seconds, std::vector<FiredEvent>& fired);
  void Changing() const;

  std::vector<Track> Tracks;
  uint64_t ChangeCount = 0;
  SkeletonView* Owner;
};
