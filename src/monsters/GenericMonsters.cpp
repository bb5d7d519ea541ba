// Simple behaviours that any monster row may name.

#include "combat/fire/FireData.h"
#include "foundation/Util.Random.h"
#include "monsters/EnemyChar.h"

// Enters a battle like any other, and then just stands there.
class Monster_Dummy : public EnemyChar {};
REGISTER_COMPONENT(Monster_Dummy);

// Never looks for a fight, and does nothing in one.
class Monster_Idle : public EnemyChar {
  bool UseBattle() const override { return false; }
};
REGISTER_COMPONENT(Monster_Idle);

// Closes to about six units and circles there, without firing.
class Monster_AI_MOB : public EnemyChar {
  void UpdateBattle(float targetLen, Vec3, Vec3 targetDir) override {
    if (!MoveAble()) return;
    if (targetLen <= 6.5f) {
      const float side = Util::RandParams(-1.f, 1.f);
      MoveTo(targetDir, 25 * side, 50 * side, Rng::Float(3, 4), 1.5f);
      PlayDelay(0.25f, eAim::Follow);
    } else if (targetLen <= 10) {
      MoveTo(targetDir, -10, 10, targetLen - 6);
    } else {
      MoveTo(targetDir, -30, 30, targetLen - 9);
    }
  }
};
REGISTER_COMPONENT(Monster_AI_MOB);

// A brawler to copy new behaviours from: it weaves in, now and then dashes behind a blast, and bursts when it dies.
class Monster_AI_Example : public EnemyChar {
  std::string DieWeaponID() const override { return "100001"; }
  void InitAIBattle() override {
    Ex1_FireData = FireData::Create("EX_1_WEAPON_ID");
    Ex2_FireData = FireData::Create("EX_2_WEAPON_ID");
    Ex3_FireData = FireData::Create("EX_3_WEAPON_ID");
    DashBoomFireData = FireData::Create("DASH_BOOM_WEAPON_ID");
  }

  void UpdateBattle(float targetLen, Vec3 targetPos, Vec3 targetDir) override {
    if (targetLen <= 1) {
      Atk(false);
    } else if (targetLen <= 1.75f) {
      MoveTo(targetDir, 0, 0, targetLen - 0.3f);
    } else if (targetLen <= 4 && Util::Rand(10, 100)) {
      DashAtk(targetPos);
      Fire(DashBoomFireData);
    } else if (targetLen <= 4) {
      MoveTo(targetDir, -50, 50, targetLen - 0.3f);
    } else if (targetLen <= 10) {
      MoveTo(targetDir, -15, 15, targetLen - 3);
    } else {
      MoveTo(targetDir, -30, 30, targetLen - 7);
    }
  }

  // Only the blast behind the dash is used in battle; the other three are for behaviours copied from this one.
  Shared<FireData> Ex1_FireData, Ex2_FireData, Ex3_FireData;
  Shared<FireData> DashBoomFireData;
};
REGISTER_COMPONENT(Monster_AI_Example);
