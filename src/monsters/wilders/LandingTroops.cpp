// Heavy troops that come down in drop pods: the hunter, who tracks the squad across the whole zone, and the charger,
// which bursts out, rushes once and is spent.

#include "combat/CharManager.h"
#include "combat/fire/FireData.h"
#include "foundation/Util.Random.h"
#include "monsters/EnemyChar_WD.h"
#include "world/WorldMain.h"

namespace {

constexpr float kSearchInterval = 0.5f;

}  // namespace

// Switches heavy weapons as its health falls, and swaps its main gun below two thirds.
class Monster_Battle_N_BA_Hunter : public EnemyChar {
 public:
  float SearchRadius() const override { return 1000; }
  bool CheckCamera() const override { return false; }

  // Only the squad counts as prey.
  bool FindTarget() override {
    if (Clock::Now() - FindTargetTime <= kSearchInterval) return false;
    FindTargetTime = Clock::Now();
    if (!IsLive() || (WorldMain::IsValid() && WorldMain::Inst()->IsLoading)) return false;
    const Ref<BaseChar> found = CharManager::Inst()->FindTeam(Center(), GetSearchRadius());
    SetTarget(found);
    return static_cast<bool>(found);
  }

  int CurMagazine = 0;
  bool First_Action = false;
  bool Delay_Action = false;
  int Action_Count = 0;
  float Delay_Time = 0;
  float Combat_Range = 0;

 private:
  void InitAIBattle() override {
    FireData_1 = FireData::Create("M80001-1");
    FireData_2 = FireData::Create("M80001-2");
    FireData_3 = FireData::Create("M80001-3");
    FireData_4 = FireData::Create("M80001-4");
    CurMagazine = MainFireData ? MainFireData->Count() : 0;
    First_Action = Delay_Action = false;
    Action_Count = 0;
    Delay_Time = Combat_Range = 0;
  }

  // To either side of the target, once the steps queued before it are done.
  void Strafe(Vec3 targetDir, float delay) {
    const float side = Util::Rand(50, 100) ? -1.f : 1.f;
    MoveTo(targetDir, 70 * side, 80 * side, 2, delay);
  }

  void UpdateBattle(float targetLen, Vec3, Vec3 targetDir) override {
    const float hp = HealthRate();
    if (!First_Action) {
      PlayFirstAction(false);
      CurMagazine = MainFireData->Count();
      Combat_Range = static_cast<float>(MainFireData->Range()) * 0.01f;
      First_Action = true;
      return;
    }
    if (!MoveAble()) return;
    if (targetLen > Combat_Range) return CloseIn(targetLen, targetDir, Combat_Range, 0.5f);
    if (Util::Rand(66, 100) && Action_Count > 1) {
      const Shared<FireData>& heavy = hp >= 66 ? FireData_1 : hp >= 33 ? FireData_4 : FireData_3;
      Strafe(targetDir, heavy->FireRate() * static_cast<float>(heavy->FireCount()) + 2.2f);
      PlayDelay(0.25f, eAim::Follow);
      PlayFireCount(heavy->FireCount(), eAnimClipType::Atk3, heavy->FireRate(), eClipSpeed::Natural, heavy,
                    eAim::Follow, {2.5f});
      PlayDelay(0.25f, eAim::Follow);
      PlayFire(eAnimClipType::Reload_02, FireData::NONE(), eAim::Follow, {0});
      Action_Count = 0;
      return;
    }
    int shots = MainFireData->FireCount();
    Delay_Time = 0;
    if (shots < CurMagazine) {
      CurMagazine -= shots;
    } else {
      shots = std::exchange(CurMagazine, 0);
      Delay_Action = true;
      Delay_Time = 1.75f;
    }
    Shared<FireData> weapon = MainFireData;
    if (hp < 66) {
      weapon = FireData_2;
      shots = FireData_2->FireCount();
    }
    Strafe(targetDir, weapon->FireRate() * static_cast<float>(shots) + Delay_Time + 0.5f);
    PlayDelay(0.25f, eAim::Follow);
    PlayFireCount(shots, eAnimClipType::Shoot, weapon->FireRate(), eClipSpeed::Stretched, weapon, eAim::Follow,
                  {0.05f});
    if (CurMagazine == 0) {
      PlayFire(eAnimClipType::Reload_01, FireData::NONE(), eAim::Follow, {0});
      CurMagazine = MainFireData->Count();
      Delay_Action = false;
    }
    ++Action_Count;
  }

  Shared<FireData> FireData_1, FireData_2, FireData_3, FireData_4;
};
REGISTER_COMPONENT(Monster_Battle_N_BA_Hunter);

// Fires once as it bursts from its pod, rushes along its target's direction and dies at the end of the rush.
class Monster_Battle_N_BA_DropPod_1 : public EnemyChar {
 public:
  static void Describe(Schema<Monster_Battle_N_BA_DropPod_1>& schema) {
    schema.Inherit<EnemyChar>();
    FIELDS(MoveCurve_1);
  }

  // The rush: speed over time.
  KeyCurve MoveCurve_1;

 private:
  void InitAIBattle() override { FireData_1 = FireData::Create("M80108"); }
  void UpdateBattle(float, Vec3, Vec3 targetDir) override {
    SetAtkDir(targetDir);  // its shot leaves the way it rushes
    WilderRush::Launch(*this, MoveCurve_1, targetDir, FireData_1, 0.01f);
  }

  Shared<FireData> FireData_1;
};
REGISTER_COMPONENT(Monster_Battle_N_BA_DropPod_1);
