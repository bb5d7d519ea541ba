#pragma once

#include "combat/BaseChar.h"

class CastingDialog;
class EnemyDialog;
class SoundSource;
class UserSpawnMob;
struct MonsterInfo;

// The kinds of special monster that the camera has seen, as bits. They choose the battle music.
enum class eSpawnedBossFlag { None = 0, Boss = 1, Elite = 2 };

// A character driven by a row of the monster table: every monster, and also the drones, aircraft, soldiers and
// survivors on the player's side. Left alone it wanders round its spawn point and looks for a target twice a second.
//
// A behaviour derives from it, is named `Monster_<the row's MonterAI>`, and has a pooled template of that name. It
// builds its weapons and resets its counters in InitAIBattle, which runs for every life, and decides what to do next
// in the think step, UpdateBattle(targetLen, targetPos, targetDir).
class EnemyChar : public BaseChar {
 public:
  static constexpr const char* CAS_AP_A10 = "cas_ap_a10";  // Aircraft that attack steps call.
  static constexpr const char* CAS_AP_C17 = "cas_ap_c17";
  static inline const Vec3 DIR_TOP_RIGHT{0.70710678f, 0.70710678f, 0};
  static inline const Vec3 DIR_BOTTOM_LEFT = -DIR_TOP_RIGHT;

  // ---- What a behaviour may change ----

  virtual float SearchRadius() const { return 5; }
  // A weapon whose whole magazine it fires as it dies.
  virtual std::string DieWeaponID() const { return {}; }
  virtual bool UseIdleMove() const;
  // Whether it looks for a fight. It turns on an attacker either way.
  virtual bool UseBattle() const { return true; }
  virtual bool UseReceiveHelp() const { return true; }
  virtual bool UseCasting() const { return false; }
  virtual Vec3 DropPos() const { return GetNode().Position(); }

  // ---- Life in the world ----

  using BaseChar::SetByData;
  virtual void SetByData(Shared<const MonsterInfo> data, int level, Vec3 pos);
  // From now on the record follows its HP and where it stops.
  virtual void SetUserData(Shared<UserSpawnMob> userData);
  void SetMobReward(bool reward);
  virtual void UpdateMapIcon();
  void SetActiveDialog(bool active);

  void Init() override;
  void InitChar() override;
  void LoadItemData() override;
  void LoadDialog() override;
  void ResetChar() override;
  void Remove() override;
  void DestoryAttached() override;
  bool SetEnableChar(bool enabled) override;
  void OnCameraIn() override;
  void OnTarget() override;
  void OffTarget() override;
  void SetScale(float scale) override;
  void SetFlip(bool flip) override;

  std::string CharID() const override;
  eMonsterCamp Camp() const override;
  float Scale() const override;
  float Radius() const override { return BaseChar::Radius() * Scale(); }
  float Height() const override { return BaseChar::Height() * Scale(); }
  bool IsTargetable() const override { return BaseChar::IsTargetable() && !IsSpawning; }
  std::string FireTypeID() const override;
  bool IsFixedFrame() const override;
  float HealthRate() const { return HPRate() * 100; }
  int Magazine() const;
  bool IsTargetPC() const { return IsValidTarget() && Target->IsPC(); }
  bool IsTargetNPC() const { return !IsTargetPC(); }

  // ---- Battle ----

  void OnUpdate() override;
  void SetState(eState state) override;
  void UpdateIdle() override;
  // Goes on with another target if it finds one.
  void EndBattle() override;
  // At most twice a second; in between it is false, and the target stays.
  virtual bool FindTarget();
  float GetSearchRadius() const { return CustomSearchRadius > 0 ? CustomSearchRadius : SearchRadius(); }
  // The opening of a battle, for the first think: a call for help, or else a threat.
  virtual void PlayFirstAction(bool wait);
  bool ConfirmHelp(eMonsterCamp camp) const;
  void ReceiveHelp(Ref<BaseObject> target);

  void UpdateAtkAim(bool force) override;
  bool Atk(bool force) override;
  void AtkFail() override;
  // Rushes to just short of the point, and strikes.
  void DashAtk(Vec3 targetPos);
  void PlayCasting(float duration) override;
  using BaseChar::OnEvent;
  void OnEvent(Shared<TrackEntry> trackEntry, const std::string& eventName) override;

  // ---- Movement ----

  // Walks `length` units along `dir` turned by a random angle, after `delay` seconds. Ignored unless it is free.
  void MoveTo(Vec3 dir, float angleMin, float angleMax, float length, float delay = 0);
  void MoveTo(Vec3 pos, float delay = 0, bool force = false);
  // A gunman closing on its target: near its range it steps to `standOff` short of it, farther off it closes to 9.
  void CloseIn(float targetLen, Vec3 targetDir, float range, float standOff);
  void AdjustPos() override;
  void UpdateMoveAniSpeed() override;
  void ResetMove() override;
  void StopMove() override;
  void PlayMoveSound() override { SetMoveVolume(1); }
  void StopMoveSound() override { SetMoveVolume(0.25f); }

  // ---- Damage and death ----

  using BaseChar::OnDamage;
  bool OnDamage(Ref<BaseObject> attacker, Ref<Projectile> p, int damage, eHitType hitType) override;
  float CalAdjustDamage(Ref<Projectile> p) const override;
  void OnChangedHP() override;
  Shared<BuffData> AddBuff(const std::string& buffID, const std::string& buffTypeID, float duration, float val1,
                           float val2, float val3) override;
  void InitBlockPoint() override;
  float GetBlockPoint() const override { return BlockPoint; }
  void SetBlockPoint(float point) override { BlockPoint = point; }

  // With a `delay` of 0 it is gone when this returns.
  void OnDie(Ref<BaseObject> attacker, eHitType hitType, float delay) override;
  void PlayDieEffect();
  // What every death settles, after the effect: the killer's credit, the end of the queued fire, the missions, the
  // death's own fire and the reward.
  void DieSettle(Ref<BaseObject> attacker, eHitType hitType, float delay);
  // These two give nothing unless the squad has hurt it.
  void DieMission(Ref<BaseObject> attacker);
  void DieReward();
  void DieFire();

  static bool HasSpawnedBossFlag(eSpawnedBossFlag flag) { return (*SpawnedBossFlag & static_cast<int>(flag)) != 0; }

  inline static PerRun<int> SpawnedBossFlag;  // Bits of eSpawnedBossFlag.
  Shared<const MonsterInfo> MonsterData;
  Shared<UserSpawnMob> UserData;  // Its saved record, if it has one.
  Vec3 SpawnPos;
  float FindTargetTime = 0;
  float CustomSearchRadius = 0;  // Set by whatever summoned it; 0 for its own.
  Shared<FireData> DieFireData;
  bool ReceivedHelp = false;  // It was called into this fight, and so calls nobody itself.
  float BlockPoint = 0;
  int DamagedByPC = 0;
  bool IsCameraIn = false;
  LifeRef<::EnemyDialog> EnemyDialog;
  LifeRef<::CastingDialog> CastingDialog;
  Ref<SoundSource> MoveSound;

 private:
  void SetMoveVolume(float share);
  void CallForHelp(bool wait);
  Routine _DashAtk(Vec3 targetPos);
};
