#pragma once

#include "combat/TeamChar.h"

// A crew member who waits at the camp to be picked: the squad character's own body, standing at ease. It does
// nothing else a squad member does, and cannot be hurt.
class NPCTeam : public TeamChar {
 public:
  void Init() override;
  using TeamChar::OnDamage;
  bool OnDamage(Ref<BaseObject>, Ref<Projectile>, int, eHitType) override { return false; }
  void OnDamage(Ref<Projectile>, int, eHitType) override {}
  void OnDie(Ref<BaseObject>, eHitType, float) override {}
  void UpdateAnimBase() override {}
  void LoadAimAxis(float /*height*/) override {}
  void SetTarget(Ref<BaseObject> /*target*/) override {}
  void UpdateLightPoint() override {}
  void UpdateStat(bool /*init*/, bool /*equip*/) override {}
  void ReloadAI(bool /*force*/) override {}
  void LoadCollider() override {}
  void LoadDialog() override {}
  void LoadShadow() override {}
  void OnUpdate() override;
  void OnCameraIn() override {}
  void UpdateItemDurability() override {}
  void Move(Vec3 /*dir*/, float /*movePower*/, bool /*useAni*/, bool /*lockFlip*/) override {}
  void RemoveMinimap() override {}

  void PlayRandIdle();
  // The next idle reaction, 40 to 60 s from now.
  void RandPlayTime();

  float UpdatePlayTime = 0;
};
