#include "world/BgItem.h"

#include "data/maps/MapItemInfo.h"
#include "world/MapData.h"

void BgItem::Init() { BaseObject::Init(); }

void BgItem::Init(const MapItemData&) { NotBuilt(); }

void BgItem::Init(Shared<const MapItemInfo>, Vec3, float) { NotBuilt(); }

void BgItem::LoadData(Shared<const MapItemInfo>) { NotBuilt(); }

void BgItem::SetSprite(Shared<const MapItemInfo>) { NotBuilt(); }

void BgItem::SetAnim(Shared<const MapItemInfo>) { NotBuilt(); }

void BgItem::ClearAttach() { NotBuilt(); }

void BgItem::Remove() { GetNode().Destroy(); }

int BgItem::SortingOrder() const {
  NotBuilt();
  return 0;
}

void BgItem::SetSortingLayer(int) { NotBuilt(); }

void BgItem::SetSortingOrder(int) { NotBuilt(); }
