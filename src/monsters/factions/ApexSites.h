#pragma once

// The APEX's alarm posts, radar sites and radio operators: they bring troops and fire from the sky.

#include "combat/PlayFireData.h"
#include "combat/body/CharChecker.h"
#include "combat/fire/FireData.h"
#include "data/monsters/MonsterInfo.h"
#include "foundation/GameType.h"
#include "foundation/Util.Random.h"
#include "monsters/factions/FactionFighter.h"
#include "player/map/UserSpawn.h"
#include "presentation/effects/PlayEffect.h"
#include "world/BgManager.h"
#include "world/CameraEffector.h"
#include "world/ObjMinimapIcon.h"

namespace ApexCalls {

inline Shared<FireData> Summoning(const std::string& weaponID) {
  return FireData::Create(weaponID)->SetSpawnData(eSpawnEffectType::WARNING);
}

// A step of `clip` for each round of the row, `eventTime` into each.
inline void QueueRounds(EnemyChar& c, const Shared<FireData>& row, float eventTime) {
  c.PlayFireCount(row->FireCount(), eAnimClipType::Shoot, row->FireRate(), eClipSpeed::Stretched, row, eAim::Fixed,
                  {eventTime});
}

}  // namespace ApexCalls

// A siren on a pole. The first intruder sets it off, and it calls three waves of troops, twenty seconds apart.
class Monster_Battle_N_APEX_Alarm : public EnemyChar {
 public:
  float SearchRadius() const override { return 4; }
  bool UseReceiveHelp() const override { return false; }
  eAnimClipType GetClip_Idle() const override { return EnableAlarm ? eAnimClipType::Action_01 : eAnimClipType::Idle; }
  void LoadShadow() override {}

  void SetState(eState state) override {
    EnemyChar::SetState(state);
    if (state != eState::Idle && state != eState::Battle) return;
    EnableAlarm = state == eState::Battle;
    Play(GetClip_Idle(), AnimTrackBase(), true, 0.2f);
  }

  void InitAIBattle() override {
    for (int level = 6; level <= 8; ++level) {
      for (int wave = 1; wave <= 3; ++wave)
        Rows[level - 6][wave - 1] = ApexCalls::Summoning(Format("M67001V{0}-{1}", level, wave));
    }
    DelayTime = 20;
    Summon = 0;
    EnableAlarm = false;
  }

  using EnemyChar::UpdateBattle;
  void UpdateBattle(float, Vec3, Vec3) override {
    if (Summon == 1) return;
    Summon = 1;
    const int band = Level() == 8 ? 2 : Level() == 7 ? 1 : 0;
    for (int wave = 0; wave < 3; ++wave) {
      const int pick = Util::Rand(66, 100) ? Util::RandParams(0, 1) : 2;
      ApexCalls::QueueRounds(*this, Rows[band][pick], 1);
      PlayDelay(DelayTime, eAim::Follow);
    }
  }

  std::array<std::array<Shared<FireData>, 3>, 3> Rows;  // by level 6 to 8, then by row 1 to 3
  float DelayTime = 20;
  int Summon = 0;
  bool EnableAlarm = false;
};

// A radar mast in a bunker. As it is worn down it calls five waves of troops, and destroyed it burns out and stays a
// wreck for good.
class Monster_Battle_N_APEX_RadarSite : public EnemyChar {
 public:
  static void Describe(Schema<Monster_Battle_N_APEX_RadarSite>& schema) {
    schema.Inherit<AnimObject>();
    FIELDS(DelayTime);
  }

  bool UseReceiveHelp() const override { return false; }
  bool IsBroken() const override { return UserData && UserData->IsBroken(); }
  Vec3 DropPos() const override { return EnemyChar::DropPos() + Vec3(0, -1, 0); }
  eAnimClipType GetClip_Idle() const override { return IsBroken() ? eAnimClipType::Damaged : eAnimClipType::Idle; }
  void LoadShadow() override {}

  void InitAIBattle() override {
    const int level = Level() == 7 ? 7 : 6;
    for (int i = 0; i < 8; ++i) Rows[i] = ApexCalls::Summoning(Format("M66001V{0}-{1}", level, i + 1));
    MonsterWave = 0;
  }

  using EnemyChar::UpdateBattle;
  void UpdateBattle(float, Vec3, Vec3) override {
    // Each wave: the health it waits for, its summons, and its first row.
    struct Wave {
      float Health;
      int Summons, FirstRow;
    };
    static constexpr std::array<Wave, 5> kWaves{{{100, 3, 0}, {80, 3, 0}, {60, 3, 4}, {40, 3, 4}, {20, 4, 4}}};
    if (MonsterWave >= std::ssize(kWaves)) return;
    const Wave& wave = kWaves[MonsterWave];
    if (!Util::Compare(HealthRate(), 0.f, wave.Health)) return;
    for (int i = 0; i < wave.Summons; ++i) MonsterSummon(wave.FirstRow);
    ++MonsterWave;
  }

  // One call for help: a pause, then one of the four rows from `firstRow` on, by chance.
  void MonsterSummon(int firstRow) {
    PlayDelay(DelayTime, eAim::Follow);
    ApexCalls::QueueRounds(*this, Rows[firstRow + Rng::Int(0, 4)], 0.05f);
  }

