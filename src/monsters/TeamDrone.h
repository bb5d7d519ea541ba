#pragma once

#include "monsters/EnemyChar.h"

struct DroneStatInfo;

// A machine that goes with the squad outside the camp. It is on the squad's side, counts as one of it, is never a
// target, takes the formation's bonuses, and each frame follows the leader and then attacks if it can.
class TeamDrone : public EnemyChar {
 public:
  using EnemyChar::SetByData;
  void SetByData(Shared<const MonsterInfo> data, Shared<const DroneStatInfo> stat, int upgrade, Vec3 pos);

  eMonsterCamp Camp() const override { return eMonsterCamp::PC; }
  bool IsEnemy() const override { return false; }
  bool IsMember() const override { return true; }
  bool IsTargetable() const override { return false; }
  void UpdateState() override;
  void Look(Vec3 dir) override;
  float GetEtcValue(eOptionType optionType, IgnoreValues ignoreValues) const override;
  std::vector<OptionData> GetEtcOptions() const override;
  using EnemyChar::OnDamage;
  bool OnDamage(Ref<BaseObject> attacker, Ref<Projectile> p, int damage, eHitType hitType) override;
  void OnCameraIn() override {}
  void ReloadAI(bool /*force*/) override {}
  void UpdateMapIcon() override {}

  // The active formation lets the squad walk.
  virtual bool IsMoveAble() const;
  virtual void UpdateCheckFollow() {}
  // Where it should go next, and how far off a path is worth walking.
  virtual void CalTo(float& checkAILen, Vec3& to);
  virtual void CalFollowTo(float& checkAILen, Vec3& to);
  // One step along `dir`; a `movePower` above 0.5 moves it at its own speed, else at the leader's.
  virtual void Move(Vec2 dir, float movePower);
  virtual bool GetUseWeapon() const { return false; }
  virtual void UpdateAtk() {}
  // A show of its own, as at the start of a radar scan; the plain drone has none.
  virtual void PlayAction(bool /*loop*/) {}

  void UpdateMove();
  // The player's chosen formation trails the leader rather than holding places round it.
  static bool IsFollowFormation();

  Shared<const DroneStatInfo> DroneData;
};
