/*
 * Places a piece of scenery and holds what its variants share: sprite, animation, sorting and
 * removal. The Init that takes a record calls the one that takes a row, which clears the item,
 * positions it and then calls the virtual LoadData. Subclasses override that step to choose
 * between SetSprite and SetAnim. Whatever SetAnim attaches is tracked in Anim and Polygons, and
 * ClearAttach takes it down again.
 */
#include "world/BgItem.h"

#include "data/maps/MapItemInfo.h"
#include "engine/anim/SkeletonView.h"
#include "engine/physics/Solid.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SpriteView.h"
#include "foundation/Extension.Skeleton.h"
#include "presentation/GameUtil.Assets.h"
#include "presentation/sprites/SpriteCollectionManager.h"
#include "world/MapData.h"

REGISTER_COMPONENT(BgItem);

namespace {

constexpr float kAnimScale = 4;
const std::string kIdle = "idle";

}  // namespace

void BgItem::Describe(Schema<BgItem>& schema) {
  schema.Inherit<BaseObject>();
  FIELDS(Sprite, SG);
}

void BgItem::Init() {
  BaseObject::Init();
  if (Sprite) SpriteCollectionExtension::Reset(Sprite);
  Data = nullptr;
  if (!SG) SG = GetNode().Get<SortingGroup>();
}

// RawData is stored first, so an overriding LoadData can already read the record. The flips come
// last because they apply only if loading has produced no animation. A flip of HV sets both axes.
void BgItem::Init(const MapItemData& rawData) {
  RawData = MakeShared<const MapItemData>(rawData);
  Init(MAP_ITEM_INFO::Get(rawData.ID), ToVec3(rawData.GetPos()), rawData.Scale);
  SetFlipH(rawData.Flip == eMapItemFlipType::H || rawData.Flip == eMapItemFlipType::HV);
  SetFlipV(rawData.Flip == eMapItemFlipType::V || rawData.Flip == eMapItemFlipType::HV);
  IsFiexed = rawData.Fixed;
}

// The parameterless Init empties Sprite and Data before the new row is loaded. The depth in pos is
// dropped, since z is set to 0.
void BgItem::Init(Shared<const MapItemInfo> data, Vec3 pos, float scale) {
  Init();
  GetNode().SetPosition({pos.x, pos.y, 0});
  GetNode().SetLocalScale(Vec3(scale));
  LoadData(std::move(data));
}

void BgItem::LoadData(Shared<const MapItemInfo> data) {
  Data = std::move(data);
  UpdateArea();
}

void BgItem::SetSprite(Shared<const MapItemInfo> data) {
  if (Sprite && data) SpriteCollectionExtension::SetSprite(Sprite, data->SCName, data->ItemId);
}

// The row's ItemId serves both as the skin name and as the name of the sprite definition that
// supplies the offset and outlines. Without a loaded skeleton nothing is attached.
void BgItem::SetAnim(Shared<const MapItemInfo> data) {
  if (!data) return;
  Anim = GameUtil::LoadAnim(data->Skeleton, data->SCName, NodeRef(), {}, kAnimScale);
  if (!Anim) return;
  Anim->GetNode().SetLayer(Layers::Id("Background"));
  Extension::SetSkin(Anim, data->ItemId);
  if (const Shared<SpriteSheet> sheet = Anim->Sheet()) {
    if (const Shared<const SpriteDef> def = sheet->Find(data->ItemId)) {
      Anim->GetNode().SetLocalPosition(ToVec3(def->UntrimmedBounds.Center()));
      for (const std::vector<Vec2>& outline : def->Colliders) {
        // Each outline gets its own solid on the item's node, not on the animation's. Destroying
        // the animation therefore does not remove them, and Polygons must remember them for
        // ClearAttach.
        const Ref<PolygonSolid> polygon = GetNode().Add<PolygonSolid>();
        polygon->SetPoints(outline);
        Polygons.push_back(polygon);
      }
    }
  }
  PlayRand();
}

// Does nothing without an animation or an idle clip, so it can be called before anything is
// loaded.
void BgItem::PlayRand() {
  if (Anim && Extension::IsValidClip(Anim, kIdle)) Extension::PlayRand(Anim, kIdle, 0, true);
}

int BgItem::SortingOrder() const { return SG ? SG->SortingOrder : 0; }

void BgItem::SetSortingLayer(int layer) {
  if (SG) SG->SortingLayerId = layer;
}

void BgItem::SetSortingOrder(int order) {
  if (SG) SG->SortingOrder = order;
}

// Once Anim exists the flips read as false and setting them has no effect, whatever the sprite
// holds.
bool BgItem::IsFlipH() const { return !Anim && Sprite && Sprite->FlipX; }

bool BgItem::IsFlipV() const { return !Anim && Sprite && Sprite->FlipY; }

void BgItem::SetFlipH(bool flip) {
  if (!Anim && Sprite) Sprite->FlipX = flip;
}

void BgItem::SetFlipV(bool flip) {
  if (!Anim && Sprite) Sprite->FlipY = flip;
}

// The solids are destroyed as components because the node they sit on is the item itself, which
// has to survive a reload. A second call finds nothing left to do.
void BgItem::ClearAttach() {
  if (Anim) Anim->GetNode().Destroy();
  Anim = nullptr;
  for (const Ref<PolygonSolid>& polygon : Polygons) {
    if (polygon) polygon->DestroyComponent();
  }
  Polygons.clear();
}

// ClearAttach is virtual, so a subclass gives up its own attachments here while the node still
// exists.
void BgItem::Remove() {
  if (Sprite) SpriteCollectionExtension::Reset(Sprite);
  ClearAttach();
  Removed = true;
  // Map items are copies of their own, never pooled.
  GetNode().Destroy();
}
