#include "world/BgItemCeiling.h"

#include "data/maps/MapItemInfo.h"
#include "engine/render/SpriteView.h"
#include "presentation/Sorting.h"

REGISTER_COMPONENT(BgItemCeiling);

void BgItemCeiling::Describe(Schema<BgItemCeiling>& schema) { schema.Inherit<BgItem>(); }

void BgItemCeiling::LoadData(Shared<const MapItemInfo> data) {
  SetSortingLayer(SortingLayerUtil::Frame_ID());
  SetSortingOrder(0);
  if (Sprite) Sprite->SetComponentEnabled(false);
  // Nothing overhead moves, so an animated row shows nothing up there.
  if (data && !MAP_ITEM_INFO::IsAnim(data) && Sprite) {
    Sprite->SetComponentEnabled(true);
    SetSprite(data);
  }
  Data = std::move(data);
}
