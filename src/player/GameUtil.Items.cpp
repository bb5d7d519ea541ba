#include "player/GameUtil.Items.h"

namespace GameUtil {

bool UseQuality(eItemType type) { return UseDropQuality(type) || type == eItemType::Recovery; }

bool UseQuality(eItemSubType subType) { return subType != eItemSubType::HealingTool; }

bool UseDropQuality(eItemType type) { return type >= eItemType::Weapon && type <= eItemType::Skin; }

std::vector<eSlotType> GetSlotType(const Shared<const ItemInfo>&, bool, eWeaponHandType) {
  NotBuilt();
  return {};
}

eProductCondition GetProductCondition() {
  NotBuilt();
  return eProductCondition::None;
}

}  // namespace GameUtil

int GameUtil::GetSlot(eItemSubType, int defaultSlot) {
  NotBuilt();
  return defaultSlot;
}
