#pragma once

#include <initializer_list>
#include <string>

#include "engine/core/OrderedMap.h"

// A cost or a yield: how many of each item, by id, in the order of the row's slots.
using ItemCounts = OrderedMap<std::string, int>;

struct ItemSlot {
  const std::string& ItemID;
  int Count;
};

// Leaves out the slots that name no item. An item named twice keeps its first place and takes the later count.
ItemCounts CountItems(std::initializer_list<ItemSlot> slots);

// How many times backpack and storage together can pay `cost`: the largest int when it is free.
int TimesAffordable(const ItemCounts& cost);
