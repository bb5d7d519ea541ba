/*
 * Builds a box's contents from the item table and fills in the durability of a new piece. The
 * table row is not saved, so Init must run again after loading, or the item's types read as None.
 */
#include "player/map/DropItemBoxData.h"

#include "data/items/ItemInfo.h"

void DropItemBoxData::Describe(Schema<DropItemBoxData>& schema) {
  FIELDS(ItemID, Count, Quality, Durability, Magazine, BulletID, TuningParts);
}

Shared<DropItemBoxData> DropItemBoxData::Create(const std::string& itemID) {
  if (!ITEM_INFO::Valid(itemID)) return {};
  const auto box = MakeShared<DropItemBoxData>();
  box->ItemID = itemID;
  box->Init();
  return box->SetDurability(-1);
}

void DropItemBoxData::Init() { ItemData = ITEM_INFO::Get(ItemID); }

Shared<DropItemBoxData> DropItemBoxData::SetCount(int value) {
  Count = value;
  return Share();
}

Shared<DropItemBoxData> DropItemBoxData::SetDurability(float value) {
  // Needs Init first: without the table row, -1 is stored as it is.
  Durability = value == -1 && ItemData ? static_cast<float>(ItemData->Durability) : value;
  return Share();
}

eItemType DropItemBoxData::ItemType() const { return ItemData ? ItemData->ItemType : eItemType::None; }

eItemSubType DropItemBoxData::ItemSubType() const { return ItemData ? ItemData->ItemSubType : eItemSubType::None; }
