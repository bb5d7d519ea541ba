// What hurting and killing a monster sets off.

#include "monsters/EnemyChar.h"

#include "combat/ObjectManager.h"
#include "combat/fire/Projectile.h"
#include "data/monsters/MonsterInfo.h"
#include "data/skills/BuffInfo.h"
#include "player/GameUtil.Squad.h"
#include "player/USER.h"
#include "player/map/UserSpawn.h"
#include "player/story/MissionManager.h"
#include "presentation/effects/PlayEffect.h"
#include "presentation/sound/SoundManager.h"
#include "world/SpawnManager.h"

namespace {

constexpr std::pair<std::string_view, eGoalType> kGoalsByCheckID[] = {{"M20001", eGoalType::KIll_WilderPit},
                                                                      {"M80001", eGoalType::KIll_OlymposHunter}};
constexpr std::pair<eMonsterCamp, eGoalType> kGoalsByCamp[] = {{eMonsterCamp::Wilder, eGoalType::Kill_Wilder},
                                                               {eMonsterCamp::Scavenger, eGoalType::KIll_Scavenger},
                                                               {eMonsterCamp::APEX, eGoalType::KIll_APEX}};

// Works with either table above, since the key only has to compare with the first half of an
// entry. A key that is not listed counts nothing.
void CountGoal(const auto& goals, const auto& key) {
  for (const auto& [counted, goal] : goals) {
    if (counted == key) USER::RecordGoalCount(goal, 1);
  }
}

}  // namespace

bool EnemyChar::OnDamage(Ref<BaseObject> attacker, Ref<Projectile> p, int damage, eHitType hitType) {
  // A spawning monster refuses the hit before any credit is given for it.
  if (IsSpawning) return false;
  if (attacker && attacker->IsPC() && IsLive()) {
    // Credit is added before the base handles the hit, because DieMission and DieReward give
    // nothing while the total is 0 and a deadly hit must already count.
    DamagedByPC += damage;
    // Points are paid by the share of health taken: 50 damage to a monster with 500 MaxHP and 100
    // CombatPoint gives 10. The test of MaxHP keeps the division from meeting zero.
    if (MonsterData && MaxHP > 0) GameUtil::AddCP(MonsterData->CombatPoint * float(damage) / float(MaxHP));
  }
  if (!BaseChar::OnDamage(attacker, p, damage, hitType)) return false;
  // Striking back does not ask UseBattle, so a monster that never looks for a fight still answers
  // one. One that already has a target keeps it.
  if (!Target && IsLive() && attacker && attacker->IsValid() && attacker->IsTargetable()) StartBattle(attacker);
  return true;
}

float EnemyChar::CalAdjustDamage(Ref<Projectile> p) const {
  const bool isSpecial = MonsterData && MonsterData->MonsterType != eMonsterType::Normal;
  // The projectile's elite rate is added to the base result, not multiplied with it, and counts
  // for every type but Normal. Without a projectile it adds 0.
  return BaseChar::CalAdjustDamage(p) + (isSpecial && p ? p->GetValue<float>(eOptionType::EliteDmgRate) : 0);
}

void EnemyChar::OnChangedHP() {
  BaseChar::OnChangedHP();
  if (UserData) UserData->HP = HP;
}

Shared<BuffData> EnemyChar::AddBuff(const std::string& buffID, const std::string& buffTypeID, float duration,
                                    float val1, float val2, float val3) {
  // A buff that the table does not allow for this type of monster gives an empty result, and the
  // base never hears of it.
  if (MonsterData && !BUFF_INFO::ConfirmMonster(buffID, MonsterData->MonsterType)) return {};
  return BaseChar::AddBuff(buffID, buffTypeID, duration, val1, val2, val3);
}

void EnemyChar::InitBlockPoint() {
  BaseChar::InitBlockPoint();
  BlockPoint = BlockPointMax;
}

void EnemyChar::OnDie(Ref<BaseObject> attacker, eHitType hitType, float delay) {
  // The order matters: the effect needs the monster's position, and DieSettle needs UserData for
  // the reward, so the record is let go only after it and the despawn comes last.
  PlayDieEffect();
  if (UserData) UserData->OnDie();
  DieSettle(attacker, hitType, delay);
  // One that destroys itself has HP left, and nothing may write that back over its death.
  if (IsLive()) UserData = nullptr;
  SpawnManager::DespawnMob(this, delay);
}

void EnemyChar::DieSettle(Ref<BaseObject> attacker, eHitType hitType, float delay) {
  BaseChar::OnDie(attacker, hitType, delay);
  // Steps still queued are dropped before DieFire, so only the death's own fire follows.
  PlayFireDatas.clear();
  DieMission(attacker);
  DieFire();
  DieReward();
}

void EnemyChar::PlayDieEffect() {
  const Vec3 pos = GetNode().Position();
  // The effect is placed under the ObjectManager's node and not under the monster, which is about
  // to be despawned.
  if (const auto effect = PlayEffect::Create(MonsterData->DieEffect, ObjectManager::Node())) {
    effect->SetPos(pos)->SetScale(Scale())->SetSortingOrder(SortingOrder() + 1);
  }
  SoundManager::PlaySound(MonsterData->DieSound, pos);
}

void EnemyChar::DieMission(Ref<BaseObject>) {
  if (DamagedByPC <= 0) return;
  if (const std::string& id = MonsterData->MissionCheckID; !id.empty()) {
    MissionManager::Inst()->RecordMissionCount(eMissionType::Kill, id, 1);
    CountGoal(kGoalsByCheckID, id);
  }
  // The camp is counted even when the row has no check ID. A Wilder with the ID M20001 therefore
  // makes two mission records and two goal counts from one death.
  MissionManager::Inst()->RecordMissionCount(eMissionType::TypeKill, EnumName(MonsterData->MonsterCamp), 1);
  CountGoal(kGoalsByCamp, MonsterData->MonsterCamp);
}

void EnemyChar::DieFire() { ObjectManager::Inst()->PlayFireAll(this, eAnimClipType::None, DieFireData, 0, false); }

void EnemyChar::DieReward() {
  // No reward is given without a saved record, with its Reward turned off, or when the squad did
  // no damage.
  if (!UserData || !UserData->Reward || DamagedByPC <= 0) return;
  GameUtil::AddExp(MonsterData->Exp);
  GameUtil::AddMasteryExp(MonsterData->MasteryExp);
  ObjectManager::Inst()->Drop(DropPos(), MonsterData, UserData->IsNight, 0);
}
