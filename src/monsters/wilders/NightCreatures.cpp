// The Wilder camp's ordinary creatures. They fight up close, and their attacks are announced by their clips.

#include "combat/fire/FireData.h"
#include "foundation/Util.Random.h"
#include "monsters/EnemyChar_WD.h"

namespace {

bool Roll(int percent) { return Util::Rand(percent, 100); }

// The distances of a close-combat creature: it strikes within `Reach`, does its own thing up to `Middle`, walks in
// with `NearAngle` and `NearOffset` up to `Far`, and from beyond that with 30 degrees and `FarOffset`.
struct Reach {
  float Strike, HitTime, Middle, Far, NearAngle, NearOffset, FarOffset;
};

}  // namespace

// The walkers, runners, sneaker and tanker: they open with a call or a threat, and in reach alternate one strike and
// one second of rest.
class WilderBrawler : public EnemyChar_WD {
 protected:
  virtual const Reach& Numbers() const = 0;
  virtual void Opener() { PlayFirstAction(false); }
  // Between the strike range and the far approach.
  virtual void MiddleBand(float targetLen, Vec3 targetDir) = 0;
  virtual void AfterStrike() {}

  void InitAIBattle() override {
    First_Action = false;
    ATK_Count = 0;
  }

  void UpdateBattle(float targetLen, Vec3, Vec3 targetDir) override {
    if (!MoveAble()) return;
    if (!std::exchange(First_Action, true)) return Opener();
    const Reach& n = Numbers();
    if (targetLen <= n.Strike) {
      if (ATK_Count == 1) {
        PlayDelay(1, eAim::Follow);
        ATK_Count = 0;
      } else {
        PlayFire(eAnimClipType::Shoot, MainFireData, eAim::Fixed, {n.HitTime});
        ATK_Count = 1;
      }
      AfterStrike();
    } else if (targetLen <= n.Middle) {
      MiddleBand(targetLen, targetDir);
    } else if (targetLen <= n.Far) {
      Approach(targetLen, targetDir, n.NearAngle, n.NearOffset);
    } else {
      Approach(targetLen, targetDir, 30, n.FarOffset);
    }
  }

  bool First_Action = false;
  int ATK_Count = 0;
};

class Monster_Battle_N_WD_Walker : public WilderBrawler {
  const Reach& Numbers() const override {
    static constexpr Reach numbers{1.3f, 0.25f, 4, 10, 10, -3, -7};
    return numbers;
  }
  void InitAIBattle() override {
    WilderBrawler::InitAIBattle();
    Action_Count = 0;
  }
  void MiddleBand(float targetLen, Vec3 targetDir) override {
    ATK_Count = 0;
    if (Action_Count > 5 && Roll(30)) {
      Taunt();
      Action_Count = 0;
    } else {
      Approach(targetLen, targetDir, 7.5f, -0.8f);
      ++Action_Count;
    }
  }

  int Action_Count = 0;
};
REGISTER_COMPONENT(Monster_Battle_N_WD_Walker);

class Monster_Battle_N_WD_Runner : public WilderBrawler {
  const Reach& Numbers() const override {
    static constexpr Reach numbers{1.5f, 0.175f, 5, 10, 25, -3, -7};
    return numbers;
  }
  void MiddleBand(float targetLen, Vec3 targetDir) override {
    ATK_Count = 0;
    Approach(targetLen, targetDir, 0, -0.6f);
  }
};
REGISTER_COMPONENT(Monster_Battle_N_WD_Runner);

// A runner that spits as it opens, sees further, and keeps its day look at night.
class Monster_Battle_N_WD_Runner_1 : public Monster_Battle_N_WD_Runner {
 public:
  bool UseNightAnim() const override { return false; }
  float SearchRadius() const override { return 11; }

 private:
  const Reach& Numbers() const override {
    static constexpr Reach numbers{1.5f, 0.1f, 5, 10, 25, -3, -7};
    return numbers;
  }
  void InitAIBattle() override {
    Monster_Battle_N_WD_Runner::InitAIBattle();
    FireData_1 = FireData::Create("M19001-1");
  }
  void Opener() override { PlayFire(eAnimClipType::Shoot, FireData_1, eAim::Fixed, {0.01f}); }

