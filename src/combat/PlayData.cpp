/*
 * Recomputes the squad's limits and rates from the common table, team options and drone skills.
 * The limits are stored, so a changed option shows only after UpdateSquadValue runs again, whereas
 * the room left is worked out from the inventory at each call.
 */
#include "combat/PlayData.h"

#include "combat/CharManager.h"
#include "combat/fire/FireData.h"
#include "data/common/CommonInfo.h"
#include "foundation/GameType.h"
#include "player/GameUtil.Camp.h"
#include "player/USER.h"
#include "player/inventory/UserInventory.h"

REGISTER_COMPONENT(PlayData);

// Only makes the object; Init gives it the grenade's ID later.
PlayData::SquadValue::SquadValue() : GrenadeFireData(MakeShared<FireData>()) {}

void PlayData::SquadValue::Init() { GrenadeFireData->Set(GameType::GrenadeID); }

// Clamped because the limit can drop below what is carried: 30 slots with 32 items shown give 0,
// not -2.
int PlayData::SquadValue::InvenSlotRemain() const { return std::max(0, InvenSlotMax - USER::Inventory()->ShowCount()); }

int PlayData::SquadValue::GrenadeCur() const { return USER::Inventory()->GetTotalBullet(GameType::GrenadeID, false); }

int PlayData::SquadValue::GrenadeRemain() const { return std::max(0, GrenadeMax - GrenadeCur()); }

void PlayData::UpdateSquadValue(Ref<CharManager> mgr) {
  // Without a manager the earlier values stay as they were.
  if (!mgr) return;
  Squad->InvenSlotMax = COMMON_INFO::GetValue<int>("InvenSlotMax") + mgr->GetTeamValue<int>(eOptionType::InvenSlotMax) +
                        GameUtil::GetDroneSkillValue<int>(eDroneSkill::InvenSlot);
  Squad->GrenadeMax = COMMON_INFO::GetValue<int>("GrenadeMax") + mgr->GetTeamValue<int>(eOptionType::GrenadeMax);
  Squad->MaterialDrop = mgr->GetTeamValue<float>(eOptionType::SquadMaterialDrop);
  Squad->FoodDrop = mgr->GetTeamValue<float>(eOptionType::SquadFoodDrop);
  Squad->RecoveryRate = mgr->GetTeamValue<float>(eOptionType::SquadRecoveryRate);
  Squad->MinimapDiscovery = mgr->GetTeamValue<float>(eOptionType::MinimapDiscovery);
}
