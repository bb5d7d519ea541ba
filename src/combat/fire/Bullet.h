#pragma once

#include "combat/fire/Projectile.h"

// The projectile that everything fires. It flies straight, homes, is thrown in an arc, or falls from the sky.
class Bullet : public Projectile {
 public:
  // Initialised but not yet played; empty when the pool has none.
  static Ref<Bullet> Create(const FireParams& p);

 private:
  void ResetData() override;
  void InitData() override;
  void InitMove() override;
  void UpdateMove(float updateTime, float duration) override;

  void InitDataDrop();
  void InitDataThrow();
  void Advance();
  void MoveShadow();
  void Steer();
  void FindTarget();
  void UpdateThrow(float t);
  void UpdateDrop();
  void PlaceShadow(Vec3 pos, float shrink);

  float FindTime = 0;  // When a guided one may next look for a target.
  KeyCurve Curve;      // The share of a throw that is covered over its time.
  Vec3 SimulationTo;   // The end of the same throw made sideways, whose arc gives the height above the ground.
};
