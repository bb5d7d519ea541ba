#include "world/GameUtil.World.h"

#include "combat/CharManager.h"
#include "data/monsters/MonsterInfo.h"
#include "monsters/EnemyChar.h"
#include "world/InteractionObj.h"

bool GameUtil::IsDay() {
  NotBuilt();
  return true;
}

bool GameUtil::IsNight() {
  NotBuilt();
  return false;
}

bool GameUtil::EnabledNightGear() {
  NotBuilt();
  return false;
}

bool GameUtil::IsActiveNightVision() {
  NotBuilt();
  return false;
}

Vec3 GameUtil::AdjustPos(Vec3 pos, const Rect2&) {
  NotBuilt();
  return pos;
}

void GameUtil::AdjustPos(Ref<BaseChar>) { NotBuilt(); }

std::vector<Rect2> GameUtil::DivideRect(const Rect2&, int, int) {
  NotBuilt();
  return {};
}

Ref<EnemyChar> GameUtil::CreateMob(const std::string& mobID, int level, Vec3 pos, bool isUpdate) {
  const auto row = MONSTER_INFO::Get(mobID);
  if (!row) return {};
  const Ref<EnemyChar> monster = CharManager::CreateEnemy(row->MonterAI, Vec2(pos));
  if (!monster) return {};
  monster->SetByData(row, level, pos);
  monster->IsUpdate = isUpdate;
  return monster;
}

void GameUtil::OnInteraction(Ref<InteractionObj>, Callback<>) { NotBuilt(); }

void GameUtil::OnInteractionGatheringObj(Ref<GatheringObject>, Callback<>) { NotBuilt(); }

bool GameUtil::HasMapIcon(Ref<BaseObject>) {
  NotBuilt();
  return false;
}
