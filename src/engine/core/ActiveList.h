#pragma once

#include <cstddef>
#include <cstdint>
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
// may carry a payload that the service keeps for it beside the others, and a side payload for what a walk reads less
// often; both are made afresh when it joins. The side payloads stay where they were put while their items come and
// go, each entry reaching its own by a number in a third array in the entries' order: closing the gaps moves those
// numbers, not the payloads, and one that joins takes the place of the one that left last, made afresh as it left.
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
    if constexpr (HasSide) {
      if (FreeSides.empty()) {
        SideAt.push_back(static_cast<uint32_t>(Sides.size()));
        Sides.emplace_back();
      } else {
        SideAt.push_back(FreeSides.back());
        FreeSides.pop_back();
      }
    }
  }
  // Only the entry's item and slot are cleared: a gap's payload is never read, and a new entry is made whole.
  void Remove(ActiveSlot& slot) {
    if (!slot.IsListed()) return;
    Entry& entry = Entries[slot.Index];
    entry.Item = nullptr;
    entry.Slot = nullptr;
    if constexpr (HasSide) {
      const uint32_t side = std::exchange(SideAt[slot.Index], NoSide);
      if (!LeftAsMade(entry.Data)) Sides[side] = {};
      FreeSides.push_back(side);
    }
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
  // The side payloads of the entries, by the entries' places.
  class SideView {
   public:
    Side& operator[](size_t index) const { return Store[At[index]]; }

   private:
    friend class ActiveList;
    SideView(Side* store, const uint32_t* at) : Store(store), At(at) {}
    Side* Store;
    const uint32_t* At;
  };

  // The entries in order, and their side payloads, for a walk that looks ahead. None may join or leave during it.
  template <class Visit>
  void Walk(Visit&& visit) {
    Compact();
    const WalkScope scope(Walks);
    visit(std::span<Entry>(Entries), SideView(Sides.data(), SideAt.data()));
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
      if constexpr (HasSide) SideAt[kept] = SideAt[i];
      Entries[kept].Slot->Index = static_cast<int>(kept);
      ++kept;
    }
    Entries.resize(kept);
    if constexpr (HasSide) SideAt.resize(kept);
    Gaps = 0;
  }

  static constexpr uint32_t NoSide = UINT32_MAX;  // a gap's

  // A payload may tell that its side payload is still as it was made when it joined (`SideLeftAsMade`), so that
  // leaving need not make it afresh, which writes it whole.
  static bool LeftAsMade(const Payload& data) {
    if constexpr (requires { data.SideLeftAsMade; }) {
      return data.SideLeftAsMade;
    } else {
      return false;
    }
  }

  std::vector<Entry> Entries;
  // None of these without a side payload.
  std::vector<Side> Sides;          // by the number that each entry has, in no order
  std::vector<uint32_t> SideAt;     // the numbers, in the entries' order
  std::vector<uint32_t> FreeSides;  // of those that left, made afresh, the last to leave at the back
  size_t Gaps = 0;
  int Walks = 0;
};
