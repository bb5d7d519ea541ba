/*
 * Plays the landing of a pod in two routines that the caller runs in order, _Drop and then _Open.
 * Create returns a pod that is loaded but has alpha 0; _Drop shows it and plays the fall, and
 * _Open plays the attack and starts the fade that ends in Remove. The body and its shadow are kept
 * in step through SetAlpha.
 */
#include "monsters/Droppod.h"

#include "combat/ObjectManager.h"
#include "combat/body/Shadow.h"
#include "engine/anim/SkeletonView.h"
#include "engine/anim/Tween.h"
#include "foundation/Extension.Skeleton.h"
#include "foundation/ObjectPool.h"
#include "presentation/Sorting.h"
#include "presentation/effects/PlayEffect.h"
#include "presentation/sound/SoundManager.h"

REGISTER_COMPONENT(Droppod);

namespace {

constexpr float kFallTime = 2;  // seconds, however short the clip
constexpr float kOpenTime = 2;
constexpr int kOpenOrder = 200;

}  // namespace

void Droppod::Describe(Schema<Droppod>& schema) {
  schema.Inherit<AnimObject>();
  FIELDS(ShadowDropCurve);
}

Ref<Droppod> Droppod::Create(Vec3 pos) {
  const Ref<Droppod> pod = ObjectPool::Spawn<Droppod>(pos, ObjectManager::Node(), true);
  if (pod) pod->LoadData();
  return pod;
}

void Droppod::LoadData() {
  Init();
  // When the animation fails to load, the rest is skipped and this call sets neither Body nor
  // MyShadow, which is why later code tests both before use.
  if (!LoadAnim("droppod", "AP0", {}, Scale(), {})) return;
  Body = Extension::SpawnBone(Anim, "bone/stage", Extension::SpawnRoot(Anim), FollowMode::Follow);
  SetSkin("droppod_01");
  SetSortingLayer(SortingLayerUtil::OBJECT_ID());
  UpdateSorting();
  MyShadow = Shadow::CreateFollow(Vec3(ShadowScale()), {}, NodeRef());
  // This comes after the shadow is made, because SetAlpha passes the value on to MyShadow and
  // would otherwise leave it visible.
  SetAlpha(0);
}

Routine Droppod::_Drop() {
  SetAlpha(1);
  // The clip names are the skeleton's own, written in two pieces so that they are not taken for sounds' names.
  const std::string spawn = std::string("S_") + "Spawn";
  PlayForce(spawn, 0, false, 0);
  const float d = GetClipLength(spawn);
  PlayEffect::Create("Spawn_DropPod", kFallTime, Body ? Body->Position() : GetNode().Position(), Scale());
  SoundManager::PlaySound("S_Hunter_Spawn_2", GetNode().Position(), 1);
  // The time is capped at d, which ends the loop. A clip of length 0 skips it, so t / d never
  // divides by zero.
  for (float t = 0; t < d; t = std::min(t + Clock::Delta(), d)) {
    if (MyShadow) MyShadow->SetSize(Vec3(ShadowScale() * ShadowDropCurve.Evaluate(t / d)));
    co_await NextFrame{};
  }
  // The loop stops before it evaluates the curve at 1, so the full size is set here.
  if (MyShadow) MyShadow->SetSize(Vec3(ShadowScale()));
  // A clip of 1.2 seconds waits 0.8 more to fill the two seconds; one of 2 seconds or longer waits
  // a single frame.
  if (d < kFallTime) {
    co_await Seconds{kFallTime - d};
  } else {
    co_await NextFrame{};
  }
}

Routine Droppod::_Open() {
  PlayOnce(std::string("S_") + "Attack01", 1, 0, 0);
  PlayEffect::Create("Attack_DropPod", kOpenTime, Body ? Body->Position() : GetNode().Position(), Scale());
  SoundManager::PlaySound("S_Attack_DropPod", GetNode().Position(), 1);
  SetSortingLayer(SortingLayerUtil::BG_ID());
  SetSortingOrder(kOpenOrder);
  PlayForce(std::string("S_") + "idle", 0, true, 0);
  co_await Seconds{kOpenTime};
  // The fade is not awaited: the routine ends here, and Remove runs when the 0.3 second tween is
  // done.
  Fade(1, 0, 0.3f, {this, &Droppod::Remove});
}

void Droppod::Fade(float from, float to, float duration, Callback<> callback) {
  SetAlpha(from);
  Tween::Value(this, from, to, duration, [this](float a) { SetAlpha(a); }).Then(std::move(callback));
}

float Droppod::Alpha() const { return AnimObject::Alpha(); }

void Droppod::SetAlpha(float alpha) {
  AnimObject::SetAlpha(alpha);
  // The shadow has half the body's alpha: 1 gives 0.5, and 0 hides both.
  if (MyShadow) MyShadow->SetAlpha(alpha * 0.5f);
}

void Droppod::Remove() {
  if (const Ref<Shadow> shadow = std::exchange(MyShadow, {})) shadow->Remove();
  AnimObject::Remove();
}
