#pragma once

#include "data/Enums.h"
#include "engine/anim/Tween.h"

class Projectile;
class TrailView;

// The coloured trail behind a flying projectile. It fades once the projectile has ended.
class BulletTracer : public Component {
 public:
  static void Describe(Schema<BulletTracer>& schema);
  static Ref<BulletTracer> Create(Ref<Projectile> owner, eTracerType type);

  void Set(Ref<Projectile> p, eTracerType type);
  float Alpha() const;
  void SetAlpha(float alpha);
  // Fades out, then goes back to the pool.
  void Despawn();
  void Remove();

  void EachFrame() override;

  Ref<TrailView> Trail;
  LifeRef<Projectile> Owner;

 private:
  Tween FadeOut;
};
