#pragma once

#include <cstddef>
#include <vector>

// An item's place in an ActiveList. The item owns it, one for each list that it can be in.
struct ActiveSlot {
  bool IsListed() const { return Index >= 0; }
  int Index = -1;
};

// The things that a service visits each frame, in the order in which they joined. Joining and leaving take
// constant time and are safe during a walk: one that left is skipped, one that joined waits for the next walk.
template <class T>
class ActiveList {
 public:
  void Add(T& item, ActiveSlot& slot) {
    if (slot.IsListed()) return;
    if (Gaps > Entries.size() / 2) Compact();
    slot.Index = static_cast<int>(Entries.size());
    Entries.push_back({&item, &slot});
  }
  void Remove(ActiveSlot& slot) {
    if (!slot.IsListed()) return;
    Entries[slot.Index] = {};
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

 private:
  struct Entry {
    T* Item = nullptr;
    ActiveSlot* Slot = nullptr;
  };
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
      Entries[kept] = Entries[i];
      Entries[kept].Slot->Index = static_cast<int>(kept);
      ++kept;
    }
    Entries.resize(kept);
    Gaps = 0;
  }

  std::vector<Entry> Entries;
  size_t Gaps = 0;
  int Walks = 0;
};
