#pragma once

#include "engine/Core.h"
#include "engine/render/SpriteDef.h"

// The sprites packed from one folder of content/art: a collection of world sprites or an atlas of UI pictures. A sheet
// is named by its folder ("Game", "Atlas/UICommon"), and content names a sprite as "<sheet>/<sprite>".
class SpriteSheet {
 public:
  // The one shared copy in the current variant; empty when the pack has no such sheet.
  static Shared<SpriteSheet> Load(std::string_view name);
  // The sprite "<sheet>/<sprite>". Empty for an empty path; a path that names nothing is also logged as an error.
  static Shared<const SpriteDef> Sprite(std::string_view path);
  // The same, without the error.
  static Shared<const SpriteDef> FindSprite(std::string_view path);
  // Every sheet of the pack, sorted.
  static std::vector<std::string> Names();

  // Chooses between the 1x and 2x (the default) textures for the sheets loaded from now on.
  static void SetHighResolution(bool high);
  static bool IsHighResolution();

  // Empty when the sheet has none of that name.
  Shared<const SpriteDef> Find(std::string_view spriteName) const;
  // Sorted by name.
  const std::vector<Shared<const SpriteDef>>& Sprites() const { return sprites; }
  // The same sprites on the same textures, as a sheet of its own.
  Shared<SpriteSheet> Copy() const { return MakeShared<SpriteSheet>(*this); }
  // Gives the sheet textures of its own, read again from the same files, so that unloading them leaves every other
  // sheet's alone. A texture made in memory has no file to read again, and stays shared.
  void ReloadTextures();
  // Frees the graphics memory. Sprites still in use keep working: their textures come back when next drawn.
  void UnloadTextures();

  std::string Name;

 private:
  static Shared<SpriteSheet> Read(std::string_view name, int scale);

  std::vector<Shared<const SpriteDef>> sprites;
  std::vector<Shared<Texture>> pages;
};
