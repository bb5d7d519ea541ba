#pragma once

#include "data/Enums.h"
#include "data/items/ItemCounts.h"
#include "engine/Core.h"

class INPC;
class UserNPC;
struct NPCUpgradeInfo;

// The base camp: talking to NPCs, and using, repairing and upgrading its facilities.
namespace GameUtil {

// Does what the NPC's action row says.
void OnInteractionNPC(INPC* npc);
void OnFunction(eFunction function, std::string npcID);
// True when the facility is broken and its repair window was opened.
bool ConfirmRepairNPC(const std::string& npcID, eFunction function);
// Whether backpack and storage together hold the whole cost.
bool CanAfford(const ItemCounts& cost);
// Pays the row's materials from backpack and storage, and raises the grade.
bool UpgradeNPC(Shared<UserNPC> npc, Shared<const NPCUpgradeInfo> upgrade);
// Whether the facility's next grade could be built at once: not at its last, far enough in the story, and paid for.
bool CanUpgradeNow(const std::string& npcID);

// The slots of the camp's storage, its extension's included.
int StorageSlotMax();

// The level that the workshop has reached.
eProductCondition GetProductCondition();

// Of the current zone. Without one, gear wears and it is no base camp.
bool IsBaseCamp();
bool IsSpendDurability();

bool HasDroneSkill(eDroneSkill skill);
// For float and int.
template <class T = float>
T GetDroneSkillValue(eDroneSkill skill);

}  // namespace GameUtil
