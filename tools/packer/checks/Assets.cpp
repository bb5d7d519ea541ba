// The sorts of asset that a cell or the code can name, and where the pack keeps each.

#include "engine/storage/Resources.h"
#include "packer/checks/ContentCheck.h"
#include "packer/tables/SheetSprites.h"

namespace {

struct AssetSort {
  std::string_view Name, Folder, Kind;
};

constexpr AssetSort kSorts[] = {
    {"sound", "Sounds", "sound"},      {"effect", "Effects", "template"}, {"template", "", "template"},
    {"collection", "Sprites", "json"}, {"skeleton", "Anims", "rig"},      {"map", "MapData", "txt"},
};

ContentCheck::Names ListSprites() {
  ContentCheck::Names names;
  for (const SheetSprite& sprite : ListSheetSprites("")) names.insert({sprite.Name, sprite.Sheet + "/" + sprite.Name});
  return names;
}

}  // namespace

// An asset goes by its path below its sort's folder, and by the last piece of that alone.
ContentCheck::Names ListAssets(std::string_view sortName) {
  if (sortName == "sprite") return ListSprites();
  const auto sort = std::ranges::find(kSorts, sortName, &AssetSort::Name);
  if (sort == std::end(kSorts)) throw std::invalid_argument(Format("there is no sort of asset \"{0}\"", sortName));

  ContentCheck::Names names;
  for (const std::string& path : Resources::List(sort->Folder, sort->Kind)) {
    names.insert(
        {sort->Folder.empty() ? path : path.substr(sort->Folder.size() + 1), path.substr(path.rfind('/') + 1)});
  }
  return names;
}
