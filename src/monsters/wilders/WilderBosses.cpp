// The Wilder bosses, which change their attacks as their HP falls, the nests that summon waves of creatures as they
// are damaged, and the spawns that wait, launch themselves at the target and vanish.

#include <array>

#include "combat/fire/FireData.h"
#include "engine/core/Format.h"
#include "foundation/Util.Random.h"
#include "monsters/EnemyChar_WD.h"
#include "monsters/wilders/WilderPit.h"
#include "player/GameUtil.Story.h"
#include "player/story/UserEvent.h"

namespace {

bool Roll(int percent) { return Util::Rand(percent, 100); }

// The HP, in per cent, at which each stage is due. Stages are counted when queued, so a stun or the end of the
// battle loses a stage under way.
constexpr std::array<float, 4> kStageHP = {80, 60, 40, 20};

// stagesDone doubles as the index of the next threshold, and the size check comes first so that a
// fifth stage never reads past the table. If HP drops from full to 35 at once, the 80, 60 and 40
// stages come due one after another on later thinks, and the 20 stage waits.
bool IsStageDue(const EnemyChar& self, int stagesDone) {
  return stagesDone < static_cast<int>(kStageHP.size()) && self.HealthRate() <= kStageHP[stagesDone];
}

Shared<FireData> Summons(const std::string& weaponID) {
  return FireData::Create(weaponID)->SetSpawnData(eSpawnEffectType::WARNING);
}

}  // namespace

// The Destroyer and the King: one stage weapon for each fifth of HP lost, fired before anything else.
class WilderBoss : public EnemyChar {
 public:
  static void Describe(Schema<WilderBoss>& schema) {
    schema.Inherit<EnemyChar>();
    FIELDS(MoveCurve_1, MoveCurve_2);
  }

  // The Destroyer's third attack runs on MoveCurve_1 and its fourth on MoveCurve_2. The King's
  // fourth runs on MoveCurve_1.
  KeyCurve MoveCurve_1, MoveCurve_2;  // charges: speed over time
  // Stage weapons queued so far, which is also the index of the next one in both kStageHP and
  // Stages.
  int SPATK_Count = 0;
  // Ordinary attacks since the last heavy one. Walks and stage weapons leave it alone.
  int Action_Count = 0;
  // Walks since the last attack.
  int Move_Count = 0;
  bool First_Action = false;

 protected:
  // Five attacks, then the four stage weapons.
  void MakeWeapons(const std::array<const char*, 9>& ids) {
    // The subclasses call this from InitAIBattle, so a boss that starts a new battle gets its
    // opener and all four stages again.
    SPATK_Count = Action_Count = Move_Count = 0;
    First_Action = false;
    FireData_1 = FireData::Create(ids[0]);
    FireData_2 = FireData::Create(ids[1]);
    FireData_3 = FireData::Create(ids[2]);
    FireData_4 = FireData::Create(ids[3]);
    FireData_5 = FireData::Create(ids[4]);
    // Ids 5 to 8 go to stages 0 to 3. The length of Stages has to match kStageHP, because one
    // counter indexes both.
    for (size_t i = 0; i < Stages.size(); ++i) Stages[i] = Summons(ids[5 + i]);
  }

  // The busy check, the opener and a due stage. False when the think is spent.
  bool ReadyToChoose() {
    // The busy check stands before the opener because the exchange below uses up the flag. In the
    // other order a boss that could not act would lose its opener.
    if (!MoveAble()) return false;
    if (!std::exchange(First_Action, true)) {
      PlayFirstAction(false);
      return false;
    }
    if (!IsStageDue(*this, SPATK_Count)) return true;
    PlayDelay(0.5f, eAim::Follow);
    // IsStageDue has just shown that the count is below 4, so the index is in range. The increment
    // applies after the read: the stage for 80 fires Stages[0] and leaves the count at 1.
    PlayFire(eAnimClipType::Atk6, Stages[static_cast<size_t>(SPATK_Count++)], eAim::Fixed, {0.75f});
    return false;
  }

