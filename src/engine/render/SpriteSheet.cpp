/*
 * Turns a sheet's JSON description into sprites that point at shared texture pages, and caches the
 * result by scale and name. A path lookup goes through Load, which reads the sheet on first use,
 * to the binary search in Find. Pages are cached apart from the sheets, by a file name that
 * includes the scale. Reading a sheet decodes no picture: a page is made from the size in the
 * JSON, and its pixels wait until they are needed.
 */
#include "engine/render/SpriteSheet.h"

#include "engine/storage/Resources.h"

namespace {

constexpr std::string_view Folder = "Sprites";

PerRun<bool> isHighResolution(true);
// By scale and name. A sheet without its textures is small, so none is ever dropped.
PerRun<std::array<std::map<std::string, Shared<SpriteSheet>, std::less<>>, 2>> loaded;
// The pages by file, for the sheets of a group share them.
PerRun<std::map<std::string, Shared<Texture>, std::less<>>> pagesByFile;

template <class T>
T Value(const Json& json) {
  T value{};
  FromJson(value, json);
  return value;
}

SpriteDef ReadSprite(const Json& json, Shared<Texture> page, int scale) {
  SpriteDef sprite;
  sprite.Name = json["Name"].AsText();
  const auto pixels = Value<Rect2>(json["Pixels"]);
  const Vec2 pageSize = page->Size() / static_cast<float>(scale);
  // Pixels are given for the 1x page, so the page's size is brought back to 1x first: on a page
  // 2048 wide at scale 2, pixel 512 is 512 / 1024 = 0.5, the same coordinate as at scale 1.
  sprite.Uv = {pixels.Min() / pageSize, pixels.Max() / pageSize};
  sprite.Texture = std::move(page);
  sprite.Bounds = Value<Rect2>(json["Bounds"]);
  sprite.UntrimmedBounds = Value<Rect2>(json["Frame"]);
  sprite.TexelSize = Vec2(1 / (SpriteDef::PixelsPerUnit * scale));
  // The file's order is left, top, right, bottom; the sprite's has top and bottom exchanged.
  const auto [left, top, right, bottom] = Value<std::array<float, 4>>(json["Border"]);
  sprite.Border = {left, bottom, right, top};
  sprite.IsOpaque = json.Has("Opaque") && json["Opaque"].AsBool();
  for (const Json& point : json["AttachPoints"].Items()) {
    sprite.AttachPoints.push_back({point["Name"].AsText(), Value<Vec2>(point["Position"])});
  }
  FromJson(sprite.Colliders, json["Colliders"]);
  return sprite;
}

}  // namespace

Shared<SpriteSheet> SpriteSheet::Read(std::string_view name, int scale) {
  const std::string path = Format("{0}/{1}", Folder, name);
  const std::optional<std::string> text = Resources::Read(path, "json");
  if (!text) return {};
  const Json json = Json::Parse(*text);
  const auto sheet = MakeShared<SpriteSheet>();
  sheet->Name = name;
  // A sheet whose art is never shown large has only its 1x pages.
  if (json.Has("Scales") &&
      std::ranges::none_of(json["Scales"].Items(), [&](const Json& s) { return s.AsInt() == scale; }))
    scale = 1;
  const std::string pageFiles = json.Has("PageFiles") ? json["PageFiles"].AsText() : std::string(name);
  for (const Json& size : json["Pages"].Items()) {
    const std::string file = Format("{0}/{1}.{2}@{3}x", Folder, pageFiles, sheet->pages.size(), scale);
    Shared<Texture>& page = (*pagesByFile)[file];
    if (!page) {
      // The JSON gives 1x sizes: 1024 by 512 at scale 2 makes a texture of 2048 by 1024. The PNG
      // must have exactly that size, or Texture::DecodeFile refuses it.
      page = MakeShared<Texture>(file, size.At(0).AsInt() * scale, size.At(1).AsInt() * scale);
      page->Name = pageFiles;
      page->Mipmaps = 1 + scale;  // as many as the padding between sprites allows
    }
    sheet->pages.push_back(page);
  }
  if (json.Has("Blank")) {
    const Json& blank = json["Blank"];
    const Shared<Texture>& page = sheet->pages.at(blank.At(0).AsInt());
    // The patch is given as a page index and a 1x pixel. It is set on the shared page, so it holds
    // for the other sheets on that page too.
    page->BlankUv = Vec2(blank.At(1).AsInt(), blank.At(2).AsInt()) * static_cast<float>(scale) / page->Size();
  }
  for (const Json& entry : json["Sprites"].Items()) {
    SpriteDef sprite = ReadSprite(entry, sheet->pages.at(entry["Page"].AsInt()), scale);
    sprite.SheetName = name;
    // The file's order is kept, and Find's binary search relies on it being sorted by name.
    sheet->sprites.push_back(MakeShared<SpriteDef>(std::move(sprite)));
  }
  return sheet;
}

