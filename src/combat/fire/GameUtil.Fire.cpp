#include "combat/fire/GameUtil.Fire.h"

#include "combat/CharManager.h"
#include "combat/fire/Bullet.h"
#include "data/monsters/MonsterInfo.h"
#include "data/weapons/FireInfo.h"
#include "monsters/EnemyChar.h"
#include "world/GameUtil.World.h"
#include "world/SpawnManager.h"

namespace {

void Summon(const MonsterInfo& monster, const FireParams& p) {
  const Vec3 pos = GameUtil::AdjustPos(p.Pos + FIRE_INFO::GetLocation(p.FireData, p.Dir), *BaseChar::SpawnRect);
  const auto summoned =
      SpawnManager::SpawnRealtimeMob(monster.MonsterID, monster.Lv, pos, true, p.SpawnEffectType).As<EnemyChar>();
  if (!summoned) return;
  summoned->SetMobReward(p.FireData->MobReward);
  summoned->CustomSearchRadius = p.FireData->MobSearchRadius;
}

// Nothing hits the squad that it could not answer: a monster that the player cannot see holds its shots at the squad
// until it steps into view, as the squad only takes targets in view (CharManager::FindEnemy), and every monster holds
// them while a scene has the controls.
bool IsShotTheSquadCannotAnswer(const FireParams& p) {
  if (!p.Owner || p.Owner->IsPC()) return false;
  const Ref<BaseChar> target = p.Target.As<BaseChar>();
  return target && target->IsPC() && (CharManager::IsSquadHeld() || !CharManager::IsInView(p.Owner));
}

// Nor does a shot that such a monster fires at another, as APEX do at the Wilders: it flies on past the squad unfelt.
bool IsFromOutOfView(const FireParams& p) { return p.Owner && !p.Owner->IsPC() && !CharManager::IsInView(p.Owner); }

}  // namespace

void GameUtil::Fire(const FireParams& p) {
  if (!p.FireData) return;
  if (const auto monster = MONSTER_INFO::Get(p.FireData->MonsterID)) return Summon(*monster, p);
  if (IsShotTheSquadCannotAnswer(p)) return;
  FireParams shot = p;
  shot.SparesTheSquad = p.SparesTheSquad || IsFromOutOfView(p);
  const Ref<Bullet> bullet = Bullet::Create(shot);
  if (!bullet || !bullet->IsValid()) return;
  if (p.Height > 0) bullet->SetHeight(p.Height);
  bullet->Play(true);
}

eAnimClipType GameUtil::GetReloadFail(eAnimClipType reloadClip) {
  if (reloadClip == eAnimClipType::Reload_06) return eAnimClipType::Reload_01_Fail;
  return EnumFromName<eAnimClipType>(EnumName(reloadClip) + "_Fail").value_or(eAnimClipType::None);
}

std::string GameUtil::GetReloadFailWeapon(eAnimClipType reloadClip) {
  switch (reloadClip) {
    case eAnimClipType::Reload_01:
    case eAnimClipType::Reload_06:
      return "MOB101";
    case eAnimClipType::Reload_02:
      return "MOB102";
    case eAnimClipType::Reload_03:
      return "MOB103";
    case eAnimClipType::Reload_04:
      return "MOB104";
    case eAnimClipType::Reload_05:
      return "MOB105";
    default:
      return {};
  }
}

float GameUtil::GetMuzzleScale(eItemSubType subType) {
  switch (subType) {
    case eItemSubType::HG:
      return 0.5f;
    case eItemSubType::SMG:
      return 0.7f;
    case eItemSubType::BR:
    case eItemSubType::MG:
      return 1.2f;
    case eItemSubType::DMR:
    case eItemSubType::SG:
      return 1.3f;
    case eItemSubType::SR:
      return 1.5f;
    default:
      return 1;
  }
}
