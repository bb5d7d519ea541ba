/*
 * Moves a pooled crate and its shadow from one point to another, then calls back and removes the
 * crate. Create spawns it and Set dresses it, placing it in the sky layer and giving both sprite
 * views the same picture. Play then runs the flight and the delayed sound as separate routines,
 * and the flight is the one that ends in Remove.
 */
#include "monsters/Cargo.h"

#include "combat/ObjectManager.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SpriteView.h"
#include "foundation/ObjectPool.h"
#include "monsters/GameUtil.Flight.h"
#include "presentation/Sorting.h"
#include "presentation/sprites/SpriteCollectionManager.h"

REGISTER_COMPONENT(Cargo);

void Cargo::Describe(Schema<Cargo>& schema) {
  schema.Inherit<BaseObject>();
  FIELDS(Sprite, Shadow, SG, Curve);
}

Ref<Cargo> Cargo::Create(const std::string& cargoName, float duration, Vec3 from, Vec3 to, float soundDelay,
                         Callback<> callback) {
  const Ref<Cargo> cargo = ObjectPool::Spawn<Cargo>(from, ObjectManager::Node(), true);
  if (cargo) cargo->Set(cargoName, duration, from, to, soundDelay, std::move(callback));
  return cargo;
}

void Cargo::Set(const std::string& cargoName, float duration, Vec3 from, Vec3 to, float soundDelay,
                Callback<> callback) {
  SetSorting(SortingLayerUtil::Sky_ID(), 0);
  SpriteCollectionExtension::SetSprite(Sprite, "Game", cargoName);
  // The crate has order 1 and its shadow order 0, so the crate is drawn over the shadow.
  Sprite->SortingOrder = 1;
  // The shadow is the crate's own sprite tinted black at 60% opacity, so its outline fits
  // whichever cargo was named.
  SpriteCollectionExtension::SetSprite(Shadow, "Game", cargoName);
  Shadow->SortingOrder = 0;
  Shadow->Color = Rgba(0, 0, 0, 0.6f);
  Play(duration, from, to, soundDelay, std::move(callback));
}

void Cargo::Play(float duration, Vec3 from, Vec3 to, float soundDelay, Callback<> callback) {
  StartRoutine(_Play(duration, from, to, std::move(callback)));
  StartRoutine(_PlaySound(soundDelay));
}

// Layer and order go to the group, which moves crate and shadow together and leaves their order
// within it alone.
void Cargo::SetSortingLayer(int layer) { SG->SortingLayerId = layer; }
void Cargo::SetSortingOrder(int order) { SG->SortingOrder = order; }

Routine Cargo::_Play(float duration, Vec3 from, Vec3 to, Callback<> callback) {
  co_await GameUtil::Fly(NodeRef(), Curve, duration, 1, from, to);
  // The callback is called while the crate is still in use; Remove comes after it.
  const Callback<> done = std::move(callback);
  if (done) done();
  Remove();
}

Routine Cargo::_PlaySound(float delay) { co_await GameUtil::DroneAfter(NodeRef(), delay); }
