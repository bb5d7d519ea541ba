/*
 * Loads an overhead sprite and connects it to a fader. LoadData replaces the base version
 * completely: it sets the sorting, decides whether there is a picture, and passes AlphaObj the
 * drawables together with a callback that applies the alpha.
 */
#include "world/BgItemCeiling.h"

#include "data/maps/MapItemInfo.h"
#include "engine/render/SpriteView.h"
#include "presentation/Sorting.h"
#include "world/CameraAlphaObj.h"

REGISTER_COMPONENT(BgItemCeiling);

void BgItemCeiling::Describe(Schema<BgItemCeiling>& schema) {
  schema.Inherit<BgItem>();
  FIELDS(AlphaObj);
}

void BgItemCeiling::LoadData(Shared<const MapItemInfo> data) {
  SetSortingLayer(SortingLayerUtil::Frame_ID());
  SetSortingOrder(0);
  if (Sprite) Sprite->SetComponentEnabled(false);
  // Nothing overhead moves, so an animated row shows nothing up there.
  if (data && !MAP_ITEM_INFO::IsAnim(data) && Sprite) {
    Sprite->SetComponentEnabled(true);
    SetSprite(data);
  }
  if (AlphaObj) {
    std::vector<Ref<Drawable>> renderers;
    // The list stays empty when the sprite is disabled or has no picture, so the fader gets no
    // drawable to work from.
    if (Sprite && Sprite->IsComponentEnabled() && Sprite->Sprite()) renderers.push_back(Sprite);
    const Ref<BgItemCeiling> self = this;
    AlphaObj->Init(
        renderers,
        [self](float a) {
          // The callback outlives this call, so it tests the item and its sprite each time. It
          // changes just the alpha and keeps the tint.
          if (self && self->Sprite) self->Sprite->Color.a = a;
        },
        CameraAlphaObj::Fit::Overhead);
    AlphaObj->SetAlpha(1);
  }
  Data = std::move(data);
}
