/*
 * Loads the sheet and looks up the sprite on the spot, then runs the callback once, inside the
 * call.
 */
#include "presentation/AtlasManager.h"

#include "engine/render/SpriteSheet.h"

void AtlasManager::LoadSpriteAsync(const std::string& atlasName, const std::string& spriteName,
                                   const Callback<Shared<const SpriteDef>>& callback) {
  const Shared<SpriteSheet> atlas = SpriteSheet::Load("Atlas/" + atlasName);
  callback(atlas ? atlas->Find(spriteName) : nullptr);
}
