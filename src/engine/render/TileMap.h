#pragma once

#include <map>

#include "engine/render/Drawable.h"
#include "engine/render/SpriteDef.h"

// What one cell of a tile map shows. Subclass it to carry more.
struct MapTile {
  virtual ~MapTile() = default;

  Shared<const SpriteDef> Sprite;  // drawn at its own size with its pivot on the cell's centre; none fills the cell
  Rgba Color{1, 1, 1, 1};
};

// An unbounded grid of tiles. Cell (0, 0) has its bottom left corner on the node.
class TileMap : public Drawable {
 public:
  using Cell = Vec2i;

  static void Describe(Schema<TileMap>& schema);

  Cell CellAt(Vec3 worldPoint) const;

  Shared<MapTile> TileAt(Cell cell) const;
  // One entry for each cell of the block, row by row from its lowest corner; empty where there is no tile.
  std::vector<Shared<MapTile>> TilesIn(Cell corner, Cell size) const;
  // An empty tile removes the cell's.
  void SetTile(Cell cell, Shared<MapTile> tile);
  // Cells beyond the end of the tiles are emptied.
  void SetTiles(std::span<const Cell> cells, std::span<const Shared<MapTile>> newTiles);
  void Clear() { tiles.clear(); }

  void Draw(DrawList& list) override;

  Vec2 CellSize{2, 2};
  Rgba Color{1, 1, 1, 1};

 private:
  std::map<std::pair<int, int>, Shared<MapTile>> tiles;  // by row, then column
};
