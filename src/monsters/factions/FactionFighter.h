#pragma once

#include "engine/core/KeyCurve.h"
#include "monsters/EnemyChar.h"

// How one gunman of the factions differs from the rifleman in its fighting turn. The turn itself is always the same:
// count the burst off the magazine, perhaps book a reload, a roll or a taunt, ask to sidestep once the burst is done,
// and queue the roll, the burst, the taunt and the reload one after another.
struct FighterStyle {
  enum class eReload {
    Magazine,  // fires its magazine down and reloads with its weapon's reload clip, which may fail
    Step,      // fires its magazine down and then plays one Reload_01 step
    EveryTurn  // a full burst and a reload in every turn
  };
  enum class eTaunt {
    None,
    AfterRoll,        // when it does not roll, after two turns, by the scaled chance of 30
    EveryTurn,        // after two turns, by the scaled chance of 30, in any turn without a reload
    AfterRollPlain,   // when it does not roll, after two turns, 30 in 100
    AfterRollRocket,  // when it does not roll, after a turn, 33 in 100
  };

  eReload Reload = eReload::Magazine;
  eTaunt Taunt = eTaunt::AfterRoll;
  bool Fumbles = true;       // may jam and fail a reload
  bool ScaleByLevel = true;  // veterans fumble and taunt less: not at all above level 5
  int RollRate = 33;         // per cent, from its second turn on; 0 never
  float StrafeLength = 1.5f;
  float StrafePause = 1;  // after the burst, before it sidesteps
  bool TwoPauses = true;  // 0.2 s and 0.03 s before the burst, or else 0.25 s
  bool AimBurst = false;  // keeps aiming while it fires
  bool CountsTurns = true;
  bool QuietFumbles = false;  // its jam and failed reload fire nothing, and only the failed reload speaks
  float StepPause = 0;        // what a Step reload adds to the standing time; 0 for the length of its clip
};

// A gunman of the factions: stands and fires in bursts, then sidesteps, now and then rolls, taunts, jams or fumbles a
// reload. Behaviours that fight so derive from it and give their style.
class FactionFighter : public EnemyChar {
 public:
  static void Describe(Schema<FactionFighter>& schema);

  void InitAIBattle() override;
  using EnemyChar::UpdateBattle;
  void UpdateBattle(float targetLen, Vec3 targetPos, Vec3 targetDir) override;

  // 1 at levels 1 and 2, falling by a quarter a level to nothing above 5.
  static float LevelScale(int level);

  KeyCurve MoveCurve_1;  // the speed of a roll
  Shared<FireData> FireData_FireFail;
  Shared<FireData> FireData_ReloadFail;
  int CurMagazine = 0;
  bool First_Action = false;
  bool Delay_Action = false;
  int Action_Count = 0;
  bool FireFail_Action = false;
  bool Reload_Fail = false;
  int Evade_Action = 0;
  int Provoke_Action = 0;
  float Delay_Time = 0;
  float Combat_Range = 0;
  int Reload_Count = 0;
  float ExterAction_Rate = 0;

 protected:
  virtual const FighterStyle& Style() const;
  // The gun that the turn fires.
  virtual Shared<FireData> Gun() const { return MainFireData; }
  virtual bool AimsBurst() const { return Style().AimBurst; }

  // The first think of a life: the opening, and the magazine and range of its gun.
  void FirstAction();
  // Walks towards a target beyond `range`, standing off at `range` less `standOff`.
  // One turn in range; false when the target was out of range and it only approached.
  bool FightTurn(float targetLen, Vec3 targetDir);
  // One roll of kind 1 (ahead and up), 2 (ahead and down) or 3 (back).
  void QueueRoll(int kind, Vec3 targetDir, float side, bool forwardOnly);
  static int DrawRoll();
  // -1 or 1, for the side of a sidestep.
  static float DrawSide();
  // Walks `length` along `dir` turned `from` to `to` degrees towards `side`, after `delay`.
  void Sidestep(Vec3 dir, float side, float from, float to, float length, float delay);

 private:
  void QueueReload(Shared<FireData> gun);
  void SayMisfire();
  void SayReloadFail();
};
