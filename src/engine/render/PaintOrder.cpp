/*
 * Sorts the added drawables into the order in which they are painted. Small items are sorted,
 * while placements stay in a parallel array that an item finds by its number. A sorting group is
 * itself an item within the group around it, and its members are written out where it falls. Clear
 * must come before the first Add, as it makes slot 0, which stands for no group.
 */
#include "engine/render/PaintOrder.h"

#include "engine/render/SortingGroup.h"

namespace {

constexpr int GroupShift = 40;
constexpr int UsualQueue = 3000;

}  // namespace

void PaintOrder::Clear() {
  items.clear();
  placements.clear();
  groups.assign(1, nullptr);
}

inline void PaintOrder::Push(uint32_t group, int layer, int order, int queue, float z, uint32_t ownGroup,
                             Drawable* target, const Affine& placement, const DrawnRecord* record) {
  // Group, then layer, then order, compared as one number. Flipping the sign bit puts negative
  // orders first: -1 becomes 0x7FFFFFFF and 0 becomes 0x80000000. Only the layer's low eight bits
  // count, so -1 would sort as 255.
  const uint64_t rank = uint64_t{group} << GroupShift | uint64_t{static_cast<uint8_t>(layer)} << 32 |
                        (static_cast<uint32_t>(order) ^ 0x80000000u);
  // A NaN depth would break the strict ordering that the sort relies on.
  items.push_back({rank, queue, std::isnan(z) ? 0 : z, static_cast<uint32_t>(items.size()), ownGroup, target});
  placements.push_back({target, placement, record});
}

uint32_t PaintOrder::GroupAbove(const SceneNode* node) {
  static const ComponentType& groupType = ComponentTypeOf<SortingGroup>();
  for (; node; node = node->PeekParent()) {
    if (!node->HoldsSortingGroup()) continue;
    for (Component* part : node->PeekComponents()) {
      if (&part->GetComponentType() != &groupType || !part->IsActiveAndEnabled()) continue;
      auto& group = static_cast<SortingGroup&>(*part);
      // The number may date from before the last Clear, so it holds only if its slot has this very
      // group.
      if (group.number < groups.size() && groups[group.number] == &group) return group.number;
      const uint32_t outer = GroupAbove(node->PeekParent());
      group.number = static_cast<uint32_t>(groups.size());
      groups.push_back(&group);
      Push(outer, group.SortingLayerId, group.SortingOrder, UsualQueue, node->Position().z, group.number, nullptr);
      return group.number;
    }
  }
  return 0;
}

void PaintOrder::Add(Drawable& drawable, const Affine& placement) {
  const int queue = drawable.Material ? drawable.Material->RenderQueue : UsualQueue;
  Push(GroupAbove(&drawable.GetNode()), drawable.SortingLayerId, drawable.SortingOrder, queue,
       drawable.GetNode().Position().z, 0, &drawable, placement);
}

void PaintOrder::Add(Drawable& drawable, const DrawRecord& record, const DrawnRecord& drawn) {
  const int queue = record.Material ? record.Material->RenderQueue : UsualQueue;
  Push(record.InGroup ? GroupAbove(&drawable.GetNode()) : 0, record.SortingLayerId, record.SortingOrder, queue,
       record.Z, 0, &drawable, {}, &drawn);
}

void PaintOrder::Emit(uint32_t group) {
  // The items are sorted by now, so a group's members lie side by side from here.
  auto item = std::ranges::lower_bound(items, uint64_t{group} << GroupShift, {}, &Item::Rank);
  for (; item != items.end() && item->Rank >> GroupShift == group; ++item) {
    if (item->Target) {
      sorted.push_back(placements[item->Number]);
    } else {
      Emit(item->OwnGroup);
    }
  }
}

const std::vector<PaintOrder::Placed>& PaintOrder::Sorted() {
  const auto before = [](const Item& a, const Item& b) {
    if (a.Rank != b.Rank) return a.Rank < b.Rank;
    // Z is swapped between the sides so that the larger, farther one comes first.
    return std::tie(a.Queue, b.Z, a.Number) < std::tie(b.Queue, a.Z, b.Number);
  };
  // No two items are equal, so there is one order, and drawables often come in it already: the look is cheaper than
  // a sort, and stops at the first that is out of place. Without a group every item is a drawable, so those in order
  // are painted as they were added.
  if (!std::ranges::is_sorted(items, before)) {
    std::ranges::sort(items, before);
  } else if (groups.size() == 1) {
    return placements;
  }
  sorted.clear();
  Emit(0);
  return sorted;
}
