/*
 * Spawns a trail from the pool, ties it to a projectile and copies that projectile's position on
 * each frame. Despawn lets the trail linger while its alpha runs down, then the tween calls
 * Remove, which gives the object back to the pool.
 */
#include "combat/body/BulletTracer.h"

#include "combat/GameData.h"
#include "combat/ObjectManager.h"
#include "combat/fire/Projectile.h"
#include "engine/anim/TrailView.h"
#include "foundation/ObjectPool.h"

REGISTER_COMPONENT(BulletTracer);

namespace {

constexpr float kTrailTime = 0.6f;
constexpr float kFadeTime = 0.3f;

}  // namespace

void BulletTracer::Describe(Schema<BulletTracer>& schema) { FIELDS(Trail); }

Ref<BulletTracer> BulletTracer::Create(Ref<Projectile> owner, eTracerType type) {
  const Ref<BulletTracer> tracer = ObjectPool::Spawn<BulletTracer>(ObjectManager::Node());
  if (tracer) tracer->Set(owner, type);
  return tracer;
}

void BulletTracer::Set(Ref<Projectile> p, eTracerType type) {
  if (type == eTracerType::None) return;
  Owner = p;
  Trail->Time = kTrailTime;
  if (const auto look = GameData::Inst()->GetTracer(type)) {
    Trail->Material = look->Mat;
    Trail->ColorOverride = look->Color;
  }
  SetAlpha(1);
  EachFrame();
  // Cleared after the move, or the trail would stretch from where the pooled object last stood to
  // the projectile.
  Trail->Clear();
}

void BulletTracer::EachFrame() {
  if (!Owner) return;
  GetNode().SetPosition(Owner->GetNode().Position());
  Trail->SortingOrder = Owner->SortingOrder() - 1;
}

float BulletTracer::Alpha() const { return Trail->StartColor.a; }

void BulletTracer::SetAlpha(float alpha) { Trail->StartColor.a = Trail->EndColor.a = alpha; }

void BulletTracer::Despawn() {
  // A second call during the fade changes nothing, so the fade is not restarted.
  if (FadeOut) return;
  EachFrame();  // To where the shot has ended.
  Trail->Time = kFadeTime;
  FadeOut = Tween::Value(this, Alpha(), 0, kFadeTime, [this](float alpha) { SetAlpha(alpha); });
  FadeOut.Then({this, &BulletTracer::Remove});
}

void BulletTracer::Remove() {
  // Remove may come before the fade has ended, and a running tween would go on changing an object
  // that is back in the pool.
  FadeOut.Kill();
  Owner = nullptr;
  Trail->Time = 0;
  ObjectPool::Despawn(this);
}
