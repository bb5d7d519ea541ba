/*
 * Spawns a pooled fish picture under a given parent and fills in its sprite, tint and size from
 * the fish's row.
 */
#include "world/FishItem.h"

#include "data/common/SpriteInfo.h"
#include "data/gathering/FishInfo.h"
#include "engine/render/SpriteView.h"
#include "foundation/ObjectPool.h"

REGISTER_COMPONENT(FishItem);

namespace {

// A fish held up against the water reads best a little dimmed.
const Rgba kTint = Rgba::Parse("#BFBFBF").value_or(Rgba::White);

}  // namespace

void FishItem::Describe(Schema<FishItem>& schema) {
  schema.Inherit<SimplePoolObj>();
  FIELDS(Sprite);
}

Ref<FishItem> FishItem::Craete(Shared<const FishInfo> data, Ref<SceneNode> parent) {
  const auto fish = ObjectPool::Spawn<FishItem>(parent);
  if (fish) fish->Set(std::move(data));
  return fish;
}

void FishItem::Set(Shared<const FishInfo> data) {
  // Without a row or a sprite, the object keeps the look it already had.
  if (!data || !Sprite) return;
  SPRITE_INFO::SetSprite(Sprite, data->FishResource);
  Sprite->Color = kTint;
  // Half of FishSize is the scale, so a size of 2 shows the sprite unscaled.
  GetNode().SetLocalScale(Vec3(data->FishSize * 0.5f));
}
