#pragma once

#include "monsters/EnemyChar.h"
#include "player/INPC.h"

class InteractionObj;
class WorldText;

// An unarmed person to rescue. It is on the squad's side, shows its name as the people in the field do, and can be
// talked to; a dialogue that ends well rescues it: it counts for the missions, its saved record dies, and it walks out
// of the building and fades away.
class Survivor : public EnemyChar, public INPC {
 public:
  static void Describe(Schema<Survivor>& schema);

  void Remove() override;
  bool IsTargetable() const override;
  using EnemyChar::OnDamage;
  bool OnDamage(Ref<BaseObject> attacker, Ref<Projectile> p, int damage, eHitType hitType) override;
  bool lsChangedAnimCategory() override;
  eMonsterCamp Camp() const override { return eMonsterCamp::PC; }
  bool IsEnemy() const override { return false; }
  void LoadDialog() override {}
  using EnemyChar::SetByData;
  void SetByData(Shared<const MonsterInfo> data, int level, Vec3 pos) override;
  void UpdateMapIcon() override {}
  // Its talk marker starts over its name.
  Vec3 InteractionUIOffset() const override;
  // Its name gives way to the squad as a person's does, and its talk marker keeps by it.
  void AfterFrame() override;

  std::string GetNPCID() const override { return CharID(); }
  Shared<const NPCActionInfo> GetNPCActionData() const override;
  // The rescue.
  void EndInteraction() override;
  void RemoveInteraction();
  // Its talk point is marked as the mission's while a mission counts rescues, as any mission's target is.
  void UpdateMission();

  Ref<InteractionObj> Interaction;  // the talk point, a child of the template
  Ref<WorldText> Name;              // shown until the rescue

 private:
  Routine _Exit();
};

// The survivor's behaviour: it never attacks.
class Monster_NPC_Survivor : public Survivor {
 public:
  void InitAIBattle() override {}
  using Survivor::UpdateBattle;
  void UpdateBattle(float, Vec3, Vec3) override {}
};