Shared<SpriteSheet> SpriteSheet::Load(std::string_view name) {
  // False picks the 1x map and true the 2x one. A sheet with only 1x pages is read once for each,
  // but both copies share the same page textures.
  auto& byName = (*loaded)[*isHighResolution];
  if (const auto found = byName.find(name); found != byName.end()) return found->second;
  const Shared<SpriteSheet> sheet = Read(name, *isHighResolution ? 2 : 1);
  // A missing sheet is not remembered, so the next request looks in the pack again.
  if (sheet) byName.emplace(name, sheet);
  return sheet;
}

Shared<const SpriteDef> SpriteSheet::FindSprite(std::string_view path) {
  // Sheet names may contain slashes, so the last one divides: "Atlas/UICommon/Button" is "Button"
  // of "Atlas/UICommon".
  const size_t slash = path.rfind('/');
  const Shared<SpriteSheet> sheet = slash == path.npos ? nullptr : Load(path.substr(0, slash));
  return sheet ? sheet->Find(path.substr(slash + 1)) : nullptr;
}

Shared<const SpriteDef> SpriteSheet::Sprite(std::string_view path) {
  const Shared<const SpriteDef> sprite = FindSprite(path);
  if (!sprite && !path.empty()) Log::Error("There is no sprite {0}", path);
  return sprite;
}

std::vector<std::string> SpriteSheet::Names() {
  std::vector<std::string> names = Resources::List(Folder, "json");
  for (std::string& name : names) name.erase(0, Folder.size() + 1);
  return names;
}

void SpriteSheet::SetHighResolution(bool high) { isHighResolution = high; }

bool SpriteSheet::IsHighResolution() { return *isHighResolution; }

Shared<const SpriteDef> SpriteSheet::Find(std::string_view spriteName) const {
  const auto found = std::ranges::lower_bound(sprites, spriteName, {},
                                              [](const auto& sprite) -> std::string_view { return sprite->Name; });
  // The search gives the first name not less than the one asked for, which may be another
  // sprite's.
  return found != sprites.end() && (*found)->Name == spriteName ? *found : nullptr;
}

void SpriteSheet::ReloadTextures() {
  std::map<const Texture*, Shared<Texture>> fresh;
  for (Shared<Texture>& page : pages) {
    if (page->File().empty()) continue;
    auto own = MakeShared<Texture>(page->File(), page->Width(), page->Height());
    own->Name = page->Name;
    own->Filter = page->Filter;
    own->Wrap = page->Wrap;
    own->Mipmaps = page->Mipmaps;
    own->BlankUv = page->BlankUv;
    fresh.emplace(page.Get(), own);
    page = std::move(own);
  }
  for (Shared<const SpriteDef>& sprite : sprites) {
    const auto found = fresh.find(sprite->Texture.Get());
    if (found == fresh.end()) continue;
    // Definitions are shared with copies of the sheet and with views, so a changed copy takes the
    // place of the old one. Whoever already holds the old definition stays on the old texture.
    auto moved = MakeShared<SpriteDef>(*sprite);
    moved->Texture = found->second;
    sprite = std::move(moved);
  }
}

void SpriteSheet::UnloadTextures() {
  for (const Shared<Texture>& page : pages) page->Unload();
}
