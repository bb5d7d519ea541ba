/*
 * Lists the sprites that the packed sheets' JSON names, going sheet by sheet through a folder
 * below Sprites.
 */
#include "packer/tables/SheetSprites.h"

#include "engine/storage/Resources.h"

std::vector<SheetSprite> ListSheetSprites(std::string_view folder) {
  const std::string root = folder.empty() ? "Sprites" : Format("Sprites/{0}", folder);
  std::vector<SheetSprite> sprites;
  for (const std::string& path : Resources::List(root, "json")) {
    const Json sheet = Json::Parse(Resources::Read(path, "json").value());
    for (const Json& sprite : sheet["Sprites"].Items()) {
      // Drops the root and the slash after it: below "Sprites/Atlas", "Sprites/Atlas/Icons"
      // becomes "Icons".
      sprites.push_back({path.substr(root.size() + 1), sprite["Name"].AsText()});
    }
  }
  return sprites;
}
