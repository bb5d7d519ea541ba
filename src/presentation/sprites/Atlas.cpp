/*
 * Manages textures that hold many pictures: Atlas maps names to pixel rects in Dic and can rename
 * entries and repaint the sheet, while MemAtlas works with a square grid of equal cells. A rename
 * keeps the rect but changes the picture, because Reload loads the texture named by each key and
 * pastes it at that key's rect. Size and the rects stay in full-size pixels, though the rebuilt
 * texture is half as large each way.
 */
#include "presentation/sprites/Atlas.h"

#include "foundation/Extension.Collections.h"
#include "presentation/GameUtil.Assets.h"

namespace {

// Each result pixel is the mean of a 2 by 2 block: `corner` 0 to 3 visits the offsets (0,0),
// (1,0), (0,1) and (1,1). An odd last row or column is dropped, so 5 by 4 gives 2 by 2.
Bitmap Halve(const Bitmap& full) {
  Bitmap half(full.Width / 2, full.Height / 2);
  for (int y = 0; y < half.Height; ++y) {
    for (int x = 0; x < half.Width; ++x) {
      Rgba sum = Rgba::Clear;
      for (int corner = 0; corner < 4; ++corner) {
        const Color32 pixel = full.At(2 * x + corner % 2, 2 * y + corner / 2);
        sum = sum + Rgba::FromBytes(pixel.r, pixel.g, pixel.b, pixel.a);
      }
      half.At(x, y) = sum * 0.25f;
    }
  }
  return half;
}

}  // namespace

void AtlasData::Unload() {
  // The material holds the texture, so the texture is unloaded before Mat is cleared.
  if (MainTexture()) MainTexture()->Unload();
  Mat = nullptr;
  Dic.clear();
}

// Size is read in the initialiser list, before the body moves `atlas` into the material.
Atlas::Atlas(Shared<Texture> atlas, OrderedMap<std::string, Rect2> uvs)
    : AtlasData(MakeShared<Material>("Velkmoor/BlendVertexColor"), std::move(uvs)), Size(atlas->Size()) {
  Mat->MainTexture = std::move(atlas);
}

void Atlas::AddId(const std::string& id) {
  if (!id.empty()) Extension::AddConfirm(UsedIDs, id);
}

bool Atlas::ContainsId(const std::string& id) const { return Extension::Contains(UsedIDs, id); }

Rect2 Atlas::GetUV(const std::string& key) const {
  const Rect2 pixels = GetRect(key);
  return Rect2::Between(pixels.Min() / static_cast<float>(Size.x), pixels.Max() / static_cast<float>(Size.x));
}

bool Atlas::Change(const std::string& key, const std::string& newKey) {
  // The map runs from new name to old. The overload that takes a map doesn't check that the new
  // texture exists.
  return GameUtil::ExistsTexture(newKey) && Change({{newKey, key}});
}

bool Atlas::Change(const OrderedMap<std::string, std::string>& changedDatas) {
  bool moved = false;
  for (const auto& [newKey, key] : changedDatas) {
    if (newKey.empty() || newKey == key || !Dic.Contains(key)) continue;
    Extension::Set(Dic, newKey, Dic.Get(key));
    moved = Dic.Remove(key);
  }
  // Reload repaints the whole sheet, so it runs once, after all the renames.
  if (moved) Reload();
  return moved;
}

void Atlas::Reload() {
  Bitmap full(Size.x, Size.y);
  for (const auto& [key, rect] : Dic) {
    // A texture that can't be loaded leaves its rect unpainted, and the others are still pasted.
    if (const auto piece = GameUtil::LoadTexture(key))
      full.Paste(piece->Read(), Math::ToInt(rect.x), Math::ToInt(rect.y));
  }
  const auto rebuilt = MakeShared<Texture>(Halve(full));
  rebuilt->Name = Id();
  // The filter comes from the old texture, so that one is replaced only afterwards.
  rebuilt->Filter = MainTexture()->Filter;
  Mat->MainTexture = rebuilt;
}

void Atlas::Unload() {
  AtlasData::Unload();
  UsedIDs.clear();
}

REGISTER_COMPONENT(MemAtlas);

void MemAtlas::Describe(Schema<MemAtlas>& schema) { FIELDS(material); }

// Gives the cells per side, a power of two: 5 textures don't fit in 2 by 2, so they get 4 by 4.
// Counts below 2 or above 64 give 1.
int MemAtlas::GetSize(int count) {
  if (count >= 2 && count <= 4) return 2;
  if (count >= 5 && count <= 16) return 4;
  if (count >= 17 && count <= 64) return 8;
  return 1;
}

void MemAtlas::MakeTextures(std::span<const Shared<Texture>> textures) {
  textures = textures.first(std::min<size_t>(textures.size(), MostTextures));
  const int side = GetSize(static_cast<int>(textures.size()));
  Texture sheet(side * CellSize, side * CellSize);
  for (size_t i = 0; i < textures.size(); ++i) {
    const Bitmap pixels = textures[i]->Read();
    // Cells fill row by row: with a side of 4, index 5 lands in column 1, row 1. The loops below
    // stop at CellSize, so a larger picture is cut and can't run into the next cell.
    const int cellX = static_cast<int>(i) % side * CellSize, cellY = static_cast<int>(i) / side * CellSize;
    for (int y = 0; y < std::min(pixels.Height, CellSize) && cellY + y < sheet.Height(); ++y) {
      for (int x = 0; x < std::min(pixels.Width, CellSize); ++x) {
        const Color32 pixel = pixels.At(x, y);
        sheet.Write(cellX + x, cellY + y, 1, 1, &pixel.r);
      }
    }
  }
}