  Shared<FireData> FireData_1;
};
REGISTER_COMPONENT(Monster_Battle_N_WD_Runner_1);

// Creeps in, and now and then lunges at the target or past either side of it.
class Monster_Battle_N_WD_Sneaker : public WilderBrawler {
 public:
  static void Describe(Schema<Monster_Battle_N_WD_Sneaker>& schema) {
    schema.Inherit<EnemyChar>();
    FIELDS(MoveCurve_1);
  }

  // The lunge: speed over time.
  KeyCurve MoveCurve_1;
  int Action_Count = 0;
  int Move_Count = 0;

 private:
  const Reach& Numbers() const override {
    static constexpr Reach numbers{1.5f, 0.3f, 7, 12, 10, -4, -7};
    return numbers;
  }
  void InitAIBattle() override {
    WilderBrawler::InitAIBattle();
    Action_Count = Move_Count = 0;
  }
  void AfterStrike() override { Move_Count = 0; }
  void MiddleBand(float targetLen, Vec3 targetDir) override {
    ATK_Count = 0;
    if (Roll(66) && Move_Count >= 1) {
      const int side = Rng::Int(0, 100);
      const Vec3 aside{0, 0.8f, 0};
      const Vec3 dir = side < 50 ? targetDir : side < 75 ? targetDir + aside : targetDir - aside;
      PlayFire(eAnimClipType::Atk3, FireData::NONE(), eAim::Follow, {0})->SetMove(MoveCurve_1, dir);
      Move_Count = 0;
    } else if (Action_Count >= 6 && Roll(30) && Move_Count >= 1) {
      // The taunt leaves Move_Count, so the next think may lunge.
      Taunt();
      Action_Count = 0;
    } else {
      Approach(targetLen, targetDir, 7.5f, -0.8f);
      ++Action_Count;
      ++Move_Count;
    }
  }
};
REGISTER_COMPONENT(Monster_Battle_N_WD_Sneaker);

// Slow and heavy: it closes in and then charges behind a blow.
class Monster_Battle_N_WD_Tanker : public WilderBrawler {
 public:
  static void Describe(Schema<Monster_Battle_N_WD_Tanker>& schema) {
    schema.Inherit<EnemyChar>();
    FIELDS(MoveCurve_1);
  }

  // The charge: speed over time.
  KeyCurve MoveCurve_1;
  int Move_Count = 0;

 private:
  const Reach& Numbers() const override {
    static constexpr Reach numbers{2, 0.55f, 10, 10, 30, -8.5f, -8.5f};
    return numbers;
  }
  void InitAIBattle() override {
    WilderBrawler::InitAIBattle();
    Move_Count = 0;
    FireData_1 = FireData::Create("M15001-1");
  }
  void MiddleBand(float targetLen, Vec3 targetDir) override {
    const bool near = targetLen <= 5;
    if (near) ATK_Count = 0;
    if (Move_Count >= (near ? 4 : 3) && Roll(near ? 40 : 50)) {
      PlayFire(eAnimClipType::Atk2, FireData_1, eAim::Fixed, {2.6f})->SetMove(MoveCurve_1, targetDir);
      Move_Count = 0;
    } else {
      Approach(targetLen, targetDir, 7.5f, near ? -1.5f : -4.5f);
      ++Move_Count;
    }
  }

  Shared<FireData> FireData_1;
};
REGISTER_COMPONENT(Monster_Battle_N_WD_Tanker);

// Claws whenever it is close enough, and now and then leaps in from the side.
class Monster_Battle_N_WD_Melee : public EnemyChar_WD {
  void InitAIBattle() override {
    Action_Count = 0;
    FireData_1 = FireData::Create("M10001A");
  }

