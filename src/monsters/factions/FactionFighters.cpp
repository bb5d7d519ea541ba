// The gunmen, drones and heavies of the factions.

#include "combat/fire/FireData.h"
#include "foundation/Util.Random.h"
#include "monsters/factions/FactionFighter.h"

REGISTER_COMPONENT(FactionFighter);

// The APEX rifleman: the turn as it stands.
class Monster_Battle_N_APEX_AR : public FactionFighter {};
REGISTER_COMPONENT(Monster_Battle_N_APEX_AR);

// The Scavenger rifleman never rolls, but taunts whenever it is not reloading.
class Monster_Battle_N_SC_AR : public FactionFighter {
  const FighterStyle& Style() const override {
    static const FighterStyle style{.Taunt = FighterStyle::eTaunt::EveryTurn, .RollRate = 0, .TwoPauses = false};
    return style;
  }
};
REGISTER_COMPONENT(Monster_Battle_N_SC_AR);

// The rocketeer fires one full volley a turn and reloads after each.
class Monster_Battle_N_APEX_RL : public FactionFighter {
  const FighterStyle& Style() const override {
    static const FighterStyle style{.Reload = FighterStyle::eReload::EveryTurn,
                                    .Taunt = FighterStyle::eTaunt::AfterRollRocket,
                                    .Fumbles = false,
                                    .ScaleByLevel = false};
    return style;
  }
};
REGISTER_COMPONENT(Monster_Battle_N_APEX_RL);

// The light drone dodges often and never fumbles.
class Monster_Battle_N_APEX_Drone1 : public FactionFighter {
  const FighterStyle& Style() const override {
    static const FighterStyle style{.Reload = FighterStyle::eReload::Step,
                                    .Taunt = FighterStyle::eTaunt::None,
                                    .Fumbles = false,
                                    .RollRate = 50,
                                    .StrafePause = 0.75f};
    return style;
  }
};
REGISTER_COMPONENT(Monster_Battle_N_APEX_Drone1);

// The heavy drone only fires and sidesteps.
class Monster_Battle_N_APEX_Drone2 : public FactionFighter {
  const FighterStyle& Style() const override {
    static const FighterStyle style{.Reload = FighterStyle::eReload::Step,
                                    .Taunt = FighterStyle::eTaunt::None,
                                    .Fumbles = false,
                                    .RollRate = 0,
                                    .StrafePause = 0.75f,
                                    .TwoPauses = false,
                                    .CountsTurns = false};
    return style;
  }
};
REGISTER_COMPONENT(Monster_Battle_N_APEX_Drone2);

// The Olympos breacher keeps its aim on the target, and every few turns swaps the gun for a volley of grenades.
class Monster_Battle_N_BA : public FactionFighter {
  const FighterStyle& Style() const override {
    static const FighterStyle style{.Reload = FighterStyle::eReload::Step,
                                    .Taunt = FighterStyle::eTaunt::None,
                                    .Fumbles = false,
                                    .RollRate = 0,
                                    .StrafeLength = 2,
                                    .TwoPauses = false,
                                    .AimBurst = true,
                                    .StepPause = 1.75f};
    return style;
  }

  void InitAIBattle() override {
    FactionFighter::InitAIBattle();
    FireData_1 = FireData::Create("M62001-1");
  }

  void UpdateBattle(float targetLen, Vec3 targetPos, Vec3 targetDir) override {
    if (!First_Action) return FirstAction();
    if (!MoveAble()) return;
    if (targetLen <= Combat_Range && Util::Rand(50, 100) && Action_Count > 1) return Volley(targetDir);
    FactionFighter::UpdateBattle(targetLen, targetPos, targetDir);
  }

  // The magazine is left as it is.
  void Volley(Vec3 targetDir) {
    Sidestep(targetDir, DrawSide(), 70, 80, 1.5f,
             FireData_1->FireRate() * static_cast<float>(FireData_1->FireCount()) + 1);
    PlayDelay(0.25f, eAim::Follow);
    PlayFireCount(FireData_1->FireCount(), eAnimClipType::Atk2, FireData_1->FireRate(), eClipSpeed::Stretched,
                  FireData_1, eAim::Follow, {0.55f});
    PlayDelay(0.25f, eAim::Follow);
    PlayFire(eAnimClipType::Reload_02, FireData::NONE(), eAim::Follow, {0});
    Action_Count = 0;
  }

  Shared<FireData> FireData_1;
};
REGISTER_COMPONENT(Monster_Battle_N_BA);

// The APEX shotgunner charges, rolling now and then on the way, and fires twice at arm's length.
class Monster_Battle_N_APEX_SP : public FactionFighter {
  void InitAIBattle() override {
    First_Action = Delay_Action = false;
    Evade_Action = 0;
  }

  void UpdateBattle(float targetLen, Vec3, Vec3 targetDir) override {
    if (!First_Action) {
      PlayFirstAction(false);
      First_Action = true;
      return;
    }
    if (!MoveAble()) return;
    if (targetLen <= 1.7f) {
      PlayFire(eAnimClipType::Shoot, 0.8f, eClipSpeed::Stretched, MainFireData, eAim::Fixed, {0.3f, 0.35f});
    } else if (targetLen > 6) {
      CloseIn(targetLen, targetDir, 5.5f, 0.5f);
    } else {
      if (!Delay_Action && Util::Rand(33, 100)) {
        Evade_Action = DrawRoll();
        Delay_Action = true;
      }
      MoveTo(targetDir, -7.5f, 7.5f, targetLen - 1.25f);
      if (Evade_Action > 0) {
        QueueRoll(Evade_Action, targetDir, 0.4f, true);
        Evade_Action = 0;
        Delay_Action = false;
      }
    }
  }
};
REGISTER_COMPONENT(Monster_Battle_N_APEX_SP);

// The Olympos gunner holds at six and a half units, circles, and every fourth turn or so lets off a special.
// Its turn count is kept from one life to the next.
class Monster_Battle_N_Gunner : public FactionFighter {
  void InitAIBattle() override {
    FireData_1 = FireData::Create("M10014A");
    FireData_2 = FireData::Create("M10014B");
  }

  void UpdateBattle(float targetLen, Vec3, Vec3 targetDir) override {
    if (!MoveAble()) return;
    if (targetLen > 6.5f) return CloseIn(targetLen, targetDir, 6.5f, 0.5f);
    const float side = DrawSide();
    const float magazineTime = MainFireData->FireRate() * static_cast<float>(MainFireData->Count());
    if (Util::Rand(20, 100) && Action_Count <= 0) {
      Sidestep(targetDir, side, 25, 50, Rng::Float(3, 4), magazineTime + 3.55f);
      if (Util::Rand(50, 100)) {
        PlayFire(eAnimClipType::Action_01, FireData_1, eAim::Follow, {0});
      } else {
        PlayFire(eAnimClipType::Action_02, FireData_2, eAim::Follow, {0});
      }
      Action_Count = 4;
    }
    Sidestep(targetDir, side, 25, 50, Rng::Float(3, 4), magazineTime + 1.75f);
    --Action_Count;
    PlayDelay(0.25f, eAim::Follow);
    PlayAutoFire();
  }

  Shared<FireData> FireData_1, FireData_2;
};
REGISTER_COMPONENT(Monster_Battle_N_Gunner);
