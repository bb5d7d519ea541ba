#pragma once

#include "monsters/HeliChar.h"

struct TacticalInfo;

// An aircraft that the squad has called in for a while. It is on the squad's side, cannot be targeted, hurt or
// killed, follows the leader, fights what is in view, and when its time is up flies off to the left.
class TeamTactical : public HeliChar {
 public:
  using EnemyChar::SetByData;
  void SetByData(Shared<const MonsterInfo> data, Shared<const TacticalInfo> tactical, int grade, Vec3 pos);

  eMonsterCamp Camp() const override { return eMonsterCamp::PC; }
  bool IsEnemy() const override { return false; }
  bool IsTargetable() const override { return false; }
  void UpdateState() override;
  bool FindTarget() override;
  using EnemyChar::OnDamage;
  bool OnDamage(Ref<BaseObject>, Ref<Projectile>, int, eHitType) override { return false; }
  void OnDie(Ref<BaseObject>, eHitType, float) override {}
  void OnCameraIn() override {}
  void ReloadAI(bool /*force*/) override {}
  void LoadDialog() override {}
  void LoadCollider() override {}
  void UpdateMapIcon() override {}

  virtual void CalTo(float& checkLen, Vec3& to);
  virtual void Move(Vec2 dir, float movePower);

  void UpdateMove();
  // The nearest monster in view that the squad may aim at. False for none.
  bool Find();

  Shared<const TacticalInfo> TacticalData;
  bool IsDespawn = false;  // its time is up, and it is leaving

 private:
  Routine _DelayDespawn(float delay);
};

// The gunship: two bursts of its cannon, then a rocket salvo, always from the target's left.
class Monster_PC_AttackHeli : public TeamTactical {
 public:
  void InitAIBattle() override;
  using TeamTactical::UpdateBattle;
  void UpdateBattle(float targetLen, Vec3 targetPos, Vec3 targetDir) override;
  void EndBattle() override;
  void SetFlip(bool flip) override;
  void PlayRunAni() override;

  Shared<FireData> FireData_1;  // the rockets
  bool First_Action = false;
  int Action_Count = 0;  // cannon bursts since the last salvo
  float Combat_Range = 0;
};
