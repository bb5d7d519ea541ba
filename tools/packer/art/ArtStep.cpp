#include "packer/Pack.h"
#include "packer/art/SheetBuilder.h"

namespace {

constexpr std::string_view LooseFolder = "Textures";
// Part of every cache key: change it with the way that sheets are built.
constexpr std::string_view FormatVersion = "art 2";

struct ArtFile {
  bool HoldsOnlyParts() const { return Name.starts_with('_'); }

  std::string Name;
  SvgNode Root;
};
using Folders = std::map<std::string, std::vector<ArtFile>>;

// Ids already in the library stay: the nearest definition is added first.
void AddIds(const SvgNode& node, SvgLibrary& library) {
  if (node.Has("id")) library.emplace(node.Get("id"), &node);
  for (const SvgNode& child : node.Children) AddIds(child, library);
}

SvgLibrary LibraryFor(const ArtFile& file, const std::string& folder, const Folders& folders) {
  SvgLibrary library;
  AddIds(file.Root, library);
  for (const ArtFile& sibling : folders.at(folder)) AddIds(sibling.Root, library);
  for (Pack::Path above = folder; !above.empty();) {
    above = above.parent_path();
    if (!folders.contains(above)) continue;
    for (const ArtFile& shared : folders.at(above)) {
      if (shared.HoldsOnlyParts()) AddIds(shared.Root, library);
    }
  }
  return library;
}

std::vector<SpriteSource> ReadSprites(Pack& pack, const std::string& folder, const Folders& folders,
                                      const Palette& palette) {
  std::map<std::string, SpriteSource> byName;
  for (const ArtFile& file : folders.at(folder)) {
    if (file.HoldsOnlyParts()) continue;
    const SvgLibrary library = LibraryFor(file, folder, folders);
    for (const SvgNode& element : file.Root.Children) {
      if (element.Tag != "symbol") continue;
      pack.Try([&] {
        if (folder.empty()) element.Fail("sprites belong in the folder of their sheet");
        const auto [other, isNew] = byName.emplace(element.Get("id"), SpriteSource::Read(element, library, palette));
        if (!isNew) element.Fail(Format("{0} already has a sprite {1}", other->second.Symbol->File, other->first));
      });
    }
  }
  std::vector<SpriteSource> sprites;
  for (auto& [name, sprite] : byName) sprites.push_back(std::move(sprite));
  return sprites;
}

// The cache keeps one text for each key, so a sheet's files are joined as "path\nsize\nbytes".
std::string Joined(const PackedFiles& files) {
  std::string joined;
  for (const auto& [path, bytes] : files) joined += path + "\n" + std::to_string(bytes.size()) + "\n" + bytes;
  return joined;
}

void WriteJoined(Pack& pack, std::string_view joined) {
  const auto take = [&joined](size_t length, size_t skip) {
    const std::string piece(joined.substr(0, length));
    joined = joined.substr(length + skip);
    return piece;
  };
  while (!joined.empty()) {
    const std::string path = take(joined.find('\n'), 1);
    const size_t size = std::stoul(take(joined.find('\n'), 1));
    const size_t dot = path.rfind('.');
    pack.Write(path.substr(0, dot), path.substr(dot + 1), take(size, 0));
  }
}

void PackSheet(Pack& pack, const std::string& folder, const std::vector<SpriteSource>& sprites) {
  std::string key = std::string(FormatVersion) + folder;
  for (const SpriteSource& sprite : sprites) key += sprite.Settings + sprite.Svg;
  const bool isLoose = *Pack::Path(folder).begin() == LooseFolder;
  WriteJoined(pack,
              pack.Cached(key, [&] { return Joined((isLoose ? BuildLoosePictures : BuildSheet)(folder, sprites)); }));
}

void PackArt(Pack& pack) {
  Folders folders;
  for (const Pack::Path& source : pack.Sources("art", ".svg")) {
    const Pack::Path name = pack.NameOf(source, "art");
    pack.Try([&] { folders[name.parent_path()].push_back({source.filename(), SvgNode::ReadFile(source, source)}); });
  }
  if (folders.empty()) return;
  const Pack::Path paletteFile = pack.SourceFolder / "art/palette.css";
  const Palette palette(ReadFile(paletteFile), paletteFile);

  std::vector<std::string> names;
  for (const auto& [name, files] : folders) names.push_back(name);
  pack.InParallel("art", names.size(), [&](size_t index) {
    const std::vector<SpriteSource> sprites = ReadSprites(pack, names[index], folders, palette);
    if (!sprites.empty()) PackSheet(pack, names[index], sprites);
  });
}

const PackStep step(10, "art", PackArt);

}  // namespace
