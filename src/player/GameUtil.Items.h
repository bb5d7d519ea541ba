#pragma once

#include "data/Enums.h"
#include "engine/Core.h"

struct ItemInfo;

// The game's rules about items.
namespace GameUtil {

// Gear and recovery items come in qualities, healing tools apart; only gear draws one when it drops.
bool UseQuality(eItemType type);
bool UseQuality(eItemSubType subType);
bool UseDropQuality(eItemType type);

// The skeleton slots that an item's look takes on its wearer.
std::vector<eSlotType> GetSlotType(const Shared<const ItemInfo>& data, bool isMain, eWeaponHandType ownerHandType);

// The slot that an item of this kind takes on its owner; `defaultSlot` when it has none of its own.
int GetSlot(eItemSubType subType, int defaultSlot);

// The level that the workshop has reached.
eProductCondition GetProductCondition();

}  // namespace GameUtil
