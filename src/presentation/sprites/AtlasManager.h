#pragma once

#include "engine/render/SpriteSheet.h"
#include "foundation/DontDestroy.h"

// The atlases of window pictures and icons that are in use, by their names under "Atlas". Every load is over, and
// its callback has run, before the call returns.
class AtlasManager : public DontDestroy<AtlasManager> {
 public:
  struct LoadedAtlasInfo {
    std::string Name;
    Shared<SpriteSheet> Atlas;  // Empty when there is no such atlas, which is then not looked for again.
  };

  void LoadAtlas(const std::string& atlasName, Callback<Shared<SpriteSheet>> callback);
  void LoadAtlases(const std::vector<std::string>& atlasNames, Callback<> callback);
  void LoadSpriteAsync(const std::string& atlasName, std::string_view spriteName,
                       Callback<Shared<const SpriteDef>> callback);
  bool HasAtlas(const std::string& atlasName) const { return Infos.Contains(atlasName); }
  // Every atlas whose name contains one of these.
  void Unload(const std::vector<std::string>& atlasNames);
  void UnloadAll() { Unload({""}); }
  // Atlases are whole once loaded: there is nothing to bring up to date.
  void UpdateAtlases() {}

 private:
  Shared<SpriteSheet> Load(const std::string& atlasName);

  OrderedMap<std::string, LoadedAtlasInfo> Infos;
};

// Swaps the placeholder sprite of its node for the sprite table's sprite of the same name.
class AddressableSpriteRenderer : public Component {
 public:
  void WhenCreated() override;
};
