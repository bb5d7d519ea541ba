/*
 * Packs the SVG art into sheets of sprites and loose pictures. PackArt reads all files by folder,
 * where each folder is a sheet, and ReadGroups decides which sheets share pages. Each group is
 * then a parallel job: ReadSprites collects the symbols of its sheets, and PackGroup builds their
 * files or takes them from the cache. The jobs share the folders, the groups and the palette,
 * which must be complete before they start and are only read from then on.
 */
#include "packer/Pack.h"
#include "packer/art/SheetBuilder.h"

namespace {

constexpr std::string_view LooseFolder = "Textures";
constexpr std::string_view GroupsFile = "groups.yaml";
// Part of every cache key: change it with the way that sheets are built.
constexpr std::string_view FormatVersion = "art 4";

struct ArtFile {
  // Such a file, say "_shared.svg", lends its ids to other files but yields no sprites of its own.
  bool HoldsOnlyParts() const { return Name.starts_with('_'); }

  std::string Name;
  SvgNode Root;
};
using Folders = std::map<std::string, std::vector<ArtFile>>;

// Sheets packed together: a group of one is a sheet on its own pages.
struct SheetGroup {
  std::string Name;
  std::vector<std::string> Sheets;
  PageStyle Style;
};

// Each sheet of the folders in exactly one group: those of the groups file, then one for each sheet that it leaves out.
std::vector<SheetGroup> ReadGroups(Pack& pack, const Folders& folders) {
  std::vector<SheetGroup> groups;
  std::map<std::string, std::string> groupOf;
  const Pack::Path file = pack.SourceFolder / "art" / GroupsFile;
  if (std::filesystem::exists(file)) {
    pack.Try([&] {
      const Json json = ReadYaml(file);
      for (const auto& [name, entry] : json.Members()) {
        // Groups from the file get a blank patch; the single sheets added at the end keep the
        // default style, without one.
        SheetGroup group{name, {}, {.HasBlank = true}};
        for (const auto& [key, value] : entry.Members()) {
          if (key == "Sheets") {
            for (const Json& sheet : value.Items()) group.Sheets.push_back(sheet.AsText());
          } else if (key == "PageSide") {
            group.Style.Side = value.AsInt();
            if (group.Style.Side < 64 || group.Style.Side > 4096) value.Reject("a page side is 64 to 4096 pixels");
          } else if (key == "DoubleSize") {
            group.Style.HasDoubleSize = value.AsBool();
          } else {
            value.Reject(Format("a sheet group has no field {0}", key));
          }
        }
        for (const std::string& sheet : group.Sheets) {
          // The test for an empty name must come before begin(), since an empty path has no first
          // part to read. Loose pictures have no pages, so they cannot join a group.
          if (!folders.contains(sheet) || sheet.empty() || *Pack::Path(sheet).begin() == LooseFolder) {
            entry["Sheets"].Reject(Format("there is no sheet {0}", sheet));
          }
          // A sheet listed twice within one group fails here as well.
          if (!groupOf.emplace(sheet, name).second) entry["Sheets"].Reject(Format("{0} is in two groups", sheet));
        }
        if (group.Sheets.empty()) entry.Reject("a sheet group needs its sheets");
        // The pages are named after the group, and must not be taken for those of another sheet.
        if (folders.contains(name) && std::ranges::find(group.Sheets, name) == group.Sheets.end()) {
          entry.Reject(Format("the group {0} has the name of a sheet outside it", name));
        }
        groups.push_back(std::move(group));
      }
    });
  }
  for (const auto& [folder, files] : folders) {
    if (!groupOf.contains(folder)) groups.push_back({folder, {folder}, {}});
  }
  return groups;
}

// Ids already in the library stay: the nearest definition is added first.
void AddIds(const SvgNode& node, SvgLibrary& library) {
  // The library points at nodes inside the folders, so these must stay in place while it is in
  // use.
  if (node.Has("id")) library.emplace(node.Get("id"), &node);
  for (const SvgNode& child : node.Children) AddIds(child, library);
}

SvgLibrary LibraryFor(const ArtFile& file, const std::string& folder, const Folders& folders) {
  SvgLibrary library;
  // The order decides which definition of an id wins: the file itself, then its folder, then the
  // "_" files of the folders above. The file comes round again among its siblings, which changes
  // nothing.
  AddIds(file.Root, library);
  for (const ArtFile& sibling : folders.at(folder)) AddIds(sibling.Root, library);
  // For "Birds/Small" this visits "Birds" and then "", the art folder itself. The test comes
  // before the step up, so the empty path still gets its turn.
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
  // The map sorts the sprites by name, so neither the layout nor the cache key depends on which
  // file of the folder holds a symbol.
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
  // The size lets the bytes hold anything, line breaks included: "a.png" with the bytes "xyz"
  // becomes "a.png\n3\nxyz".
  for (const auto& [path, bytes] : files) joined += path + "\n" + std::to_string(bytes.size()) + "\n" + bytes;
  return joined;
}

void WriteJoined(Pack& pack, std::string_view joined) {
  // Cuts a piece off the front, and drops the separator after it when skip is 1.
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

void PackGroup(Pack& pack, const SheetGroup& group, const std::vector<SheetSources>& sheets) {
  // All that shapes the result must be in the key, or an old result would be reused after a
  // change. A new field of PageStyle belongs here too.
  std::string key = Format("{0} {1} {2} {3} {4}", FormatVersion, group.Name, group.Style.Side,
                           group.Style.HasDoubleSize, group.Style.HasBlank);
  for (const SheetSources& sheet : sheets) {
    key += "\n" + sheet.Name;
    for (const SpriteSource& sprite : sheet.Sprites) key += sprite.Settings + sprite.Svg;
  }
  // ReadGroups keeps loose folders out of the listed groups, so one arrives here as a single sheet
  // and front() is all of it.
  const bool isLoose = *Pack::Path(group.Name).begin() == LooseFolder;
  WriteJoined(pack, pack.Cached(key, [&] {
    return Joined(isLoose ? BuildLoosePictures(group.Name, sheets.front().Sprites)
                          : BuildSheetGroup(group.Name, sheets, group.Style));
  }));
}

void PackArt(Pack& pack) {
  Folders folders;
  for (const Pack::Path& source : pack.Sources("art", ".svg")) {
    const Pack::Path name = pack.NameOf(source, "art");
    // The folder is the name without its last part: "Birds/Crow" goes to the sheet "Birds", and a
    // file directly in the art folder to "".
    pack.Try([&] { folders[name.parent_path()].push_back({source.filename(), SvgNode::ReadFile(source, source)}); });
  }
  // Leaving here means that a pack without art needs no palette.
  if (folders.empty()) return;
  const Pack::Path paletteFile = pack.SourceFolder / "art/palette.css";
  const Palette palette(ReadFile(paletteFile), paletteFile);

  const std::vector<SheetGroup> groups = ReadGroups(pack, folders);
  pack.InParallel("art", groups.size(), [&](size_t index) {
    std::vector<SheetSources> sheets;
    for (const std::string& name : groups[index].Sheets) {
      SheetSources sheet{name, ReadSprites(pack, name, folders, palette)};
      // A folder with only shared parts has no sprites, and a group in which no sheet has any
      // writes no files.
      if (!sheet.Sprites.empty()) sheets.push_back(std::move(sheet));
    }
    if (!sheets.empty()) PackGroup(pack, groups[index], sheets);
  });
}

const PackStep step(10, "art", PackArt);

}  // namespace
