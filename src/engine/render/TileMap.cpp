/*
 * Keeps tiles in a map ordered by row and then column, and draws those near the view. Cells are
 * given as x and y, but the key is {y, x}, so that Draw can start at the first visible row and
 * stop after the last.
 */
#include "engine/render/TileMap.h"

REGISTER_COMPONENT(TileMap);

namespace {

TileMap::Cell CellOf(Vec2 local, Vec2 cellSize) {
  // Rounds down, not towards zero: with cells of 1, -0.5 lies in cell -1.
  return {Math::FloorToInt(local.x / cellSize.x), Math::FloorToInt(local.y / cellSize.y)};
}

}  // namespace

void TileMap::Describe(Schema<TileMap>& schema) {
  schema.Inherit<Drawable>();
  FIELDS(CellSize, Color);
}

TileMap::Cell TileMap::CellAt(Vec3 worldPoint) const { return CellOf(GetNode().PointToLocal(worldPoint), CellSize); }

Shared<MapTile> TileMap::TileAt(Cell cell) const {
  const auto found = tiles.find({cell.y, cell.x});
  return found == tiles.end() ? nullptr : found->second;
}

std::vector<Shared<MapTile>> TileMap::TilesIn(Cell corner, Cell size) const {
  std::vector<Shared<MapTile>> block;
  for (int y = 0; y < size.y; ++y) {
    // Row by row from the corner, with an empty entry for each cell that has no tile.
    for (int x = 0; x < size.x; ++x) block.push_back(TileAt(corner + Cell(x, y)));
  }
  return block;
}

void TileMap::SetTile(Cell cell, Shared<MapTile> tile) {
  if (tile) {
    tiles[{cell.y, cell.x}] = std::move(tile);
  } else {
    // Draw dereferences what it finds, so an empty tile is removed, not stored.
    tiles.erase({cell.y, cell.x});
  }
}

void TileMap::SetTiles(std::span<const Cell> cells, std::span<const Shared<MapTile>> newTiles) {
  // Cells beyond the end of newTiles are cleared.
  for (size_t i = 0; i < cells.size(); ++i) SetTile(cells[i], i < newTiles.size() ? newTiles[i] : nullptr);
}

void TileMap::Draw(DrawList& list) {
  const Affine place = Placement();
  // A tile's sprite may reach into the neighbouring cells.
  const Rect2 seen = place.Inverse().Around(list.View()).Grown(std::max(CellSize.x, CellSize.y));
  const Cell first = CellOf(seen.Min(), CellSize), last = CellOf(seen.Max(), CellSize);
  for (auto entry = tiles.lower_bound({first.y, first.x}); entry != tiles.end() && entry->first.first <= last.y;
       ++entry) {
    const auto [row, column] = entry->first;
    if (column < first.x || column > last.x) continue;
    const MapTile& tile = *entry->second;
    // The sprite's origin goes to the middle of its cell: cell (2, 0) of size 1 gives (2.5, 0.5).
    const Affine onCell(place.X, place.Y, place((Vec2(column, row) + 0.5f) * CellSize));
    if (tile.Sprite) {
      list.AddSprite(*tile.Sprite, onCell, tile.Color * Color);
    } else {
      list.AddRect(Texture::White(), onCell, Rect2::Around({}, CellSize), {}, tile.Color * Color);
    }
  }
}
