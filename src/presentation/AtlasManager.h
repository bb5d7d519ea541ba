#pragma once

#include "engine/Core.h"
#include "engine/render/SpriteDef.h"

// The way to the atlases of window pictures, the sheets "Atlas/<name>".
class AtlasManager {
 public:
  // Calls back before it returns: with no sprite when the atlas is missing or lacks it.
  static void LoadSpriteAsync(const std::string& atlasName, const std::string& spriteName,
                              const Callback<Shared<const SpriteDef>>& callback);
};
