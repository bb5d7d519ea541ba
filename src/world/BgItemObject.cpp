/*
 * Places standing scenery that blocks, sorts by position and may be animated. Init runs the base
 * placement, which loads the row, and then builds the blocks and the sorting from the result. An
 * animation with an "action" clip also gets a BgActionCollider, which calls back into Action when
 * a character touches it. Blocks and collider are separate objects that the item has to remove
 * itself.
 */
#include "world/BgItemObject.h"

#include "combat/fire/ObjectCollider.h"
#include "data/maps/MapItemInfo.h"
#include "engine/anim/SkeletonView.h"
#include "engine/physics/TriggerShape.h"
#include "engine/render/SpriteView.h"
#include "foundation/Extension.Skeleton.h"
#include "foundation/ObjectPool.h"
#include "player/USER.h"
#include "player/UserOption.h"
#include "presentation/Sorting.h"
#include "world/BgActionCollider.h"
#include "world/MapData.h"

REGISTER_COMPONENT(BgItemObject);
REGISTER_COMPONENT(BgActionCollider);

namespace {

const std::string kAction = "action";
constexpr int kActionTrack = 1;
constexpr float kActionMix = 0.1f;
constexpr float kAlphaHalf = 0.5f;
constexpr float kAlphaTime = 0.2f;  // seconds

}  // namespace

void BgItemObject::Describe(Schema<BgItemObject>& schema) { schema.Inherit<BgItem>(); }

// The base Init has to run first: it sets the position that the sorting uses and the Data that
// UpdateBlock reads. A Height() of 3 puts LocalTop at 3 and LocalCenter at 1.5.
void BgItemObject::Init(Shared<const MapItemInfo> data, Vec3 pos, float scale) {
  BgItem::Init(std::move(data), pos, scale);
  UpdateBlock();
  UpdateSorting();
  LocalTop = {0, Height(), 0};
  LocalCenter = {0, Height() / 2, 0};
}

void BgItemObject::LoadData(Shared<const MapItemInfo> data) {
  ClearAttach();
  if (data && Sprite) {
    Sprite->SetComponentEnabled(false);
    // Swaying trees and flapping tarps are a luxury of the finest graphics, and even then only for half of them.
    const bool animate =
        MAP_ITEM_INFO::IsAnim(data) && USER::Option()->Spec == eSpec::VERYHIGH && Rng::Int(0, 100) < 50;
    if (animate) {
      SetAnim(data);
    } else {
      Sprite->SetComponentEnabled(true);
      SetSprite(data);
    }
  }
  Data = std::move(data);
}

// The collider is made only when the clip exists, so Action can test ActionCollider instead of
// looking for the clip again.
void BgItemObject::SetAnim(Shared<const MapItemInfo> data) {
  BgItem::SetAnim(data);
  if (Anim && Extension::IsValidClip(Anim, kAction)) ActionCollider = BgActionCollider::Create(this);
}

// LoadData drops the blocks through ClearAttach and does not rebuild them, so this has to run
// after each load. Old blocks are removed first, which keeps repeated calls from stacking them. An
// item without a row or object data gets none.
void BgItemObject::UpdateBlock() {
  for (const Ref<ObjectCollider>& col : Cols) {
    if (col) col->Remove();
  }
  Cols.clear();
  if (!Data) return;
  const Shared<const MapObjData> objData = MapObjData::Load(Data->ItemId, false);
  if (!objData) return;
  for (const MapObjColData& box : objData->ColDatas) {
    if (const auto col = ObjectCollider::Create(NodeRef(), box.GetCenter(), box.GetSize())) Cols.push_back(col);
  }
}

// The order is computed once from the current position; an item that is moved later needs this
// call again.
void BgItemObject::UpdateSorting() {
  SetSortingLayer(SortingLayerUtil::OBJECT_ID());
  SetSortingOrder(GameUtil::CalSortingOrder(GetNode().Position()));
}

// Starts the idle clip again whenever the item is enabled. Before loading there is no Anim, and
// PlayRand then does nothing.
void BgItemObject::WhenEnabled() { PlayRand(); }

void BgItemObject::Action() {
  if (!ActionCollider || !Anim) return;
  Extension::PlayOnce(Anim, kAction, kActionTrack, kActionMix, 0);
}

// The extras of this class go first, then the base drops the animation and its solids. LoadData
// and Remove both come through here.
void BgItemObject::ClearAttach() {
  for (const Ref<ObjectCollider>& col : Cols) {
    if (col) col->Remove();
  }
  Cols.clear();
  if (ActionCollider) ActionCollider->Remove();
  ActionCollider = nullptr;
  BgItem::ClearAttach();
}

void BgItemObject::StartAlphaMode() {
  if (IsAlphaMode) return;
  IsAlphaMode = true;
  StopAllRoutines();
  StartRoutine(Fade(1, kAlphaHalf));
  StartRoutine(EndNextFrame());
}

void BgItemObject::EndAlphaMode() {
  if (!IsAlphaMode) return;
  IsAlphaMode = false;
  StartRoutine(Fade(kAlphaHalf, 1));
}

// Interpolates linearly over kAlphaTime: from 1 to 0.5, the alpha is 0.75 after 0.1 seconds. The
// last frame may overshoot the duration, so the target is assigned exactly after the loop.
Routine BgItemObject::Fade(float from, float to) {
  float elapsed = 0;
  while (elapsed < kAlphaTime) {
    if (Sprite) Sprite->Color.a = from + (to - from) * elapsed / kAlphaTime;
    co_await NextFrame{};
    elapsed += Clock::Delta();
  }
  if (Sprite) Sprite->Color.a = to;
}

Routine BgItemObject::EndNextFrame() {
  co_await NextFrame{};
  EndAlphaMode();
}

void BgActionCollider::Describe(Schema<BgActionCollider>& schema) { schema.Inherit<SimplePoolObj>(); }

// The item must not be null, as its node becomes the parent. Obj is set after spawning, which is
// why WhenTouched tests it.
Ref<BgActionCollider> BgActionCollider::Create(Ref<BgItemObject> obj) {
  const auto collider = ObjectPool::SpawnInstantiate<BgActionCollider>(obj->NodeRef());
  if (collider) collider->Obj = obj;
  return collider;
}

// Destroys the node outright instead of calling the base class's Remove.
void BgActionCollider::Remove() { GetNode().Destroy(); }

void BgActionCollider::WhenTouched(Ref<TriggerShape> other) {
  const std::string& tag = other->GetNode().Tag;
  // These are the same two tags as in ContactTags, so a change to one has to be made in the other.
  if (Obj && (tag == "char" || tag == "main")) Obj->Action();
}
