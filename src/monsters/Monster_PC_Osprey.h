#pragma once

#include "monsters/Monster_PC_Aircraft.h"

// The tilt-rotor that lands to take the squad aboard; its emergency variant comes wherever the squad stands.
class Monster_PC_Osprey : public Monster_PC_Aircraft {
 public:
  static void Describe(Schema<Monster_PC_Osprey>& schema);

  // Empty when the squad has none to call.
  static Ref<Monster_PC_Osprey> Create();
  static Ref<Monster_PC_Osprey> CreateEMP();

  // `immediately` puts it there without the descent or the climb, which otherwise take a second.
  void PlayLanding(bool landing, bool immediately);

  float MixDuration() const override { return 1; }
  using Monster_PC_Aircraft::SetByData;
  void SetByData(Shared<const MonsterInfo> data, int level, Vec3 pos) override;
  void LoadAimAxis(float height) override;
  void LoadShadow() override;
  void SetSortingOrder(int order) override;
  using Monster_PC_Aircraft::UpdateBattle;
  void UpdateBattle() override {}
  void UpdateTargetInfo() override {}
  void UpdateAim() override {}

  KeyCurve LandingCurve;
  int AddOrder = 0;  // 0 in the air, -110 on the ground, so the squad walks over it

 private:
  void UpdateAddOrder();
};
