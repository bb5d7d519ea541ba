/*
 * Reads and changes sprites through references that may be empty: each getter tests the sprite
 * before it follows it, and gives an empty text or zero instead. The setters write straight to the
 * sprite's fields. The sorting overload with two values leaves the test to the two setters it
 * calls.
 */
#include "foundation/Extension.Sprites.h"

#include "engine/physics/Solid.h"
#include "engine/render/SpriteSheet.h"

namespace Extension {

std::string GetDefName(Ref<SpriteView> sprite) { return sprite && sprite->Sprite() ? sprite->Sprite()->Name : ""; }

std::string GetCollectionName(Ref<SpriteView> sprite) {
  return sprite && sprite->Sprite() ? sprite->Sprite()->SheetName : "";
}

int GetSortingLayer(Ref<SpriteView> sprite) { return sprite ? sprite->SortingLayerId : 0; }

void SetSortingLayer(Ref<SpriteView> sprite, int sortingLayerID, int sortingOrder) {
  SetSortingLayer(sprite, sortingLayerID);
  SetSortingOrder(sprite, sortingOrder);
}

void SetSortingLayer(Ref<SpriteView> sprite, int sortingLayerID) {
  if (sprite) sprite->SortingLayerId = sortingLayerID;
}

void SetSortingOrder(Ref<SpriteView> sprite, int sortingOrder) {
  if (sprite) sprite->SortingOrder = sortingOrder;
}

// The tween is told only where to end, so the starting alpha has to be on the sprite before the
// tween is made.
Tween DOFade(Ref<SpriteView> sprite, float from, float to, float duration) {
  if (sprite) sprite->Color.a = from;
  return Tween::Alpha(sprite, to, duration);
}

void UpdateBoxCollider2D(Ref<SpriteView> sprite) {
  const auto box = sprite ? sprite->GetNode().Get<BoxSolid>() : nullptr;
  if (!box) return;
  // A sprite without bounds gives the box a default rectangle, and no stale size stays behind.
  const Rect2 bounds = sprite->LocalBounds().value_or(Rect2());
  box->SetOffset(bounds.Center());
  box->SetSize(bounds.Size());
}

void SetDimensionsX(Ref<TiledSpriteView> sprite, float x) {
  if (sprite) sprite->Dimensions.x = x;
}

void SetDimensionsY(Ref<TiledSpriteView> sprite, float y) {
  if (sprite) sprite->Dimensions.y = y;
}

void ReloadTexture(Shared<SpriteSheet> collection) {
  if (collection) collection->ReloadTextures();
}

Vec3 GetSpriteSize(Shared<SpriteSheet> collection, std::string_view spriteName, bool isTexelSize) {
  const auto sprite = collection ? collection->Find(spriteName) : nullptr;
  if (!sprite) return {};
  // Divides axis by axis: a frame 2 units wide with texels of 0.02 gives 100, while dividing by 1
  // leaves world units.
  return ToVec3(sprite->UntrimmedBounds.Size() / (isTexelSize ? sprite->TexelSize : Vec2(1)));
}

}  // namespace Extension
