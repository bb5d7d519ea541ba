/*
 * Resolves a sprite name to its atlas row, has the atlas manager load it and hands the result to
 * an image or a sprite view. Both setters share LoadSprite, which picks the placeholder, so they
 * differ only in sizing and in when they call back.
 */
#include "data/common/SpriteInfo.h"

#include "engine/gui/GuiImage.h"
#include "engine/render/SpriteView.h"
#include "foundation/tables/DefineTable.h"
#include "presentation/sprites/AtlasManager.h"

DEFINE_TABLE(std::string, SpriteInfo) { COLUMNS(Id, Atlas).Required(); }

namespace {

// Hands over the named sprite, or else the placeholder; does nothing when neither has a row.
void LoadSprite(std::string_view name, Callback<Shared<const SpriteDef>>::Function use) {
  const SPRITE_INFO::Row row = SPRITE_INFO::Get(SPRITE_INFO::Valid(name) ? name : "NoImage");
  if (row) AtlasManager::Inst()->LoadSpriteAsync(row->Atlas, row->Id, {Unowned, std::move(use)});
}

}  // namespace

bool SPRITE_INFO::SetSprite(Ref<GuiImage> image, std::string_view spriteName, bool nativeSize, float min, float max,
                            const Callback<>& callback) {
  if (!image || spriteName.empty()) return false;
  const bool isKnown = Valid(spriteName);
  LoadSprite(spriteName, [=](Shared<const SpriteDef> sprite) {
    image->Sprite = std::move(sprite);
    if (nativeSize && image->Sprite) {
      image->SetNativeSize();
      // The native size has to be set first, as FitSize scales what SizeDelta then holds.
      image->Rect()->SetSizeDelta(FitSize(image->Rect()->SizeDelta(), min, max));
    }
    // The placeholder is shown too, but is not reported as a success.
    if (isKnown) callback();
  });
  return isKnown;
}

void SPRITE_INFO::SetSprite(Ref<SpriteView> sr, std::string_view spriteName, const Callback<>& callback) {
  if (!sr || spriteName.empty()) return;
  LoadSprite(spriteName, [=](Shared<const SpriteDef> sprite) {
    sr->SetSprite(std::move(sprite));
    callback();
  });
}

Vec2 SPRITE_INFO::FitSize(Vec2 size, float min, float max) {
  // A side of 0 would be a divisor below.
  if (size.x <= 0 || size.y <= 0) return size;
  // With min 100 and max 150, a size of 50 x 100 is doubled to 100 x 200, then cut by 0.75 to 75 x
  // 150.
  size *= std::max(1.0f, min / std::min(size.x, size.y));
  return max > 0 ? size * std::min(1.0f, max / std::max(size.x, size.y)) : size;
}
