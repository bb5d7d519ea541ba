#pragma once

// The leaders of the factions: the APEX commander, in the story and as a variant, and the Scavengers' leader.

#include "monsters/HeliChar.h"
#include "monsters/factions/FactionFighter.h"

// The APEX commander. He fights in a cycle of bursts and aimed shots broken by radio calls, calls troops as his health
// falls past each fifth, and the first time he falls, limps off by the right-hand gate.
class Monster_Battle_N_APEX_Marcus : public EnemyChar {
 public:
  static void Describe(Schema<Monster_Battle_N_APEX_Marcus>& schema);

  void OnReady() override;
  void SetTarget(Ref<BaseObject> target) override;
  eAnimClipType GetClip_Die() const override { return eAnimClipType::C_Stun; }
  void OnDie(Ref<BaseObject> attacker, eHitType hitType, float delay) override;
  void Remove() override;

  void InitAIBattle() override;
  using EnemyChar::UpdateBattle;
  void UpdateBattle(float targetLen, Vec3 targetPos, Vec3 targetDir) override;

  // Where he walks out: the link of the map's first right-hand gate, or far to the right.
  static Vec3 ExitPos();

  KeyCurve MoveCurve_1;
  Shared<FireData> FireData_1, FireData_2, FireData_3, FireData_3_1, FireData_4, FireData_4_1, FireData_5;
  int SPATK_Count = 0;
  int Action_Count = 0;
  int Atk_Count = 0;
  float Combat_Range = 0;
  bool First_Action = false;
  bool IsEscaping = false;

 protected:
  // The call of a health stage: 0 at 80 per cent, then 60, 40 and 20.
  virtual void PlayStage(int stage);
  virtual void PlayCycle(float targetLen, Vec3 targetDir);
  virtual void PlayRadio();
  void RadioDrop(const Shared<FireData>& row);
  // Aircraft called in on the radio, which strike three seconds into the call.
  void AirStrike(const Shared<FireData>& row);
  // Two units off to one side of the target, chosen at random, after `delay` seconds.
  void SideMove(Vec3 targetDir, float delay);
  // Aimed shots a second apart, the first after `delay` seconds.
  void AimedShots(float delay, int shots);
  void BossBurst(Vec3 targetDir);
  void Barrage(const std::vector<float>& times);

 private:
  Routine _PlayEndingEvent();
  void GiveCameraBack();
};

// The commander met again away from the story: no meeting, no escape, and a shorter cycle.
class Monster_Battle_N_APEX_Marcus_V1 : public Monster_Battle_N_APEX_Marcus {
 public:
  void SetTarget(Ref<BaseObject> target) override { EnemyChar::SetTarget(target); }
  eAnimClipType GetClip_Die() const override { return eAnimClipType::Die_01; }
  void OnDie(Ref<BaseObject> attacker, eHitType hitType, float delay) override {
    EnemyChar::OnDie(attacker, hitType, delay);
  }
  void InitAIBattle() override;

 protected:
  void PlayStage(int stage) override;
  void PlayCycle(float targetLen, Vec3 targetDir) override;
  void PlayRadio() override;
};

// The leader of the Scavengers: a rifleman with a bigger gun at half health, who throws charges and whistles up his
// gang as he is worn down.
class Monster_Battle_N_SC_Hikan : public FactionFighter {
 public:
  void SetTarget(Ref<BaseObject> target) override;
  using FactionFighter::OnDamage;
  bool OnDamage(Ref<BaseObject> attacker, Ref<Projectile> p, int damage, eHitType hitType) override;
  void OnDie(Ref<BaseObject> attacker, eHitType hitType, float delay) override;
  void InitAIBattle() override;
  void UpdateBattle(float targetLen, Vec3 targetPos, Vec3 targetDir) override;

  Shared<FireData> FireData_1, FireData_1_1, FireData_2, FireData_2_1, FireData_3, FireData_4;
  Shared<FireData> FireData_Main;
  int Summon_Count = 0;
  int Attack_Count = 0;

 protected:
  const FighterStyle& Style() const override;
  Shared<FireData> Gun() const override { return FireData_Main ? FireData_Main : MainFireData; }
  bool AimsBurst() const override { return HealthRate() <= 50; }
};

// The APEX attack helicopter. It always faces left: it fires its guns at a target ahead of it, and slips round to the
// right of one behind it, where after two such moves it turns its rear weapon on it.
class Monster_Battle_N_APEX_Heli : public HeliChar {
 public:
  void SetFlip(bool) override { EnemyChar::SetFlip(false); }
  void PlayRunAni() override;
  void OnDie(Ref<BaseObject> attacker, eHitType hitType, float delay) override;
  void InitAIBattle() override;
  using EnemyChar::UpdateBattle;
  void UpdateBattle(float targetLen, Vec3 targetPos, Vec3 targetDir) override;

  // How far to the right of its target it goes to stand.
  static float StandOff(float targetLen, float combatRange);

  Shared<FireData> FireData_1, FireData_2;
  int Action_Count = 0;
  int Move_Count = 0;
  float Combat_Range = 0;
  bool First_Action = false;

 private:
  // Run by the world's shot manager, so that the blast comes even when the wreck is taken away first.
  static Routine _DieAction(LifeRef<Monster_Battle_N_APEX_Heli> heli, float playTime);
};
