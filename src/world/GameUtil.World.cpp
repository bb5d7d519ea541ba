/*
 * World helpers: day and night queries, moving points out of obstacles, splitting areas, spawning
 * monsters and routing an interaction to an NPC or a gathering object. Those that ask BgManager
 * about the world first check that it exists and fall back to a plain answer when it doesn't.
 */
#include "world/GameUtil.World.h"

#include "combat/CharManager.h"
#include "data/monsters/MonsterInfo.h"
#include "data/texts/TextData.h"
#include "monsters/EnemyChar.h"
#include "player/GameUtil.Camp.h"
#include "player/INPC.h"
#include "player/USER.h"
#include "player/UserData.h"
#include "player/UserGameTime.h"
#include "ui/UIMinimapIconNode.h"
#include "ui/UIWindowWorldMain.h"
#include "world/BgManager.h"
#include "world/GatheringObject.h"
#include "world/InteractionManager.h"
#include "world/InteractionObj.h"
#include "world/MapData.h"

namespace {

// A point pushed out of one obstacle may land in another; after this many tries it is taken as it is.
constexpr int kAdjustTries = 20;

}  // namespace

bool GameUtil::IsDay() { return BgManager::IsValid() ? BgManager::IsDay() : true; }

// Not simply the opposite of a failed lookup: without a BgManager this is false and IsDay is true,
// so the two never agree.
bool GameUtil::IsNight() { return BgManager::IsValid() && !BgManager::IsDay(); }

bool GameUtil::EnabledNightGear() {
  if (!BgManager::IsValid() || BgManager::IsInside()) return false;
  return USER::Data()->GameTime->EnableLight();
}

bool GameUtil::IsActiveNightVision() { return USER::IsActiveNightVision(); }

Vec3 GameUtil::AdjustPos(Vec3 pos, const Rect2& area) {
  if (!BgManager::IsValid()) return pos;
  Vec2 point(pos);
  for (int tries = 0; tries < kAdjustTries; ++tries) {
    point = BgManager::GetValidPoint(point);
    // Clamping can push a point back into an obstacle, so validity is tested after it, and a
    // failed point goes round again.
    point = glm::clamp(point, area.Min(), area.Max());
    if (BgManager::PointIsValid(point)) break;
  }
  return Vec3(point, 0);
}

void GameUtil::AdjustPos(Ref<BaseChar> c) {
  if (!c || !BgManager::IsValid()) return;
  c->SetPos(AdjustPos(c->GetNode().Position(), *BaseChar::SpawnRect));
}

// Cells run left to right from the top row down. A 4 by 4 rectangle centred on the origin and
// split 2 by 2 gives centres (-1,1), (1,1), (-1,-1) and (1,-1). A count of zero or less gives no
// cells.
std::vector<Rect2> GameUtil::DivideRect(const Rect2& rect, int x, int y) {
  std::vector<Rect2> cells;
  if (x <= 0 || y <= 0) return cells;
  const Vec2 size(rect.width / static_cast<float>(x), rect.height / static_cast<float>(y));
  const Vec2 centre = rect.Center();
  for (int i = 0; i < x * y; ++i) {
    const int column = i % x, row = i / x;
    const Vec2 at(centre.x - size.x * 0.5f * static_cast<float>(x - 1) + size.x * static_cast<float>(column),
                  centre.y + size.y * 0.5f * static_cast<float>(y - 1) - size.y * static_cast<float>(row));
    cells.push_back(Rect2::Around(at, size));
  }
  return cells;
}

Ref<EnemyChar> GameUtil::CreateMob(const std::string& mobID, int level, Vec3 pos, bool isUpdate) {
  const auto row = MONSTER_INFO::Get(mobID);
  if (!row) return {};
  const Ref<EnemyChar> mob = CharManager::CreateEnemy(row->MonterAI, pos);
  if (!mob) return {};
  mob->SetByData(row, level, pos);
  // Written after SetByData, so the caller's choice is the one that stands.
  mob->IsUpdate = isUpdate;
  return mob;
}

void GameUtil::OnInteraction(Ref<InteractionObj> nearObj, Callback<> endCallback) {
  if (!nearObj) return;
  switch (nearObj->Type) {
    case eInteractionType::NPC:
      if (auto* npc = dynamic_cast<INPC*>(nearObj->Owner.Get())) OnInteractionNPC(npc);
      return endCallback();
    case eInteractionType::Gathering:
      // Gathering takes time, so the callback is handed on to run later instead of being called
      // here as for an NPC.
      return OnInteractionGatheringObj(nearObj->Owner.As<GatheringObject>(), std::move(endCallback));
    case eInteractionType::None:
      return endCallback();
  }
}

void GameUtil::OnInteractionGatheringObj(Ref<GatheringObject> g, Callback<> endCallback) {
  if (!g) return;
  // An object that is already open needs no progress bar and goes straight to Open.
  if (g->IsOpened()) return g->Open(endCallback);
  // The bar and its popup can outlive the object: its map may be cleared, or its copy used again.
  const LifeRef<GatheringObject> life = g;
  // Holds its own copy of endCallback because the bar finishes after this function has returned.
  // Failure ends the interaction at once; success leaves that to Open.
  const auto result = [life, endCallback](bool success) {
    if (!success) return endCallback();
    if (life) life->Open(endCallback);
  };
  const auto cancel = [life] {
    if (life) life->StopEffect();
  };
  InteractionManager::Inst()->Loading(STRING::Get("TXT_GATHERING"), g->GatheringTime(), g->NodeRef(), {Unowned, result},
                                      {Unowned, cancel});
  g->PlayEffect();
}

bool GameUtil::HasMapIcon(Ref<BaseObject> obj) {
  const auto overlay = UIWindowWorldMain::Inst();
  return overlay && overlay->Minimap && overlay->Minimap->GetIcon(obj);
}