  // A walk raises Move_Count and the next attack clears it. Both bosses walk only at 0, so there
  // is at most one walk between two attacks.
  void Walk(float targetLen, Vec3 targetDir) {
    MoveTo(targetDir, -7.5f, 7.5f, targetLen - 2);
    ++Move_Count;
  }

  Shared<FireData> FireData_1, FireData_2, FireData_3, FireData_4, FireData_5;
  std::array<Shared<FireData>, 4> Stages;  // FireData_6, _6_1, _6_2 and _6_3
};

// Works in rounds of two ordinary attacks and one heavy one, with a walk possible before each
// ordinary attack. A due stage cuts in without disturbing the round, since ReadyToChoose leaves
// Action_Count and Move_Count as they are.
class Monster_Battle_N_WD_Destroyer : public WilderBoss {
  void InitAIBattle() override {
    MakeWeapons({"M21001", "M21001-1", "M21001-2", "M21001-3", "M21001-4", "M21001-5", "M21001-5V1", "M21001-5V2",
                 "M21001-5V3"});
  }

  void UpdateBattle(float targetLen, Vec3, Vec3 targetDir) override {
    if (!ReadyToChoose()) return;
    if (Action_Count >= 2) {
      const bool leap = Roll(50);
      PlayDelay(0.5f, eAim::Follow);
      if (leap) {
        PlayFire(eAnimClipType::Atk4, FireData_4, eAim::Fixed, {0.45f, 0.7f, 0.95f, 1.2f, 1.69f})
            ->SetMove(MoveCurve_2, targetDir);
      } else {
        PlayFire(eAnimClipType::Atk5, FireData_5, eAim::Fixed, {1.6f});
      }
      PlayDelay(1.5f, eAim::Follow);
      Action_Count = Move_Count = 0;
    } else if (targetLen <= 4 || !Roll(66) || Move_Count != 0) {
      // Reached within 4, after a walk, or when the roll of 66 fails. Within 4 the condition above
      // stops at its first test, so distance alone rules out the walk. The plain blow then gets a
      // roll of 70 up close and 50 further off, and the charge takes the rest.
      if (Roll(targetLen <= 4 ? 70 : 50)) {
        // The HP is read afresh for each blow, so the switch to FireData_2 at 40 or less does not
        // depend on the stage for 40 having been fired.
        HealthRate() <= 40 ? PlayFire(eAnimClipType::Atk2, FireData_2, eAim::Fixed, {0.533f})
                           : PlayFire(eAnimClipType::Shoot, FireData_1, eAim::Fixed, {0.533f});
      } else {
        PlayFire(eAnimClipType::Atk3, FireData_3, eAim::Fixed, {1.025f})->SetMove(MoveCurve_1, targetDir);
      }
      PlayDelay(1.5f, eAim::Follow);
      Move_Count = 0;
      ++Action_Count;
    } else {
      Walk(targetLen, targetDir);
    }
  }
};
REGISTER_COMPONENT(Monster_Battle_N_WD_Destroyer);

// Follows the same round as the Destroyer, two ordinary attacks and a heavy one, but it is the
// heavy attack that changes with HP, at 50.
class Monster_Battle_N_WD_WDKing : public WilderBoss {
  void InitAIBattle() override {
    MakeWeapons({"M18001", "M18001-1", "M18001-2", "M18001-3", "M18001-4", "M18001-5", "M18001-5V1", "M18001-5V2",
                 "M18001-5V3"});
  }

