/*
 * Gives the talkable soldier its talk point and the rifleman his battle turns. SetByData binds the
 * talk point on each spawn and Remove takes it down. InitAIBattle clears the battle state; the
 * first UpdateBattle then reads the gun, and each later one, once the soldier is free and in
 * range, issues a whole turn: side step, burst or misfire, then a taunt or a reload. Flags chosen
 * early in a turn steer its later steps and are cleared before it ends.
 */
#include "monsters/Soldier.h"

#include "combat/fire/FireData.h"
#include "combat/fire/GameUtil.Fire.h"
#include "data/monsters/MonsterInfo.h"
#include "data/npcs/NPCActionInfo.h"
#include "data/texts/RandomStringInfo.h"
#include "foundation/Util.Random.h"
#include "ui/ChatDialog.h"
#include "world/InteractionObj.h"

REGISTER_COMPONENT(Soldier);
REGISTER_COMPONENT(Monster_NPC_Soldier);

namespace {

constexpr float kTalkRadius = 1.5f;

// The weapon that a failed reload of that clip shows; the first one's for a clip that is no reload.
std::string ReloadFailWeapon(eAnimClipType reload) {
  const std::string row = GameUtil::GetReloadFailWeapon(reload);
  return row.empty() ? "MOB101" : row;
}

// `percent` is out of 100: a fail rate of 20 with ExterAction_Rate at 0.5 arrives here as 10.
bool Chance(float percent) { return Util::Rand(percent, 100.f); }
bool Coin() { return Util::Rand(50, 100); }

}  // namespace

void Soldier::Describe(Schema<Soldier>& schema) {
  schema.Inherit<EnemyChar>();
  FIELDS(Interaction);
}

std::string Soldier::DefaultSkinHead() const { return MonsterData ? MonsterData->Skin : ""; }

eGenderType Soldier::Gender() const {
  // Gender is read from the skin's name: "_f_" anywhere in it means female, and anything else, or
  // no row, means male.
  return MonsterData && MonsterData->Skin.find("_f_") != std::string::npos ? eGenderType::Female : eGenderType::Male;
}

void Soldier::SetByData(Shared<const MonsterInfo> data, int level, Vec3 pos) {
  EnemyChar::SetByData(data, level, pos);
  // The talk point is looked up once and kept, but Init runs on every call, since
  // RemoveInteraction took it down at the end of the last life.
  if (!Interaction) Interaction = GetNode().GetBelow<InteractionObj>(Among::All);
  if (Interaction) Interaction->Init(this, eInteractionType::NPC, kTalkRadius);
}

Shared<const NPCActionInfo> Soldier::GetNPCActionData() const { return NPC_ACTION_INFO::Get(CharID()); }

void Soldier::RemoveInteraction() {
  if (Interaction) Interaction->Remove();
}

void Soldier::Remove() {
  RemoveInteraction();
  EnemyChar::Remove();
}

// ---- The rifle ----

void Monster_NPC_Soldier::InitAIBattle() {
  FireData_FireFail = FireData::Create("MOB201");
  FireData_ReloadFail = nullptr;
  CurMagazine = MainFireData ? MainFireData->Count() : 0;
  Action_Count = Provoke_Action = Reload_Count = 0;
  First_Action = Delay_Action = FireFail_Action = Reload_Fail = false;
  Delay_Time = Combat_Range = ExterAction_Rate = 0;
  Reload_Ani.clear();
  Reload_Fail_Ani.clear();
}

