#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/ActiveList.h"

class Component;

// The components whose per-frame hook of one kind a walk runs, in the order in which they joined, as an ActiveList
// keeps them, but with what the walk needs to know of each in its entry: the part, the number of its class (for a call
// of its hook that does not read the part's class from the part) and whether it waits (not started yet, or idle). A
// part that waits costs the walk its entry and nothing of itself. Each part's slot holds a ticket, and the list keeps
// the place of each ticket in an array of its own, so that closing the gaps writes no part either. Joining and leaving
// take constant time and are safe during a walk: one that left is skipped, one that joined waits for the next walk.
class HookList {
 public:
  struct Entry {
    Component* Item = nullptr;
    uint32_t Ticket = 0;
    uint16_t Type = 0;
    bool Waits = false;
  };

  void Add(Component& item, ActiveSlot& slot, uint16_t type, bool waits) {
    if (slot.IsListed()) return;
    if (Gaps > Entries.size() / 2) Compact();
    uint32_t ticket;
    if (FreeTickets.empty()) {
      ticket = static_cast<uint32_t>(Places.size());
      Places.push_back(0);
    } else {
      ticket = FreeTickets.back();
      FreeTickets.pop_back();
    }
    Places[ticket] = static_cast<uint32_t>(Entries.size());
    Entries.push_back({&item, ticket, type, waits});
    slot.Index = static_cast<int>(ticket);
  }
  void Remove(ActiveSlot& slot) {
    if (!slot.IsListed()) return;
    const auto ticket = static_cast<uint32_t>(slot.Index);
    Entries[Places[ticket]] = {};
    FreeTickets.push_back(ticket);
    slot.Index = -1;
    ++Gaps;
  }
  void SetWaits(const ActiveSlot& slot, bool waits) {
    if (slot.IsListed()) Entries[Places[static_cast<uint32_t>(slot.Index)]].Waits = waits;
  }
  size_t Size() const { return Entries.size() - Gaps; }

  // Visits each part that does not wait, handing `ahead` the parts one, two, up to `Stages` times `distance` places on
  // that do not wait either, with that count, as ActiveList::ForEachAhead does.
  template <int Stages = 3, class Visit, class Ahead>
  void ForEachAhead(size_t distance, Visit&& visit, Ahead&& ahead) {
    Compact();
    const WalkScope scope(Walks);
    for (size_t i = 0, count = Entries.size(); i < count; ++i) {
      for (int stage = Stages; stage >= 1; --stage) {
        if (i + stage * distance >= count) continue;
        const Entry& far = Entries[i + stage * distance];
        if (far.Item && !far.Waits) ahead(*far.Item, far.Type, stage);
      }
      const Entry entry = Entries[i];
      if (entry.Item && !entry.Waits) visit(*entry.Item, entry.Type);
    }
  }

 private:
  struct WalkScope {
    explicit WalkScope(int& walks) : Count(++walks) {}
    ~WalkScope() { --Count; }
    int& Count;
  };

  // Only the entries after the first gap move, and only their tickets' places are written.
  void Compact() {
    if (Gaps == 0 || Walks > 0) return;
    size_t kept = 0;
    while (kept < Entries.size() && Entries[kept].Item) ++kept;
    for (size_t i = kept; i < Entries.size(); ++i) {
      if (!Entries[i].Item) continue;
      Entries[kept] = Entries[i];
      Places[Entries[kept].Ticket] = static_cast<uint32_t>(kept);
      ++kept;
    }
    Entries.resize(kept);
    Gaps = 0;
  }

  std::vector<Entry> Entries;
  std::vector<uint32_t> Places;  // by ticket
  std::vector<uint32_t> FreeTickets;
  size_t Gaps = 0;
  int Walks = 0;
};