  void UpdateBattle(float targetLen, Vec3, Vec3 targetDir) override {
    if (!ReadyToChoose()) return;
    if (Action_Count < 2) {
      int rate = 75;
      if (targetLen > 4) {
        // The walk returns before Action_Count is raised, so it does not use up one of the two
        // attacks. It is possible only beyond 4.
        if (Roll(66) && Move_Count == 0) return Walk(targetLen, targetDir);
        rate = 50;
      }
      Roll(rate) ? PlayFire(eAnimClipType::Shoot, FireData_1, eAim::Fixed, {0.84f})
                 : PlayFire(eAnimClipType::Atk2, FireData_2, eAim::Fixed, {0.77f});
      PlayDelay(1.5f, eAim::Follow);
      Move_Count = 0;
      ++Action_Count;
      return;
    }
    const bool success = Roll(50);
    PlayDelay(0.5f, eAim::Follow);
    const bool wounded = HealthRate() <= 50;
    // Atk4 comes up on half the rolls in either state: on a success when wounded, on a failure
    // otherwise. The other half is Atk5 at 50 HP or less and Atk3 above that, so being wounded
    // swaps one attack and keeps the odds.
    if (wounded ? success : !success) {
      PlayFire(eAnimClipType::Atk4, FireData_4, eAim::Fixed, {2.1f, 2.3f, 2.5f, 2.7f, 2.9f, 3.1f})
          ->SetMove(MoveCurve_1, targetDir);
    } else if (wounded) {
      PlayFire(eAnimClipType::Atk5, FireData_5, eAim::Fixed, {2.1f, 2.4f, 2.7f});
    } else {
      PlayFire(eAnimClipType::Atk3, FireData_3, eAim::Fixed, {2.65f});
    }
    PlayDelay(1.5f, eAim::Follow);
    Action_Count = Move_Count = 0;
  }

  void OnDie(Ref<BaseObject> attacker, eHitType hitType, float delay) override {
    EnemyChar::OnDie(attacker, hitType, delay);
    GameUtil::PlayEvent(eEventType::Kill_WD_King);
  }
};
REGISTER_COMPONENT(Monster_Battle_N_WD_WDKing);

// Stays where she is and calls her brood; at level 8 they come without a warning.
class Monster_Battle_N_WD_WDQueen : public EnemyChar {
 public:
  static void Describe(Schema<Monster_Battle_N_WD_WDQueen>& schema) {
    schema.Inherit<EnemyChar>();
    FIELDS(Atk_Delay, Summon_Delay);
  }

  // InitAIBattle sets this and Summon_Delay back to 8 and 12, so a new default has to be entered
  // there as well.
  float Atk_Delay = 8;
  float Summon_Delay = 12;
  int SPATK_Count = 0;
  int Action_Count = 0;
  bool First_Action = false;

 private:
  void InitAIBattle() override {
    SPATK_Count = Action_Count = 0;
    First_Action = false;
    Atk_Delay = 8;
    Summon_Delay = 12;
    FireData_1 = Summons("M17001");
    FireData_1_1 = Summons("M17001V1");
    FireData_1_2 = Summons("M17001V2");
    FireData_1Lv8 = FireData::Create("M17001Lv8");
    FireData_1_1Lv8 = FireData::Create("M17001V1Lv8");
    FireData_1_2Lv8 = FireData::Create("M17001V2Lv8");
    FireData_2 = FireData::Create("M17001-1");
    FireData_3 = FireData::Create("M17001-2");
    FireData_4 = FireData::Create("M17001-3");
    FireData_4_1 = FireData::Create("M17001-3V1");
    FireData_5 = FireData::Create("M17001-4");
  }

  // The long rest belongs to the summons itself, so the callers add no Atk_Delay after it.
  void Summon(const Shared<FireData>& weapon) {
    PlayFire(eAnimClipType::Shoot, weapon, eAim::Fixed, {1.5f});
    PlayDelay(Summon_Delay, eAim::Follow);
  }

