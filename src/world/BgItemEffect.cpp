/*
 * Places a pooled effect under the item and sorts it by position. LoadData spawns the effect named
 * by the row's ItemId and restarts its particles; ClearAttach returns it to the pool, both before
 * a reload and on removal.
 */
#include "world/BgItemEffect.h"

#include "data/maps/MapItemInfo.h"
#include "engine/anim/ParticleView.h"
#include "foundation/ObjectPool.h"
#include "presentation/Sorting.h"

REGISTER_COMPONENT(BgItemEffect);

void BgItemEffect::Describe(Schema<BgItemEffect>& schema) { schema.Inherit<BgItem>(); }

void BgItemEffect::Init(Shared<const MapItemInfo> data, Vec3 pos, float scale) {
  // The base Init comes first because the sorting order is computed from the node's position,
  // which it sets.
  BgItem::Init(std::move(data), pos, scale);
  SetSortingLayer(SortingLayerUtil::OBJECT_ID());
  SetSortingOrder(GameUtil::CalSortingOrder(GetNode().Position()));
}

void BgItemEffect::LoadData(Shared<const MapItemInfo> data) {
  ClearAttach();
  if (data) {
    Eff = ObjectPool::SpawnOriginal(data->ItemId, NodeRef());
    // A copy from the pool may still hold the smoke of its last life.
    if (Eff) {
      if (const Ref<ParticleView> particles = Eff->GetBelow<ParticleView>()) {
        particles->Stop();
        particles->Clear();
        for (const Ref<ParticleView>& p : Eff->GetAllBelow<ParticleView>()) p->Play();
      }
    }
  }
  Data = std::move(data);
}

// The effect goes back to the pool here, before BgItem::Remove destroys the node it was spawned
// under.
void BgItemEffect::ClearAttach() {
  if (Eff) ObjectPool::Despawn(Eff);
  Eff = nullptr;
  BgItem::ClearAttach();
}
