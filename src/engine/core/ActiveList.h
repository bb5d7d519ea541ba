#pragma once

#include <cstddef>
#include <span>
#include <type_traits>
#include <utility>
#include <vector>

// An item's place in an ActiveList. The item owns it, one for each list that it can be in.
struct ActiveSlot {
  bool IsListed() const { return Index >= 0; }
  int Index = -1;
};

struct NoPayload {};

// The things that a service visits each frame, in the order in which they joined. Joining and leaving take
// constant time and are safe during a walk: one that left is skipped, one that joined waits for the next walk. Each
// may carry a payload that the service keeps for it beside the others, and a side payload in a second array, in the
// same order, for what a walk reads less often; both are made afresh when it joins.
template <class T, class Payload = NoPayload, class Side = NoPayload>
class ActiveList {
  static constexpr bool HasSide = !std::is_same_v<Side, NoPayload>;

 public:
  struct Entry {
    T* Item = nullptr;
    ActiveSlot* Slot = nullptr;
    [[no_unique_address]] Payload Data{};
  };

  void Add(T& item, ActiveSlot& slot) {
    if (slot.IsListed()) return;
    if (Gaps > Entries.size() / 2) Compact();
    slot.Index = static_cast<int>(Entries.size());
    Entries.push_back({&item, &slot});
    if constexpr (HasSide) Sides.emplace_back();
  }
  void Remove(ActiveSlot& slot) {
    if (!slot.IsListed()) return;
    Entries[slot.Index] = {};
    if constexpr (HasSide) Sides[slot.Index] = {};
    slot.Index = -1;
    ++Gaps;
  }
  size_t Size() const { return Entries.size() - Gaps; }

  template <class Visit>
  void ForEach(Visit&& visit) {
    Compact();
    const WalkScope scope(Walks);
    for (size_t i = 0, count = Entries.size(); i < count; ++i) {
      if (T* item = Entries[i].Item) visit(*item);
    }
  }
  // The same, also handing `ahead` the items one, two, up to `Stages` times `distance` places on, with that count, so
  // that it can ask the processor for what the visit will read: for the farthest the item itself, then what it points
  // to, a link further at each stage. Joining and leaving are as safe as in ForEach.
  template <int Stages = 3, class Visit, class Ahead>
  void ForEachAhead(size_t distance, Visit&& visit, Ahead&& ahead) {
    Compact();
    const WalkScope scope(Walks);
    for (size_t i = 0, count = Entries.size(); i < count; ++i) {
      for (int stage = Stages; stage >= 1; --stage) {
        if (i + stage * distance >= count) continue;
        if (const T* far = Entries[i + stage * distance].Item) ahead(*far, stage);
      }
      if (T* item = Entries[i].Item) visit(*item);
    }
  }
  // The entries in order, and their side payloads, for a walk that looks ahead. None may join or leave during it.
  template <class Visit>
  void Walk(Visit&& visit) {
    Compact();
    const WalkScope scope(Walks);
    visit(std::span<Entry>(Entries), std::span<Side>(Sides));
  }
  Payload& PayloadOf(const ActiveSlot& slot) { return Entries[slot.Index].Data; }

 private:
  struct WalkScope {
    explicit WalkScope(int& walks) : Count(++walks) {}
    ~WalkScope() { --Count; }
    int& Count;
  };

  // Only the entries after the first gap move, and only their items' slots are written: each lies with its item,
  // a line of its own, so that rewriting every slot of a long list touched every item in it.
  void Compact() {
    if (Gaps == 0 || Walks > 0) return;
    size_t kept = 0;
    while (kept < Entries.size() && Entries[kept].Item) ++kept;
    for (size_t i = kept; i < Entries.size(); ++i) {
      if (!Entries[i].Item) continue;
      Entries[kept] = std::move(Entries[i]);
      if constexpr (HasSide) Sides[kept] = std::move(Sides[i]);
      Entries[kept].Slot->Index = static_cast<int>(kept);
      ++kept;
    }
    Entries.resize(kept);
    if constexpr (HasSide) Sides.resize(kept);
    Gaps = 0;
  }

  std::vector<Entry> Entries;
  std::vector<Side> Sides;  // none without a side payload
  size_t Gaps = 0;
  int Walks = 0;
};
