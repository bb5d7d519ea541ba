/*
 * Dresses a squad character for its picture. Reload and SetCustom follow the same order: strip
 * everything, add the items, then refresh the looks and restart the idle clip.
 */
#include "combat/previews/RT_Team.h"

#include "data/items/ItemData.h"

REGISTER_COMPONENT(RT_Team);

void RT_Team::Load(Shared<UserChar> data, int index) {
  InitRT(TextureSize);
  // A pooled object may still carry the flag from its last use.
  IsCustom = false;
  SetByData(data);
  StandAtEase(index);
}

void RT_Team::Reload() {
  Undress();
  LoadItemData();
  ShowEquipment();
}

void RT_Team::SetCustom(const std::vector<std::string>& equipments) {
  IsCustom = true;
  Undress();
  for (int place = 0; place < std::ssize(equipments); ++place) {
    const auto item = MakeShared<ItemData>(equipments[place]);
    // The place in the list serves as key, so two items with the same id stay distinct.
    item->SetKey(place);
    AddItem(item);
  }
  ShowEquipment();
}

void RT_Team::FindWeaponParts(Shared<ItemData> weapon) {
  // A given set is shown as listed, without this search for parts.
  if (!IsCustom) TeamChar::FindWeaponParts(weapon);
}

void RT_Team::Undress() {
  InitItemData();
  ResetBodyWeapon();
  SetShield(nullptr);
  UpdateArmor();
  UpdateBackpack();
  UpdateGloves();
  UpdateShoes();
  UpdateSkin();
  UpdateHead();
}

void RT_Team::ShowEquipment() {
  UpdateItemData();
  ShowToCamera();
  UpdateHead();
  UpdateHand();
  UpdateAnimClip();
  Play(eAnimClipType::Idle_NC, AnimTrackBase(), true, 0.1f);
}
