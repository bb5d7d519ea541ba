#pragma once

#include "monsters/TeamDrone.h"

class Monster_PC_BigFoot;

// The squad's flying scout. It cannot be hurt, follows the leader, and mends the walker when that is hurt and not
// fighting.
class Monster_PC_EB : public TeamDrone {
 public:
  static void Describe(Schema<Monster_PC_EB>& schema);

  void SetBigFoot(Ref<Monster_PC_BigFoot> bigFoot);
  void UpdateState() override;
  void CalTo(float& checkAILen, Vec3& to) override;
  void PlayAction(bool loop) override;
  bool Atk(bool /*force*/) override { return false; }
  void AtkNow() override {}
  void LoadDialog() override {}
  void LoadCollider() override {}
  bool FindTarget() override { return false; }
  using TeamDrone::OnDamage;
  bool OnDamage(Ref<BaseObject>, Ref<Projectile>, int, eHitType) override { return false; }
  void OnDie(Ref<BaseObject>, eHitType, float) override {}

  void UpdateBigFoot();
  // Ends the repair and both of its routines.
  void StopRepair();

  LifeRef<Monster_PC_BigFoot> BigFoot;
  bool IsRepairing = false;
  int RepairValue = 0;         // HP a second
  float StartRepairRatio = 1;  // it starts below this share of the walker's HP

 private:
  Routine _PlayRepair();
  Routine _CheckRepair();
  bool IsRepairOver() const;
};
