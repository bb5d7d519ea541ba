#pragma once

#include "engine/render/Drawable.h"

class SortingGroup;

// Puts the drawables that one camera sees in order from back to front, keeping each sorting group together.
class PaintOrder {
 public:
  // A drawable with its node's placement in the world, as it was when added.
  // Or one that is drawn from its record.
  struct Placed {
    Drawable* Target;
    Affine Placement;
    const DrawnRecord* Record;
  };

  void Clear();
  void Add(Drawable& drawable, const Affine& placement);
  // One that keeps a record, as it was made; the drawn record must last until the next Clear.
  void Add(Drawable& drawable, const DrawRecord& record, const DrawnRecord& drawn);
  // Valid until the next Clear.
  const std::vector<Placed>& Sorted();

 private:
  // A drawable, or a group that stands for its members.
  struct Item {
    uint64_t Rank;  // its group, layer and order
    int Queue;
    float Z;
    uint32_t Number;  // in the order of adding
    uint32_t OwnGroup;
    Drawable* Target;
  };

  void Push(uint32_t group, int layer, int order, int queue, float z, uint32_t ownGroup, Drawable* target,
            const Affine& placement = {}, const DrawnRecord* record = nullptr);
  // The number of the nearest enabled group on or above the node; 0 is the whole scene.
  uint32_t GroupAbove(const SceneNode* node);
  void Emit(uint32_t group);

  std::vector<Item> items;
  std::vector<Placed> placements;  // by Item::Number; a group's is unused
  std::vector<const SortingGroup*> groups;
  std::vector<Placed> sorted;
};
