#include "presentation/sprites/SpriteCollectionManager.h"

#include "combat/SkeletonManager.h"
#include "engine/physics/CollisionShape.h"
#include "foundation/Extension.Collections.h"

REGISTER_COMPONENT(SpriteCollectionManager);

Shared<SpriteSheet> SpriteCollectionManager::Find(const std::string& scName, bool isClone) {
  if (const auto* cached = Datas.Find(scName)) return cached->scData;
  // Even one asked for as a copy is the shared sheet. A copy with textures of its own (Extension::ReloadTexture) would
  // hold a second copy of every picture that the templates' sprites also show, and break the batches between them; and
  // unloading frees only the card's copy of a texture, which a sheet still drawn takes back by itself.
  const Shared<SpriteSheet> sheet = SpriteSheet::Load(scName);
  if (sheet) Datas.Add(scName, {sheet, isClone});
  return sheet;
}

bool SpriteCollectionManager::Contains(const std::string& scName, std::string_view spriteName) {
  const Shared<SpriteSheet> sheet = Find(scName);
  return sheet && sheet->Find(spriteName);
}

void SpriteCollectionManager::Preload(const std::vector<std::string>& scNames) {
  for (const std::string& name : scNames) Find(name);
}

void SpriteCollectionManager::Unload(const std::string& collectionName) {
  const SpriteCollectionData data = Datas.Get(collectionName);
  if (!Datas.Remove(collectionName)) return;
  if (data.IsClone) data.scData->UnloadTextures();
  if (SkeletonManager::IsValid()) SkeletonManager::Inst()->Unload(collectionName);
}

void SpriteCollectionManager::UnloadKey(std::string_view key, const std::vector<std::string>& ignoreList) {
  for (const std::string& name : Datas.Keys()) {
    const auto isIn = [&](std::string_view piece) { return Strings::Contains(name, piece); };
    if (isIn(key) && std::ranges::none_of(ignoreList, isIn)) Unload(name);
  }
}

void SpriteCollectionManager::UnloadKey(const std::vector<std::string>& keys) {
  for (const std::string& key : keys) UnloadKey(key);
}

void SpriteCollectionManager::UnloadAll(const std::vector<std::string>& ignores) {
  for (const std::string& name : Datas.Keys()) {
    if (!Extension::Contains(ignores, name)) Unload(name);
  }
}

namespace SpriteCollectionExtension {

bool SetSprite(Ref<SpriteView> sprite, const std::string& scName, std::string_view spriteName) {
  return sprite->SetSprite(SpriteCollectionManager::Inst()->Find(scName), spriteName);
}

void Reset(Ref<SpriteView> sprite) {
  sprite->SetSprite(Shared<const SpriteDef>());
  while (const auto shape = sprite->GetNode().Get<CollisionShape>()) shape->DestroyComponentNow();
}

Vec3 FindAttachPoint(Ref<SpriteView> sprite, std::string_view name) {
  if (!sprite || !sprite->Sprite()) return {};
  return ToVec3(sprite->Sprite()->FindAttachPoint(name).value_or(Vec2()));
}

}  // namespace SpriteCollectionExtension
