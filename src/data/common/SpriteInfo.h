#pragma once

#include "data/TableAccessor.h"

class GuiImage;
class SpriteView;

// The atlas that holds a named sprite. The packer makes these rows from content/art/Atlas.
struct SpriteInfo {
  std::string Id;
  std::string Atlas;
};

using SpriteInfoTable = DataParser<std::string, SpriteInfo>;

// Shows sprites by name, and is done before it returns. An empty name changes nothing; one without a row shows the
// placeholder "NoImage".
struct SPRITE_INFO : TableAccessor<SpriteInfoTable> {
  // With `nativeSize` the image takes the sprite's size, scaled to keep its sides within `min` and `max` (0 for no
  // bound). Only when the named sprite has a row is `callback` called and the result true.
  static bool SetSprite(Ref<GuiImage> image, std::string_view spriteName, bool nativeSize = false, float min = 0,
                        float max = 0, const Callback<>& callback = {});
  // Calls `callback` for the placeholder too.
  static void SetSprite(Ref<SpriteView> sr, std::string_view spriteName, const Callback<>& callback = {});

  // `size` scaled up to `min` and then down to `max`, so the upper bound wins.
  static Vec2 FitSize(Vec2 size, float min, float max);
};
