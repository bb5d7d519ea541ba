#pragma once

#include "data/Enums.h"
#include "engine/Core.h"

struct ItemInfo;

// The classes of item, and the places they take on a weapon or a wearer. These read nothing but their arguments.
namespace GameUtil {

// Whatever is worn, wielded or mounted; "etc" is all else.
bool IsGear(eItemType type);
bool IsEtc(eItemType type);
bool IsTuningParts(eItemSubType subType);
// Whether it takes parts.
bool IsTuningPossible(eItemType type);
// Whether its sprites are in the "Weapons" collection.
bool UseWeaponResources(eItemType type);
// Whether it can be taken off: the weapon in slot 0 cannot.
bool UseUnequip(eItemType type, int slot);

// Gear and recovery items come in qualities, healing tools apart; only gear draws one when it drops.
bool UseQuality(eItemType type);
bool UseQuality(eItemSubType subType);
bool UseDropQuality(eItemType type);

// A handgun carries its light where the laser goes.
eTuningPartSlot GetSlot(eItemSubType subType, eWeaponType weaponType = eWeaponType::None);
std::vector<eItemSubType> GetSubTypes(eItemType type);
std::string GetItemSubTypeText(eItemSubType subType);

// The skeleton slots that an item's look takes on its wearer.
std::vector<eSlotType> GetSlotType(const Shared<const ItemInfo>& data, bool isMain, eWeaponHandType ownerHandType);
// False unless `type` is a tuning part. A part that does not show on such a weapon has the slot None.
bool GetPartSlotType(eItemType type, eTuningPartSlot partSlot, bool isMain, eWeaponHandType ownerHandType,
                     eSlotType& slotType);

}  // namespace GameUtil
