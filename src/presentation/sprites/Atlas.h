#pragma once

#include "engine/render/Material.h"
#include "engine/render/Texture.h"

// A material with named rectangles in its texture.
class AtlasData {
 public:
  AtlasData(Shared<Material> mat, OrderedMap<std::string, Rect2> dic) : Mat(std::move(mat)), Dic(std::move(dic)) {}

  Shared<Texture> MainTexture() const { return Mat ? Mat->MainTexture : nullptr; }
  std::string Id() const { return MainTexture() ? MainTexture()->Name : ""; }
  bool Equals(std::string_view id) const { return !id.empty() && Id() == id; }
  // Zero for an unknown key.
  Rect2 GetRect(const std::string& key) const { return Dic.Get(key); }
  void Unload();

  Shared<Material> Mat;

 protected:
  OrderedMap<std::string, Rect2> Dic;
};

// An atlas put together at run time from loose textures, each in the pixel rectangle that bears its name.
class Atlas : public AtlasData {
 public:
  Atlas(Shared<Texture> atlas, OrderedMap<std::string, Rect2> uvs);

  void AddId(const std::string& id);
  bool ContainsId(const std::string& id) const;
  Rect2 GetUV(const std::string& key) const;
  // These give a rectangle to another texture and rebuild; false when nothing moved. The map leads from new to old.
  bool Change(const std::string& key, const std::string& newKey);
  bool Change(const OrderedMap<std::string, std::string>& changedDatas);
  // Draws the textures afresh, at half size.
  void Reload();
  void Unload();

 private:
  std::vector<std::string> UsedIDs;
  Vec2i Size;
};

namespace GameExtension {

inline void AddIds(Atlas& atlas, const std::vector<std::string>& ids) {
  for (const std::string& id : ids) atlas.AddId(id);
}

}  // namespace GameExtension

// A square of 512-pixel cells, drawn from loose textures in memory. What it draws is not kept.
class MemAtlas : public Component {
 public:
  static void Describe(Schema<MemAtlas>& schema);
  static constexpr int CellSize = 512;
  static constexpr int MostTextures = 64;

  // The cells along a side for that many textures: 2 up to 4, 4 up to 16, 8 up to 64, and 1 otherwise.
  static int GetSize(int count);
  void MakeTextures(std::span<const Shared<Texture>> textures);

  Shared<Material> material;
};
