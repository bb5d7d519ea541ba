#pragma once

#include "engine/anim/Tween.h"
#include "engine/render/TiledSpriteView.h"

// Sprites in the world. A missing sprite makes each of these do nothing and give an empty result.
namespace Extension {

std::string GetDefName(Ref<SpriteView> sprite);
std::string GetCollectionName(Ref<SpriteView> sprite);

int GetSortingLayer(Ref<SpriteView> sprite);
void SetSortingLayer(Ref<SpriteView> sprite, int sortingLayerID, int sortingOrder);
void SetSortingLayer(Ref<SpriteView> sprite, int sortingLayerID);
void SetSortingOrder(Ref<SpriteView> sprite, int sortingOrder);

// Sets the alpha to `from` at once.
Tween DOFade(Ref<SpriteView> sprite, float from, float to, float duration);
// Fits the box solid of the sprite's node, if it has one, to the sprite.
void UpdateBoxCollider2D(Ref<SpriteView> sprite);

// In pixels.
void SetDimensionsX(Ref<TiledSpriteView> sprite, float x);
void SetDimensionsY(Ref<TiledSpriteView> sprite, float y);

// Points the collection's sprites at textures of its own, read again from their files.
void ReloadTexture(Shared<SpriteSheet> collection);

// Of the untrimmed frame: in world units, or with `isTexelSize` in texels.
Vec3 GetSpriteSize(Shared<SpriteSheet> collection, std::string_view spriteName, bool isTexelSize);

}  // namespace Extension