  void UpdateBattle(float targetLen, Vec3, Vec3) override {
    const bool lv8 = Level() == 8;
    if (!std::exchange(First_Action, true)) {
      PlayFirstAction(false);
      // Starting at 2 makes her first choice after the opener a summons, unless a stage is due.
      Action_Count = 2;
      PlayDelay(1.5f, eAim::Follow);
      return;
    }
    if (IsStageDue(*this, SPATK_Count)) {
      PlayDelay(0.5f, eAim::Follow);
      // Stages 0 and 2, at 80 and 40 HP, fire FireData_3 at four times in one clip. Stages 1 and
      // 3, at 60 and 20, summon instead.
      if (SPATK_Count % 2 == 0) {
        PlayFire(eAnimClipType::Atk3, FireData_3, eAim::Fixed, {1, 2, 3, 4});
        PlayDelay(Atk_Delay, eAim::Follow);
      } else {
        Summon(lv8 ? FireData_1_2Lv8 : FireData_1_2);
      }
      // Raised only after the branch above, which needs the old count for its parity.
      ++SPATK_Count;
      return;
    }
    // Her round is one summons and then two attacks. Stages fall between these without changing
    // Action_Count.
    if (Action_Count >= 2) {
      const bool first = Roll(50);
      PlayDelay(0.5f, eAim::Follow);
      Summon(first ? (lv8 ? FireData_1Lv8 : FireData_1) : (lv8 ? FireData_1_1Lv8 : FireData_1_1));
      Action_Count = 0;
      return;
    }
    PlayDelay(0.5f, eAim::Follow);
    const auto volley = [this] { PlayFire(eAnimClipType::Atk2, FireData_2, eAim::Fixed, {1.6f, 2.0f, 2.4f}); };
    if (targetLen <= 6.5f) {
      // The rolls are nested, so the shares come out nearly even: 33 per cent for Atk5, then half
      // of the remaining 67, about 33.5 each, for the volley and for Atk4.
      if (Roll(33)) {
        PlayFire(eAnimClipType::Atk5, FireData_5, eAim::Fixed, {0.66f});
      } else if (Roll(50)) {
        volley();
      } else {
        PlayFire(eAnimClipType::Atk4, FireData_4, eAim::Fixed, {1.15f});
      }
    } else if (Roll(50)) {
      volley();
    } else {
      // Beyond 6.5 the volley takes half of the rolls, and the two Atk4 weapons a quarter each.
      PlayFire(eAnimClipType::Atk4, Roll(50) ? FireData_4_1 : FireData_4, eAim::Fixed, {1.15f});
    }
    PlayDelay(Atk_Delay, eAim::Follow);
    ++Action_Count;
  }

  void OnDie(Ref<BaseObject> attacker, eHitType hitType, float delay) override {
    EnemyChar::OnDie(attacker, hitType, delay);
    GameUtil::PlayEvent(eEventType::Kill_WD_Queen);
  }

  Shared<FireData> FireData_1, FireData_1_1, FireData_1_2, FireData_1Lv8, FireData_1_1Lv8, FireData_1_2Lv8;
  Shared<FireData> FireData_2, FireData_3, FireData_4, FireData_4_1, FireData_5;
};
REGISTER_COMPONENT(Monster_Battle_N_WD_WDQueen);

// ---- Nests ----

void WilderPit::InitAIBattle() {
  MonsterWave = 0;
  for (size_t i = 0; i < FireDatas.size(); ++i) {
    // The names count from 1 and the array from 0: nest 2 fills FireDatas[0] with M20000V2-1 and
    // FireDatas[5] with M20000V2-6.
    FireDatas[i] = Summons(Format("M20000V{0}-{1}", Number(), i + 1));
  }
}

