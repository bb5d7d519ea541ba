#pragma once

#include "monsters/TeamDrone.h"

class TeamDialog;

// The squad's walking drone. It carries a weapon, fires when the player fires, and is disabled rather than killed,
// to be revived like a squad member.
class Monster_PC_BigFoot : public TeamDrone {
 public:
  void OnReady() override;
  void UpdateState() override;
  void UpdateItemData() override;
  void LoadDialog() override;
  void DestoryAttached() override;
  bool GetUseWeapon() const override { return UseWeapon; }
  void UpdateAtk() override;
  void SetTarget(Ref<BaseObject> target) override;
  void UpdateCheckFollow() override;
  void CalFollowTo(float& checkAILen, Vec3& to) override;
  void Remove() override;
  void OnDie(Ref<BaseObject> attacker, eHitType hitType, float delay) override;
  void SetInjuryType(eInjuryType type) override;
  void PlayInjury() override;
  bool OnRevive(float hpRate, float invincibleTime, float mixDuration) override;

  bool UseWeapon = false;
  bool IsLook = false;  // facing the leader's way while it fires at nothing
  LifeRef<::TeamDialog> TeamDialog;
  Ref<SceneNode> Node;  // where the repair drone hovers to mend it
};
