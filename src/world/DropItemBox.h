#pragma once

#include "foundation/BaseObject.h"

// Something that is thrown out on to the ground, to be picked up.
class BaseDropItem : public BaseObject {
 public:
  // It cannot be picked up for `delay` seconds after it lands.
  virtual void PlayDrop(Vec3 from, Vec3 to, float delay);
};

// A stack of items on the ground.
class DropItemBox : public BaseDropItem {
 public:
  // Saved with the map, and hidden until its drop is played. A `durability` of -1 is the item's full one.
  static Ref<DropItemBox> Create(float x, float y, const std::string& itemID, int count, int quality, bool lost = false,
                                 float durability = -1, int magazine = 0, const std::string& bulletID = {},
                                 const std::vector<std::string>& tuningParts = {});
  Ref<DropItemBox> SetKey(int64_t key);
};
