/*
 * Loads each atlas on its first request, through the private Load, and keeps it in Infos until it
 * is unloaded. Unloading frees the textures and forgets the entry, so the next request for that
 * name reads the atlas again.
 */
#include "presentation/sprites/AtlasManager.h"

#include "data/common/SpriteInfo.h"
#include "engine/render/SpriteView.h"

REGISTER_COMPONENT(AtlasManager);
REGISTER_COMPONENT(AddressableSpriteRenderer);

Shared<SpriteSheet> AtlasManager::Load(const std::string& atlasName) {
  if (!HasAtlas(atlasName)) Infos.Add(atlasName, {atlasName, SpriteSheet::Load(Format("Atlas/{0}", atlasName))});
  return Infos.Get(atlasName).Atlas;
}

void AtlasManager::LoadAtlas(const std::string& atlasName, Callback<Shared<SpriteSheet>> callback) {
  callback(Load(atlasName));
}

void AtlasManager::LoadAtlases(const std::vector<std::string>& atlasNames, Callback<> callback) {
  for (const std::string& name : atlasNames) Load(name);
  callback();
}

void AtlasManager::LoadSpriteAsync(const std::string& atlasName, std::string_view spriteName,
                                   Callback<Shared<const SpriteDef>> callback) {
  const Shared<SpriteSheet> atlas = Load(atlasName);
  callback(atlas ? atlas->Find(spriteName) : nullptr);
}

void AtlasManager::Unload(const std::vector<std::string>& atlasNames) {
  for (const std::string& name : Infos.Keys()) {
    if (std::ranges::none_of(atlasNames, [&](const auto& piece) { return Strings::Contains(name, piece); })) continue;
    // An entry without an atlas has no textures to free, but is still removed, so that a later
    // request looks for it anew.
    if (const Shared<SpriteSheet> atlas = Infos.Get(name).Atlas) atlas->UnloadTextures();
    Infos.Remove(name);
  }
}

void AddressableSpriteRenderer::WhenCreated() {
  const auto renderer = GetNode().Get<SpriteView>();
  // The placeholder's name is the key into the sprite table; a node with no view or no picture is
  // left as it is.
  if (renderer && renderer->Sprite()) SPRITE_INFO::SetSprite(renderer, std::string(renderer->Sprite()->Name));
}