  void OnDie(Ref<BaseObject> attacker, eHitType hitType, float delay) override {
    PlayDieEffect();
    DieSettle(attacker, hitType, delay);
    if (MonsterData->MonsterType == eMonsterType::Elite || MonsterData->MonsterType == eMonsterType::Boss) {
      const auto bit =
          MonsterData->MonsterType == eMonsterType::Boss ? eSpawnedBossFlag::Boss : eSpawnedBossFlag::Elite;
      *SpawnedBossFlag &= ~static_cast<int>(bit);
      if (BgManager::IsValid()) BgManager::Inst()->PlayBGM(false);
    }
    StartRoutine(_PlayBroken());
  }

  // It becomes the wreck: HP for good below 0, and no icons, hit boxes or plate.
  void OnBroken() override;
  // A wreck stays one: a later setting of its health (its stats applied again at dawn or after a sleep) would
  // otherwise write 0 to its record, which is merely dead and comes back to nothing.
  void OnChangedHP() override {
    if (IsBroken()) HP = GameType::BrokenHP;
    EnemyChar::OnChangedHP();
  }

  std::array<Shared<FireData>, 8> Rows;
  int MonsterWave = 0;
  float DelayTime = 12;

 private:
  Routine _PlayBroken() {
    Vec3 pos = GetNode().Position();
    for (int i = 0; i < 10; ++i) {
      pos = GetNode().Position();
      co_await _PlayBomb("EXPLOSION_HG", pos + Util::RandPos(5, 3) + Vec3(0, 3, 0), Rng::Float(2.5f, 4.5f),
                         Rng::Float(0.15f, 0.25f));
    }
    StartRoutine(_PlayBomb("EXPLOSION_HG", pos + Vec3(0, 0.5f, 0), 8, 0));
    OnBroken();
  }

  Routine _PlayBomb(std::string effName, Vec3 pos, float scale, float delay) {
    if (const auto effect = PlayEffect::Create(effName, 2, pos, scale)) effect->SetSortingOrder(SortingOrder() + 1);
    CameraEffector::Play(eCameraEffectType::Shake, 5, delay * 0.5f);
    co_await Seconds{delay};
  }
};

// A soldier with a radio on his back. He fights as a rifleman, and between his bursts calls a barrage, a strike from
// the air, or, against the squad, a drop of fresh troops.
class Monster_Battle_N_APEX_Radio : public FactionFighter {
 public:
  bool UseCasting() const override { return true; }

  void OnReady() override {
    SetAnimSprite(eSlotType::Radio, "radio", "Weapons");
    EnableSlot(eSlotType::Radio, false);
    SetAnimSprite(eSlotType::Radio2, "radio", "Weapons");
  }

  void InitAIBattle() override {
    FactionFighter::InitAIBattle();
    FireData_1 = FireData::Create("M54001-1");
    for (int level = 4; level <= 8; ++level)
      FireData_2[level - 4] = ApexCalls::Summoning(Format("M54001-2V{0}", level));
    FireData_3 = FireData::Create("M54001-3");
    MainFireCount = 0;
  }

  void UpdateBattle(float targetLen, Vec3, Vec3 targetDir) override {
    if (!First_Action) return FirstAction();
    if (!MoveAble()) return;
    if (MainFireCount <= 0 || !Util::Rand(50, 100)) {
      if (FightTurn(targetLen, targetDir)) ++MainFireCount;
      return;
    }
    MainFireCount = 0;
    PlayDelay(0.5f, eAim::Follow);
    if (!Util::Rand(35, 100) || !IsTargetPC()) {
      if (Util::Rand(50, 100)) {
        FireData_1->SetDropData(Math::Normalize(Util::RandAngle({0, -1, 0}, -30, 30)));
        PlayFire(eAnimClipType::Walkie_Talkie, 4, eClipSpeed::Stretched, FireData_1, eAim::Fixed,
                 {2.5f, 3.f, 3.5f, 4.f})
            ->SetCasting(4);
      } else {
        PlayFire(eAnimClipType::Walkie_Talkie, 4, eClipSpeed::Stretched, FireData_3, eAim::Fixed, {4})
            ->SetCasting(4)
            ->SetSpawnAirObj(CAS_AP_A10, DIR_BOTTOM_LEFT, 4.25f);
      }
    } else {
      const int band = Util::Compare(Level(), 5, 9) ? Level() - 4 : 0;
      PlayFire(eAnimClipType::Walkie_Talkie, 4, eClipSpeed::Stretched, FireData_2[band], eAim::Fixed, {4})
          ->SetCasting(4)
          ->SetSpawnAirObj(CAS_AP_C17, DIR_TOP_RIGHT, 4);
    }
  }

  Shared<FireData> FireData_1, FireData_3;
  std::array<Shared<FireData>, 5> FireData_2;  // FireData_2_4 to FireData_2_8, by level
  int MainFireCount = 0;

 protected:
  const FighterStyle& Style() const override {
    static const FighterStyle style{
        .Taunt = FighterStyle::eTaunt::AfterRollPlain, .ScaleByLevel = false, .AimBurst = true};
    return style;
  }
};
