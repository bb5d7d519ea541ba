/*
 * Ties an item copy to its table row and derives from that row where it is listed, how worn it is
 * and how much more its stack can take.
 */
#include "data/items/ItemData.h"

ItemData::ItemData(std::string itemID) : ID(std::move(itemID)) { ItemData::Init(); }

void ItemData::Init() { Data = ITEM_INFO::Get(ID); }

bool ItemData::IsShowInventory() const {
  return Data && !IsEquiped() && !IsStorage() && SubType() != eItemSubType::Bullet &&
         SubType() != eItemSubType::Grenade;
}

bool ItemData::IsShowStorage() const {
  // Unlike the backpack list, this one lets grenades through.
  return Data && !IsEquiped() && IsStorage() && SubType() != eItemSubType::Bullet;
}

float ItemData::DurabilityRate() const {
  return Data && Data->Durability > 0 ? Durability() / static_cast<float>(Data->Durability) : 0;
}

int ItemData::Remain() const { return Data && Data->IsStack ? Data->StackMax - Count() : 0; }
