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

  float FindTime = 0;          // When a guided one may next look for a target.
  float FindRange = 100;       // How far around it a guided one looks.
  KeyCurve Curve;              // The share of a throw that is covered over its time.
  float SimulationHeight = 0;  // The height of a thrown one above the ground, from the same throw made sideways.
  Vec3 SimulationTo;           // The end of that sideways throw.
};