void Monster_NPC_Soldier::UpdateBattle(float targetLen, Vec3, Vec3 targetDir) {
  const Shared<FireData> gun = MainFireData;
  // The first call only opens the fight and reads the gun's values; no shot is fired until a later
  // call.
  if (!First_Action) {
    PlayFirstAction(false);
    CurMagazine = gun->Count();
    First_Action = true;
    // The gun's range is in hundredths of the unit of targetLen: 550 becomes 5.5. The cast before
    // the division keeps the fraction.
    Combat_Range = static_cast<float>(gun->Range()) / 100;
    Reload_Count = gun->ReloadAni() == eAnimClipType::Reload_03 ? 3 : 1;
    const int level = Level();
    // Full chances up to level 2, then a quarter less per level: 0.75 at level 3, 0.5 at 4, 0.25
    // at 5, and none above.
    ExterAction_Rate = level > 5 ? 0 : level < 3 ? 1 : 1 - 0.25f * static_cast<float>(level - 2);
    return;
  }
  if (!MoveAble()) return;

  if (targetLen > Combat_Range) return CloseIn(targetLen, targetDir, Combat_Range, 0.5f);

  int shots = gun->FireCount();
  Delay_Time = 0;
  // A burst that would just empty the magazine takes the other branch, so the reload comes in the
  // same turn. With 10 rounds and bursts of 3, the turns leave 7, 4 and 1; the fourth fires that 1
  // and reloads.
  if (shots < CurMagazine) {
    CurMagazine -= shots;
  } else {
    shots = CurMagazine;
    CurMagazine = 0;
    Delay_Action = true;
    Reload_Fail = Chance(gun->ReloadFailRate() * ExterAction_Rate);
    Delay_Time = Reload_Fail ? 3.75f : 1.75f;
  }
  // Delay_Action lets a turn have only one long pause: a reload rules out a taunt, and either
  // rules out a misfire. Action_Count is zeroed by a taunt, so at least two turns pass before the
  // next.
  if (!Delay_Action && Action_Count >= 2 && Chance(30 * ExterAction_Rate)) {
    Provoke_Action = Coin() ? 1 : 2;
    Delay_Time = Provoke_Action == 1 ? 1.25f : 2.0f;
    Delay_Action = true;
  }
  if (!Delay_Action && Chance(gun->FireFailRate() * ExterAction_Rate)) {
    FireFail_Action = true;
    Delay_Time = 1.5f;
  }
  const float side = Coin() ? 1 : -1;
  // Both angles share one sign, so the step goes clearly to one side. The last value covers the
  // burst, the pause and 1 s more: 5 shots at 0.1 with a reload give 0.5 + 1.75 + 1 = 3.25.
  MoveTo(targetDir, 70 * side, 80 * side, 1.5f, gun->FireRate() * static_cast<float>(shots) + Delay_Time + 1);
  PlayDelay(0.25f, eAim::Follow);

  const auto shoot = [&](int count) {
    PlayFireCount(count, eAnimClipType::Shoot, gun->FireRate(), eClipSpeed::Stretched, gun, eAim::Fixed, {0.05f});
  };
  if (FireFail_Action) {
    // A single-shot gun jams at once; a burst of two gets one shot off first. The magazine was
    // already charged for the full burst above.
    if (gun->FireCount() != 1) shoot(gun->FireCount() == 2 ? 1 : Util::RandRange(1, 2));
    PlayDelay(0.1f, eAim::Fixed);
    // The start callback may run after this call has returned, so it holds a LifeRef and tests it
    // before speaking.
    const LifeRef<Monster_NPC_Soldier> self(this);
    PlayFire(eAnimClipType::Shoot_F, FireData_FireFail, eAim::Fixed)
        ->SetTracking(true)
        ->SetStart({this, [self] {
                      if (self)
                        ChatDialog::Play(self,
                                         ChatDialogData::CreateText(RANDOM_STRING_INFO::Get("RTXT_MOB_FIRE_FAIL")), {});
                    }});
    FireFail_Action = false;
  } else {
    shoot(shots);
  }

  ++Action_Count;
  if (Provoke_Action != 0) {
    PlayDelay(0.25f, eAim::Fixed);
    PlayFire(Provoke_Action == 1 ? eAnimClipType::Provoke_02 : eAnimClipType::Provoke_01, FireData::NONE(), eAim::Fixed)
        ->SetTracking(true);
    Provoke_Action = Action_Count = 0;
    Delay_Action = false;
  }

  if (CurMagazine == 0) {
    const eAnimClipType reload = gun->ReloadAni();
    // The clip is repeated Reload_Count times: a 0.8 s clip played three times takes 2.4 s.
    const float reloadTime = GetClipLength(reload) * static_cast<float>(Reload_Count);
    if (Reload_Fail) {
      FireData_ReloadFail = FireData::Create(ReloadFailWeapon(reload));
      const LifeRef<Monster_NPC_Soldier> self(this);
      PlayFire(gun->ReloadFailAni(), FireData_ReloadFail, eAim::Follow)
          ->SetTracking(true)
          ->SetPlayOnce(false)
          ->SetStart({this, [self] {
                        if (self)
                          ChatDialog::Play(
                              self, ChatDialogData::CreateText(RANDOM_STRING_INFO::Get("RTXT_MOB_FRELOAD_FAIL")), {});
                      }});
      Reload_Fail = false;
    }
    // Also issued after a failed reload, which therefore costs time but still ends with a full
    // magazine.
    PlayReload(reload, reloadTime, Reload_Count);
    CurMagazine = gun->Count();
    Delay_Action = false;
  }
}