  void UpdateBattle(float targetLen, Vec3, Vec3 targetDir) override {
    if (targetLen <= 1) {
      Atk(false);
    } else if (targetLen <= 1.75f) {
      Approach(targetLen, targetDir, 0, -0.3f);
    } else if (targetLen > 4) {
      targetLen <= 10 ? Approach(targetLen, targetDir, 15, -3) : Approach(targetLen, targetDir, 30, -7);
    } else if (Roll(10) && Action_Count <= 0) {
      MoveTo(targetDir, -50, 50, targetLen - 0.3f, 1.667f);
      PlayFire(eAnimClipType::Action_01, FireData_1, eAim::Follow, {0});
      Action_Count = 7;
    } else {
      Approach(targetLen, targetDir, 50, -0.3f);
      --Action_Count;
    }
  }

  int Action_Count = 0;
  Shared<FireData> FireData_1;
};
REGISTER_COMPONENT(Monster_Battle_N_WD_Melee);

// Keeps its distance, fires bursts of spit, and side-steps after each.
class Monster_Battle_N_WD_Blaster : public EnemyChar_WD {
  void InitAIBattle() override {
    First_Action = Delay_Action = false;
    Action_Count = Provoke_Action = 0;
  }

  void UpdateBattle(float targetLen, Vec3, Vec3 targetDir) override {
    if (!MoveAble()) return;
    if (!std::exchange(First_Action, true)) return PlayFirstAction(false);
    if (targetLen > 6.5f) {
      targetLen <= 10 ? Approach(targetLen, targetDir, 10, -6) : Approach(targetLen, targetDir, 30, -9);
      return;
    }
    if (Action_Count > 2 && Roll(30)) {
      Provoke_Action = Roll(33) ? 1 : 2;
      Delay_Action = true;
    }
    const float burst = MainFireData->FireRate() * static_cast<float>(MainFireData->Count());
    const float side = Roll(50) ? -1.f : 1.f;
    MoveTo(targetDir, 70 * side, 80 * side, 1.5f, burst + (Delay_Action ? 2.5f : 1));
    if (Provoke_Action > 0) {
      PlayDelay(0.25f, eAim::Follow);
      const auto clip = Provoke_Action == 1 ? eAnimClipType::Provoke_01 : eAnimClipType::Provoke_02;
      PlayFire(clip, FireData::NONE(), eAim::Fixed, {0})->SetTracking(true);
      Provoke_Action = Action_Count = 0;
      Delay_Action = false;
    }
    PlayDelay(0.25f, eAim::Follow);
    PlayFireCount(MainFireData->Count(), eAnimClipType::Shoot, MainFireData->FireRate(), eClipSpeed::Stretched,
                  MainFireData, eAim::Fixed, {0.45f});
    ++Action_Count;
  }

  bool First_Action = false;
  bool Delay_Action = false;
  int Action_Count = 0;
  int Provoke_Action = 0;
};
REGISTER_COMPONENT(Monster_Battle_N_WD_Blaster);

// Runs at the squad and bursts: the blast goes off 1.65 s into the run, and the run's end is its death.
class Monster_Battle_N_WD_Trigger : public EnemyChar_WD {
 public:
  static void Describe(Schema<Monster_Battle_N_WD_Trigger>& schema) {
    schema.Inherit<EnemyChar>();
    FIELDS(MoveCurve_1);
  }

  // The run: speed over time. It must outlast the blast.
  KeyCurve MoveCurve_1;

 private:
  void InitAIBattle() override { First_Action = false; }

  void UpdateBattle(float targetLen, Vec3, Vec3 targetDir) override {
    if (!std::exchange(First_Action, true)) return PlayFirstAction(false);
    if (targetLen <= 5.5f && IsTargetPC()) {
      Detonate(MoveCurve_1, targetDir, MainFireData, 1.65f);
    } else if (targetLen <= 5.5f) {
      Approach(targetLen, targetDir, 10, -2);
    } else {
      targetLen <= 10 ? Approach(targetLen, targetDir, 10, -3) : Approach(targetLen, targetDir, 30, -7);
    }
  }

  bool First_Action = false;
};
REGISTER_COMPONENT(Monster_Battle_N_WD_Trigger);