void WilderPit::UpdateBattle(float, Vec3, Vec3) {
  // After the fifth wave the nest does nothing more, and the index below stays within the table.
  if (MonsterWave >= static_cast<int>(kWaves.size())) return;
  const Wave& wave = kWaves[static_cast<size_t>(MonsterWave)];
  // The first wave skips the HP test, so it comes however damaged the nest is. A later wave that
  // is not yet due leaves MonsterWave alone and is tested again at the next think.
  if (MonsterWave > 0 && HealthRate() > wave.HP) return;
  ++MonsterWave;
  const auto& weapons = wave.Weapons[Column()];
  // Each summons has its own delay in front. Nest 2 calls three times in its first wave, which at
  // the default of 4 makes 12 seconds of waiting in all.
  for (int i = 0; i < wave.Count[Column()]; ++i) {
    PlayDelay(DelayTime, eAim::Follow);
    // Two even rolls give the two bits of a number from 0 to 3, so each of the four weapons has a
    // quarter of the chances. Every summons picks anew, and a weapon may come up twice in a wave.
    const int pick = (Roll(50) ? 2 : 0) + (Roll(50) ? 1 : 0);
    // The wave table numbers weapons from 1, hence the subtraction: weapon 6 is FireDatas[5].
    const Shared<FireData>& w = FireDatas[static_cast<size_t>(weapons[static_cast<size_t>(pick)] - 1)];
    PlayFireCount(w->FireCount(), eAnimClipType::Shoot, w->FireRate(), eClipSpeed::Stretched, w, eAim::Fixed, {0.05f});
  }
}

// N is pasted into the class name and also returned as the number, so it has to be a plain
// literal. The semicolon after REGISTER_COMPONENT is left to the place of use.
#define WILDER_PIT(N)                                    \
  class Monster_Battle_N_WD_Pit_##N : public WilderPit { \
    int Number() const override { return N; }            \
  };                                                     \
  REGISTER_COMPONENT(Monster_Battle_N_WD_Pit_##N)

WILDER_PIT(2);
WILDER_PIT(3);
WILDER_PIT(4);
WILDER_PIT(5);
WILDER_PIT(6);
WILDER_PIT(7);
WILDER_PIT(8);

// ---- One-shot spawns ----

// Waits a while, then launches itself at the target and is gone at the end of the leap.
class WilderSpawn : public EnemyChar {
 public:
  static void Describe(Schema<WilderSpawn>& schema) {
    schema.Inherit<EnemyChar>();
    FIELDS(MoveCurve_1);
  }

  // The leap: speed over time. It must outlast the blow at 2.75 s.
  KeyCurve MoveCurve_1;

 protected:
  virtual float Wait() const = 0;
  virtual Shared<FireData> Weapon() const = 0;

  // The direction, the wait and the weapon are all settled at this think, before the delay has
  // run. The delay must be queued first, or the leap would come without its wait.
  void UpdateBattle(float, Vec3, Vec3 targetDir) override {
    PlayDelay(Wait(), eAim::Follow);
    WilderRush::Launch(*this, MoveCurve_1, targetDir, Weapon(), 2.75f);
  }

  Shared<FireData> FireData_1, FireData_2;
};

class Monster_Battle_N_WD_Spawn_1 : public WilderSpawn {
  void InitAIBattle() override {
    FireData_1 = FireData::Create("M17107");
    FireData_2 = FireData::Create("M17108");
  }
  // Drawn again at each call, so spawns that appear together do not all leap together.
  float Wait() const override { return Rng::Float(5, 10); }
  Shared<FireData> Weapon() const override { return Level() == 8 ? FireData_2 : FireData_1; }
};
REGISTER_COMPONENT(Monster_Battle_N_WD_Spawn_1);

class Monster_Battle_N_WD_Spawn_2 : public WilderSpawn {
  void InitAIBattle() override {
    FireData_1 = FireData::Create("M17207");
    FireData_2 = FireData::Create("M17207-1");
  }
  float Wait() const override { return Rng::Float(8, 13); }
  // Here the weapon is an even roll, where the other spawn goes by level.
  Shared<FireData> Weapon() const override { return Roll(50) ? FireData_1 : FireData_2; }
};
REGISTER_COMPONENT(Monster_Battle_N_WD_Spawn_2);
