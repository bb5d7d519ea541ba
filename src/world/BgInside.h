#pragma once

#include "foundation/SimpleObj.h"

class TiledSpriteView;
class SpriteView;
struct MapInsideInfo;

// The shell of an interior: its floor, its walls and the frames at its sides, stretched to the room. The room is
// centred on (0, 0), and the map's bounds are grown from its floor.
class BgInside : public SimplePoolObj {
 public:
  static void Describe(Schema<BgInside>& schema);

  // `size` is the floor in pixels, 100 to the world unit.
  void Set(const std::string& mapInsideID, Vec2 size);
  void UpdateSprite();
  void SetSize(float w, float h);
  void Remove() override;

  Ref<TiledSpriteView> Ground_T, Ground_B;  // the floor and the strip below it
  Ref<TiledSpriteView> Wall_T, Wall_B;
  Ref<SpriteView> Wall_TL, Wall_TR, Wall_BL, Wall_BR;
  Ref<TiledSpriteView> Frame_L, Frame_R;
  Rect2 Pos;  // the floor, in world units
  Shared<const MapInsideInfo> InsideData;
};
