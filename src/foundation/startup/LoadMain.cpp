/*
 * Runs a visit in two stages that share IsPackDamaged. WhenCreated drops what an earlier visit
 * left, makes the tables, checks them and then makes the player's state; WhenStarted makes the
 * managers and moves to the next scene. One damaged table ends both stages early.
 */
#include "foundation/startup/LoadMain.h"

#include "combat/SkeletonManager.h"
#include "combat/previews/CharRTManager.h"
#include "data/DataManager.h"
#include "data/npcs/StatObjectInfo.h"
#include "data/weapons/WeaponInfo.h"
#include "engine/Engine.h"
#include "engine/storage/Resources.h"
#include "foundation/GameCtrl.h"
#include "foundation/ObjectPool.h"
#include "foundation/startup/LoadingUtil.h"
#include "player/USER.h"
#include "player/UserOption.h"
#include "player/online/AdsManager.h"
#include "player/online/SocialServiceManager.h"
#include "player/save/User.h"
#include "presentation/FontManager.h"
#include "presentation/Sorting.h"
#include "presentation/sound/SoundManager.h"
#include "presentation/sprites/AtlasManager.h"
#include "presentation/sprites/SpriteCollectionManager.h"
#include "ui/framework/UIWindowManager.h"
#include "world/FogManager.h"

REGISTER_COMPONENT(LoadMain);

namespace {

// AtlasManager is made in WhenStarted, so a first visit can get here before it exists; hence the
// IsValid tests before Inst(). The unloading stands ahead of the PerfactClear calls because it
// needs the instances.
void ReleaseEarlierVisit() {
  if (AtlasManager::IsValid()) AtlasManager::Inst()->UnloadAll();
  if (SpriteCollectionManager::IsValid()) SpriteCollectionManager::Inst()->UnloadAll();
  SkeletonManager::UnloadAll();
  ObjectPool::ClearPool();
  User::PerfactClear();
  UIWindowManager::PerfactClear();
  AtlasManager::PerfactClear();
  DataManager::PerfactClear();
  SpriteCollectionManager::PerfactClear();
  FogManager::PerfactClear();
  CharRTManager::PerfactClear();
  Templates::Clear();  // They hold sprites of the graphics level that was in force.
}

}  // namespace

void LoadMain::WhenCreated() {
  SortingLayerUtil::Init();
  ReleaseEarlierVisit();
  DataManager::Create();
  // A shipped table that fails its check stops the game, as a pack with a file cut short stops its start.
  if (const std::vector<std::string> damaged = DataManager::Inst()->DamagedTables(); !damaged.empty()) {
    IsPackDamaged = true;
    return Engine::Stop(Format("the content pack in {0} is damaged: {1} failed its check", Resources::Folder(),
                               Strings::Join(damaged, ", ")));
  }
  User::Create();
  WEAPON_INFO::Init();
  STAT_OBJECT_INFO::Init();
}

void LoadMain::WhenStarted() {
  // WhenCreated returned before User::Create in this case, so USER::Option() below must not be
  // reached.
  if (IsPackDamaged) return;
  GameCtrl::UpdateSpec();
  Fonts::SetRegional(FontManager::CurFont());
  AtlasManager::Create();
  UIWindowManager::Create();
  SoundManager::Create();
  AdsManager::Create();
  BackupAdsHelper::Create();
  SocialServiceManager::Create();
  // NowLoading clears the windows through UIWindowManager::Inst(), so it has to follow the Create
  // calls. While ChooseSpec is false the way leads to "Spec", afterwards straight to "Intro".
  LoadingUtil::NowLoading(USER::Option()->ChooseSpec ? "Intro" : "Spec");
}
