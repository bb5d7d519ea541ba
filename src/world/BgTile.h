#pragma once

#include "foundation/BaseObject.h"

class SpriteView;
struct MapTileInfo;

// One cell of a field's ground: up to nine ground pieces in a block of three by three. Each map makes its tiles fresh
// from the template and destroys them with it; the pieces far from the view are switched off one by one.
class BgTile : public BaseObject {
 public:
  static void Describe(Schema<BgTile>& schema);

  // The tile is already at the centre of its cell. An id without a row keeps the template's look.
  void Load(const std::string& tileID, bool isPool);
  // The whole block, around the tile's position.
  void InitRect();
  void SetActiveTileRect(bool active);
  void Remove() override;

  // A ground piece, in world units, before the scale of the tile.
  static Vec2 PieceSize();

  std::vector<Ref<SpriteView>> Tiles;  // the slots, row by row from the top left
  Shared<const MapTileInfo> Data;
  // Each piece that was set, with the area it covers.
  std::vector<std::pair<Ref<SpriteView>, Rect2>> TileRects;
};
