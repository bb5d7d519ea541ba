/*
 * Fills one cell of ground with sprites from the row its id names, scaled by the game data's tile
 * rate. Load sizes the whole rectangle first, then places each slot and notes the area it covers
 * in TileRects, which SetActiveTileRect walks later.
 */
#include "world/BgTile.h"

#include "combat/GameData.h"
#include "data/maps/MapTileInfo.h"
#include "engine/render/SpriteView.h"
#include "foundation/GameType.h"
#include "presentation/sprites/SpriteCollectionManager.h"

REGISTER_COMPONENT(BgTile);

void BgTile::Describe(Schema<BgTile>& schema) { FIELDS(Tiles); }

namespace {

float TileSizeRate() { return GameData::IsValid() ? GameData::Inst()->TileSizeRate : 1.f; }

}  // namespace

Vec2 BgTile::PieceSize() { return GameType::TILE_SIZE * TileSizeRate(); }

void BgTile::InitRect() { Rect = Rect2::Around(GetNode().Position(), PieceSize() * 3.f); }

void BgTile::Load(const std::string& tileID, bool /*isPool*/) {
  InitRect();
  TileRects.clear();
  Data = MAP_TILE_INFO::Get(tileID);
  // With no row the slots stay untouched and TileRects stays empty, so SetActiveTileRect then
  // switches nothing.
  if (!Data) return;
  const Vec2 piece = PieceSize();
  const float rate = TileSizeRate();
  for (size_t i = 0; i < Data->Tiles.size() && i < Tiles.size(); ++i) {
    const Ref<SpriteView>& slot = Tiles[i];
    if (!slot) continue;
    // Slot 5 gives column 2 and row 1, so it sits one piece right of the centre and level with it;
    // slot 0 lands one piece left and one up.
    const int column = static_cast<int>(i % 3), row = static_cast<int>(i / 3);
    slot->GetNode().SetLocalPosition(
        Vec3(piece.x * static_cast<float>(column - 1), piece.y * static_cast<float>(1 - row), 0));
    slot->GetNode().SetLocalScale(Vec3(rate));
    slot->GetNode().SetActive(true);
    SpriteCollectionExtension::SetSprite(slot, Data->SC, Data->Tiles[i]);
    const Vec2 bounds = slot->LocalBounds().value_or(Rect2::Around({}, GameType::TILE_SIZE)).Size();
    TileRects.emplace_back(slot, Rect2::Around(slot->GetNode().Position(), bounds * rate));
  }
}

void BgTile::SetActiveTileRect(bool active) {
  for (const auto& [sprite, rect] : TileRects) {
    if (sprite) sprite->GetNode().SetActive(active);
  }
}

void BgTile::Remove() {
  Removed = true;
  GetNode().Destroy();
}
