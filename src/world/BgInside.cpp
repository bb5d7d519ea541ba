/*
 * Dresses an interior with the sprites its row names and fits the pieces to a floor size given in
 * pixels. Set looks up the row, then UpdateSprite assigns pictures and SetSize computes dimensions
 * and positions. Both read InsideData, so the lookup has to come first. Missing views are skipped
 * throughout, so a template may leave pieces out.
 */
#include "world/BgInside.h"

#include "data/maps/MapInsideInfo.h"
#include "engine/render/TiledSpriteView.h"
#include "presentation/sprites/SpriteCollectionManager.h"

REGISTER_COMPONENT(BgInside);

void BgInside::Describe(Schema<BgInside>& schema) {
  FIELDS(Ground_T, Ground_B, Wall_T, Wall_B, Wall_TL, Wall_TR, Wall_BL, Wall_BR, Frame_L, Frame_R);
}

namespace {

// The strip under the floor is one ground piece high.
constexpr float kLowerStripPixels = 500;
// The walls and frames stand this far outside the floor, and the top corners this far above its middle.
constexpr float kSideMargin = 0.59f;
constexpr float kTopCornerHeight = 2.2f;

// An empty optional keeps that coordinate as it is. This lets SetSize place a corner's height and
// its side in separate calls without one undoing the other.
template <class View>
void SetLocal(const Ref<View>& view, std::optional<float> x, std::optional<float> y) {
  if (!view) return;
  Vec3 local = view->GetNode().LocalPosition();
  local.x = x.value_or(local.x);
  local.y = y.value_or(local.y);
  view->GetNode().SetLocalPosition(local);
}

}  // namespace

// An unknown ID leaves the sprites as they were, but the room is still sized, with a wall offset
// of 0.
void BgInside::Set(const std::string& mapInsideID, Vec2 size) {
  InsideData = MAP_INSIDE_INFO::Get(mapInsideID);
  UpdateSprite();
  SetSize(size.x, size.y);
}

void BgInside::UpdateSprite() {
  if (!InsideData) return;
  // The manager is made on first use: a game continued in a building lays out this room before anything else of the
  // world has asked for a sprite.
  SpriteCollectionManager& sprites = *SpriteCollectionManager::Inst();
  if (const Shared<SpriteSheet> ground = sprites.Find("InsideBG")) {
    if (Ground_T) Ground_T->SetSprite(ground, InsideData->Ground_T);
    if (Ground_B) Ground_B->SetSprite(ground, InsideData->Ground_B);
  }
  if (const Shared<SpriteSheet> wall = sprites.Find("InsideWall")) {
    const auto set = [&](auto& view, const std::string& name) {
      if (view) view->SetSprite(wall, name);
    };
    set(Wall_T, InsideData->Wall_T);
    set(Wall_TL, InsideData->Wall_T_Side);
    set(Wall_TR, InsideData->Wall_T_Side);
    set(Wall_B, InsideData->Wall_B);
    set(Wall_BL, InsideData->Wall_B_Side);
    set(Wall_BR, InsideData->Wall_B_Side);
    set(Frame_L, InsideData->Frame);
    set(Frame_R, InsideData->Frame);
  }
}

// Tiled dimensions stay in pixels while positions are in world units, so 0.01 converts a length
// and 0.005 gives half of it. A floor of 1000 by 1500 becomes a Pos of 10 by 15 round the origin,
// with edges at x = ±5 and y = ±7.5.
void BgInside::SetSize(float w, float h) {
  Pos = Rect2::Around({}, Vec2(w, h) * 0.01f);
  const float topOffset = InsideData ? InsideData->Wall_T_Offset : 0;
  // The height must exceed the strip's 500 pixels, or the upper piece gets no height or a negative
  // one.
  if (Ground_T) Ground_T->Dimensions = {w, h - kLowerStripPixels};
  // This equals 5 - 0.005 * h, the floor's bottom edge raised by the 5 units of the lower strip.
  // For h = 1500 that is -7.5 + 5 = -2.5.
  SetLocal(Ground_T, {}, (0.001f * h - 1) * -5);
  if (Ground_B) Ground_B->Dimensions = {w, kLowerStripPixels};
  if (Wall_T) Wall_T->Dimensions.x = w;
  SetLocal(Wall_T, {}, 0.005f * h + topOffset);
  SetLocal(Wall_TL, {}, kTopCornerHeight - topOffset);
  SetLocal(Wall_TR, {}, kTopCornerHeight - topOffset);
  // For w = 1000 the sides stand at -5.59 and 5.59.
  const float left = -0.005f * w - kSideMargin, right = 0.005f * w + kSideMargin;
  SetLocal(Wall_TL, left, {});
  SetLocal(Wall_BL, left, {});
  SetLocal(Frame_L, left, {});
  SetLocal(Wall_TR, right, {});
  SetLocal(Wall_BR, right, {});
  SetLocal(Frame_R, right, {});
  if (Wall_B) Wall_B->Dimensions.x = w;
  SetLocal(Wall_B, {}, -0.005f * h);
  if (Frame_L) Frame_L->Dimensions.y = h;
  if (Frame_R) Frame_R->Dimensions.y = h;
}

// Resets the sprite of each view before the base class removes the object. The list is typed as
// SpriteView so that tiled and plain views go through the same loop.
void BgInside::Remove() {
  for (const Ref<SpriteView>& view : std::initializer_list<Ref<SpriteView>>{
           Ground_T, Ground_B, Wall_T, Wall_B, Wall_TL, Wall_TR, Wall_BL, Wall_BR, Frame_L, Frame_R}) {
    if (view) SpriteCollectionExtension::Reset(view);
  }
  SimplePoolObj::Remove();
}
