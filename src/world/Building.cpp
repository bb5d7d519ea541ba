/*
 * Dresses a building from its data row and ties its parts to it: sprites, solid footprint, walls,
 * gate trigger and fading box. Init empties the look, Load fills everything in one fixed order,
 * and Remove takes the wall colliders away before the base class finishes. The update steps read
 * what earlier steps left behind, above all the node's position, the body's attach points and
 * whether a sprite is enabled.
 */
#include "world/Building.h"

#include "combat/fire/ObjectCollider.h"
#include "engine/physics/Solid.h"
#include "engine/physics/TriggerShape.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SpriteView.h"
#include "presentation/Sorting.h"
#include "presentation/sprites/SpriteCollectionManager.h"
#include "world/CameraAlphaObj.h"
#include "world/Gate.h"
#include "world/MapData.h"

REGISTER_COMPONENT(Building);

namespace {

// Black at 78 of 255.
const Rgba kShadowTint = Rgba::Parse("#0000004E").value_or(Rgba::Clear);

void Hide(Ref<SpriteView> sprite) {
  if (sprite) SpriteCollectionExtension::Reset(sprite);
}

}  // namespace

void Building::Describe(Schema<Building>& schema) {
  schema.Inherit<BaseObject>();
  FIELDS(Body, Roof, Door, Shadow, SG, MyGate, AlphaObj, Area);
}

void Building::Init() {
  BaseObject::Init();
  Hide(Body);
  Hide(Roof);
  Hide(Door);
  Hide(Shadow);
  IsOpen = false;
  Data = nullptr;
}

void Building::Load(Shared<const BuildingData> data, const std::string& linkMapID, Vec2 pos) {
  Data = std::move(data);
  if (MyGate) {
    MyGate->Init(linkMapID, eMapGateDirType::Link, {}, false, false, false, {}, {});
    MyGate->SetBuildingGate(true);
  }
  GetNode().SetPosition(ToVec3(pos));
  IsOpen = false;
  // Takes the place of missing data so that the calls below need no null checks; it is declared
  // here because the reference must not outlive it.
  const BuildingData none;
  const BuildingData& look = Data ? *Data : none;
  SetSprite(Body, look.Body_SC, look.Body);
  SetSprite(Roof, look.Roof_SC, look.Roof);
  SetSprite(Door, look.Door_SC, look.Door);
  // The shadow is the body's own picture, tinted dark and sorted one step behind it.
  SetSprite(Shadow, look.Body_SC, look.Body);
  for (const auto& [sprite, order] : {std::pair{Body, 0}, {Roof, 1}, {Door, 1}, {Shadow, -1}}) {
    if (!sprite) continue;
    sprite->SortingLayerId = SortingLayerUtil::DEFAULT_ID();
    sprite->SortingOrder = order;
  }
  if (Shadow) Shadow->Color = kShadowTint;
  // The attach points belong to the body's picture, so this comes after SetSprite; UpdateGate
  // reads the door's position, so it comes after this.
  UpdatePos();
  UpdateArea();
  UpdateGate();
  UpdateBlock();
  UpdateAlphaObj();
  UpdateSorting();
}

void Building::SetSprite(Ref<SpriteView> sprite, const std::string& scName, const std::string& spriteID) {
  if (!sprite) return;
  // Empty names skip the lookup. A failed lookup also leaves the sprite reset and disabled, which
  // UpdateGate and UpdateAlphaObj take as not drawn.
  const bool shown =
      !scName.empty() && !spriteID.empty() && SpriteCollectionExtension::SetSprite(sprite, scName, spriteID);
  if (!shown) SpriteCollectionExtension::Reset(sprite);
  sprite->SetComponentEnabled(shown);
}

void Building::UpdatePos() {
  if (!Body) return;
  if (Roof) Roof->GetNode().SetLocalPosition(SpriteCollectionExtension::FindAttachPoint(Body, "Roof"));
  if (Door) Door->GetNode().SetLocalPosition(SpriteCollectionExtension::FindAttachPoint(Body, "Door"));
}

void Building::UpdateArea() {
  if (!Area) return;
  const Rect2 area = Data ? Data->GetArea() : Rect2();
  Area->SetOffset(area.Center());
  Area->SetSize(area.Size());
}

// The way in is as wide as the door is drawn, and never narrower than the gate's own box: a player who pushes into
// the door anywhere along it, as into a barn's or a hangar's wide doors, stands on the gate when the wall stops her.
void Building::UpdateGate() {
  const Ref<BoxTrigger> box = MyGate ? MyGate->GetNode().Get<BoxTrigger>() : nullptr;
  if (!box) return;
  const std::optional<Rect2> drawn =
      Door && Door->IsComponentEnabled() && Door->Sprite() ? Door->LocalBounds() : std::nullopt;
  if (!drawn) return;
  // The gate's Init has just given the box back its template's size.
  const float doorX = Door->GetNode().LocalPosition().x;
  // A box 1 wide behind a door drawn 2.4 wide becomes 2.4 wide. Its centre follows the door: local
  // x 1.5 with bounds centred on 0 gives 1.5.
  box->SetSize({std::max(box->Size().x, drawn->width), box->Size().y, box->Size().z});
  box->SetCenter({doorX + drawn->Center().x, 0, 0});
}

void Building::UpdateBlock() {
  // Old walls go first, or a second Load would leave them standing beside the new ones.
  for (const Ref<ObjectCollider>& col : Cols) {
    if (col) col->Remove();
  }
  Cols.clear();
  if (!Data) return;
  for (const MapObjColData& box : Data->ColDatas) {
    if (const auto col = ObjectCollider::Create(NodeRef(), box.GetCenter(), box.GetSize())) Cols.push_back(col);
  }
}

void Building::UpdateAlphaObj() {
  if (!AlphaObj) return;
  std::vector<Ref<Drawable>> renderers;
  // Only the drawn body and roof size the fading box; the door fades with them but does not count
  // here. With neither drawn the list is empty and CameraAlphaObj falls back to a box of size 1.
  for (const Ref<SpriteView>& sprite : {Body, Roof}) {
    if (sprite && sprite->IsComponentEnabled() && sprite->Sprite()) renderers.push_back(sprite);
  }
  const Ref<Building> self = this;
  AlphaObj->Init(renderers, [self](float a) {
    if (!self) return;
    // The shadow is left out because the fade writes alpha outright: coming back to 1 would wipe
    // out the shadow's own faint tint.
    for (const Ref<SpriteView>& sprite : {self->Body, self->Roof, self->Door}) {
      if (sprite) sprite->Color.a = a;
    }
  });
}

// The order is worked out from the node's position, so a building moved after Load needs this
// again.
void Building::UpdateSorting() {
  SetSortingLayer(SortingLayerUtil::OBJECT_ID());
  SetSortingOrder(GameUtil::CalSortingOrder(GetNode().Position()));
}

void Building::SetSortingLayer(int layer) {
  if (SG) SG->SortingLayerId = layer;
}

void Building::SetSortingOrder(int order) {
  if (SG) SG->SortingOrder = order;
}

void Building::Open(bool isOpen) {
  if (IsOpen != isOpen) IsOpen = isOpen;
}

void Building::Remove() {
  for (const Ref<ObjectCollider>& col : Cols) {
    if (col) col->Remove();
  }
  Cols.clear();
  BaseObject::Remove();
}
