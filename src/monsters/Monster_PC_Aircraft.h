#pragma once

#include "monsters/EnemyChar.h"

// A transport of the squad's: it flies straight, over walls, between two points, and draws above what stands under
// it. It has no plate over its head and no mark on the map.
class Monster_PC_Aircraft : public EnemyChar {
 public:
  // From where it is to `to`, in `duration` seconds. IsFoceMove stays set until it stands there.
  void Move(Vec3 to, float duration);
  // Of the changes between hovering and flying.
  virtual float MixDuration() const { return 0.1f; }

  void SetSortingOrder(int order) override;
  void SetPos(Vec3 pos) override;
  eMonsterCamp Camp() const override { return eMonsterCamp::PC; }
  bool IsEnemy() const override { return false; }
  bool IsTargetable() const override { return false; }
  void LoadDialog() override {}
  void UpdateMapIcon() override {}

  bool IsFoceMove = false;  // It is flying a Move.

 protected:
  // Mirrors the body, which is drawn facing left, so that it flies nose first to the right.
  void FaceRight();
  void PlaceAimAxis();
  // Three times its size, on the objects' layer.
  void LoadBigShadow();

 private:
  Routine _Move(Vec3 to, float playTime);
};
