#pragma once

#include "engine/render/SpriteSheet.h"
#include "engine/render/SpriteView.h"
#include "foundation/DontDestroy.h"

// The collections of world sprites that are in use, by name. A zone change drops whole families of them by a part
// of their names; a sprite that still shows one keeps working.
class SpriteCollectionManager : public DontDestroy<SpriteCollectionManager> {
 public:
  // Empty when there is no such collection. The textures of one first asked for as a clone are the manager's to free.
  Shared<SpriteSheet> Find(const std::string& scName, bool isClone = true);
  bool Contains(const std::string& scName) const { return Datas.Contains(scName); }
  bool Contains(const std::string& scName, std::string_view spriteName);
  void Preload(const std::vector<std::string>& scNames);

  // Also drops the cached skeletons built on it.
  void Unload(const std::string& collectionName);
  // Every collection whose name contains the key, and none of the ignored texts.
  void UnloadKey(std::string_view key, const std::vector<std::string>& ignoreList = {});
  void UnloadKey(const std::vector<std::string>& keys);
  // All but those with exactly these names.
  void UnloadAll(const std::vector<std::string>& ignores = {});

 private:
  struct SpriteCollectionData {
    Shared<SpriteSheet> scData;
    bool IsClone = false;
  };

  OrderedMap<std::string, SpriteCollectionData> Datas;
};

namespace SpriteCollectionExtension {

// False, with the picture kept, when the collection or the sprite does not exist.
bool SetSprite(Ref<SpriteView> sprite, const std::string& scName, std::string_view spriteName);
// Strips a sprite of its picture and its colliders, for reuse.
void Reset(Ref<SpriteView> sprite);
// Zero when there is no such point.
Vec3 FindAttachPoint(Ref<SpriteView> sprite, std::string_view name);

}  // namespace SpriteCollectionExtension
