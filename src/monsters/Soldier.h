#pragma once

#include "monsters/EnemyChar.h"
#include "player/INPC.h"

class InteractionObj;

// An armed human of a zone, of the camp that its row names, who can be talked to. It is neither the squad's enemy nor
// one of the squad.
class Soldier : public EnemyChar, public INPC {
 public:
  static void Describe(Schema<Soldier>& schema);

  void Remove() override;
  bool IsPC() const override { return false; }
  Vec3 InteractionUIOffset() const override { return {0, 56, 0}; }
  std::string DefaultSkin() const override { return {}; }
  std::string DefaultSkinHead() const override;
  eGenderType Gender() const override;
  bool IsEnemy() const override { return false; }
  using EnemyChar::SetByData;
  void SetByData(Shared<const MonsterInfo> data, int level, Vec3 pos) override;
  void UpdateMapIcon() override {}

  std::string GetNPCID() const override { return CharID(); }
  Shared<const NPCActionInfo> GetNPCActionData() const override;
  void EndInteraction() override {}
  void RemoveInteraction();

  Ref<InteractionObj> Interaction;  // the talk point, a child of the template
};

// The soldier's rifle: bursts from the magazine, a side step after each, now and then a misfire, a failed reload or a
// taunt, the fewer the higher its level.
class Monster_NPC_Soldier : public Soldier {
 public:
  void InitAIBattle() override;
  using Soldier::UpdateBattle;
  void UpdateBattle(float targetLen, Vec3 targetPos, Vec3 targetDir) override;

  Shared<FireData> FireData_ReloadFail;
  Shared<FireData> FireData_FireFail;
  int Action_Count = 0;  // turns since the last taunt
  int CurMagazine = 0;
  bool First_Action = false;
  bool Delay_Action = false;  // this turn already pauses long
  bool FireFail_Action = false;
  int Provoke_Action = 0;  // 0 none, or the taunt of this turn
  float Delay_Time = 0;
  bool Reload_Fail = false;
  std::string Reload_Ani, Reload_Fail_Ani;
  float Combat_Range = 0;
  int Reload_Count = 1;
  float ExterAction_Rate = 1;  // on the chances of misfires, failed reloads and taunts
};
