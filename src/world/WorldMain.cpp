#include "world/WorldMain.h"

#include "combat/BuffManager.h"
#include "combat/CharManager.h"
#include "combat/GameData.h"
#include "combat/ObjectManager.h"
#include "combat/PlayData.h"
#include "combat/SkeletonManager.h"
#include "combat/TargetManager.h"
#include "combat/TeamChar.h"
#include "combat/fire/Projectile.h"
#include "combat/previews/CharRTManager.h"
#include "data/maps/ZoneInfo.h"
#include "data/missions/GoalInfo.h"
#include "data/missions/MissionInfo.h"
#include "data/missions/WorldMissionAInfo.h"
#include "data/shop/ShopItemInfo.h"
#include "data/texts/TextData.h"
#include "data/weapons/FireInfo.h"
#include "foundation/GameCtrl.h"
#include "foundation/startup/LoadingUtil.h"
#include "player/GameUtil.Camp.h"
#include "player/GameUtil.Inventory.h"
#include "player/GameUtil.Story.h"
#include "player/USER.h"
#include "player/UserData.h"
#include "player/map/UserWorld.h"
#include "player/online/IAP.h"
#include "player/online/SocialServiceManager.h"
#include "player/squad/UserChar.h"
#include "player/story/MissionManager.h"
#include "player/story/UserEvent.h"
#include "player/story/UserGoal.h"
#include "player/story/UserStory.h"
#include "player/story/UserTutorial.h"
#include "presentation/sound/SoundManager.h"
#include "presentation/sprites/AtlasManager.h"
#include "ui/MESSAGE.h"
#include "ui/UIMinimapIconNode.h"
#include "ui/UIWindowControl.h"
#include "ui/UIWindowWorldHud.h"
#include "ui/UIWindowWorldMain.h"
#include "ui/framework/UIWindowManager.h"
#include "windows/title/UIWindowLoadingMain.h"
#include "world/BgManager.h"
#include "world/CameraFollow.h"
#include "world/FogManager.h"
#include "world/GameTimeManager.h"
#include "world/InteractionManager.h"
#include "world/MapData.h"
#include "world/MinimapCamera.h"
#include "world/Pool_World.h"
#include "world/SpawnManager.h"
#include "world/WeatherEffects.h"

REGISTER_COMPONENT(WorldMain);

namespace {

// The games service answers only after a sign-in, which may never come in this scene.
constexpr float kAchievementsWait = 30;  // real seconds
constexpr float kStoreWait = 30;
constexpr Vec2 kFallSite(-59.2f, 0.1f);              // where the prologue starts again after a game over
constexpr const char* kSurveyMapStep = "SurveyMap";  // the story step that picking up the survey map ends

Ref<TeamChar> Leader() { return CharManager::LeaderInst(); }

}  // namespace

void WorldMain::Describe(Schema<WorldMain>& schema) {
  schema.Inherit<Component>();
  FIELDS(IsLoadStage);
  OPERATIONS(CheckRestore, Starting, EventSkip, OnEsc);
}

void WorldMain::OnAwake() {
  IsLoading = true;
  FIRE_INFO::InitCache();
  PlayData::Inst()->Init();
  SkeletonManager::UnloadAll();
  AtlasManager::Inst()->Unload({"Opening", "UIShop"});
  StartLiveTime = Clock::Now();
  UIWindowManager::Inst()->SetEscFunc([self = Ref<const WorldMain>(this)] { return !self || self->BlockEsc(); },
                                      {this, &WorldMain::OnEsc});
  IAPManager::CreateIAP(&SHOP_ITEM_INFO::OnPurchaser);

  GameData::Create();
  Pool_World::Create();
  ObjectManager::Create();
  CharManager::Create();
  BgManager::Create();
  GameTimeManager::Create();
  FogManager::Create();
  InteractionManager::Create();
  BuffManager::Create();
  // The map asks the weather to change only once it exists; it rides on the camera that the scene brings.
  WeatherEffects::Create();

  InitWorld();
}

// The scene's camera is switched on only after everything in the scene has been made, and the start-up needs it.
void WorldMain::OnStart() { StartRoutine(_Join()); }

void WorldMain::OnDestroyed() {
  if (UIWindowManager::IsValid()) UIWindowManager::Inst()->ResetEscFunc();
  Singleton::OnDestroyed();
}

float WorldMain::TotalLiveTime() const { return Clock::Now() - StartLiveTime; }

void WorldMain::InitWorld() {
  const Shared<UserWorld> world = USER::Data()->World;
  if (world->LastZoneID.empty()) return world->SetStarting();

  for (const Shared<UserChar>& saved : USER::Data()->CharList) {
    if (saved->TeamSlot > 1 && saved->HP <= 0) saved->TeamSlot = 0;
  }
  USER::SortMembers();

  const Shared<UserChar> leader = USER::GetLeader();
  if (!leader || leader->HP > 0) return;
  USER::Tutorial()->IsAfterFall() ? world->SetStarting() : world->SetBasecamp();
}

Routine WorldMain::_Join() {
  co_await _StartWorld();
  co_await _InitAchievements();
  co_await _InitRestore();
}

Routine WorldMain::_StartWorld() {
  const Shared<UserWorld> world = USER::Data()->World;
  UIWindowLoadingMain::Play();
  ObjectManager::Inst()->InitCam();
  SoundManager::ResetSounds();
  Shared<const MapData> data = MapData::Load(world->LastZoneID);
  const std::string savedZone = world->LastZoneID;
  const Vec3 savedPos = world->LastPos;
  if (!data) {
    // A save from another version may name a zone that this one lacks. Everything else in it still holds, so the
    // squad wakes in the base camp rather than nowhere.
    Log::Error("The saved zone \"{0}\" has no map; the squad starts in the base camp", world->LastZoneID);
    world->SetBasecamp();
    data = MapData::Load(world->LastZoneID);
  }
  if (!data) {
    Log::Error("The base camp \"{0}\" has no map either; back to the title", world->LastZoneID);
    world->LastZoneID = savedZone;
    world->LastPos = savedPos;
    UIWindowLoadingMain::Stop();
    LoadingUtil::NowLoading("Intro");
    co_return;
  }
  co_await BgManager::Inst()->_LoadMap(data);

  BaseChar::SetMoveRect(BgManager::RECT_MOVE());
  Projectile::SetArea(BgManager::RECT());
  CameraFollow::Inst()->UpdateMinMax(BgManager::RECT_VIEW());
  const Vec3 startPos = world->LastPos;
  CameraFollow::Inst()->SetPos(startPos);
  co_await EndOfFrame{};

  CharRTManager::Inst()->InitTeams();
  const Ref<CharManager> chars = CharManager::Inst();
  chars->CreateTeamChar();
  chars->CheckDrone();
  chars->MoveTeams(startPos, true);
  BuffManager::Inst()->Refresh();
  if (const Ref<TeamChar> leader = Leader()) {
    CameraFollow::Inst()->SetPlayer(leader->NodeRef(), true);
    MinimapCamera::Inst()->SetPlayer(leader->NodeRef(), true);
  }
  MinimapCamera::UpdateMinMax();
  UIWindowManager::Show<UIWindowWorldMain>();
  UIWindowManager::Show<UIWindowWorldHud>();
  FogManager::Inst()->Load(BgManager::RECT(), BgManager::CurMapID());
  co_await EndOfFrame{};

  BgManager::Inst()->IsUpdate = true;
  BgManager::Inst()->UpdateAll();
  GameTimeManager::Inst()->Init({this, &WorldMain::OnChangeDay});
  UIWindowManager::Show<UIWindowControl>();
  if (const auto overlay = UIWindowWorldMain::Inst(); overlay && overlay->Minimap) overlay->Minimap->Refresh();
  SetEnableUI(true);
  chars->SetAllUpdate(true);
  ++USER::Data()->TotalPlayCount;
  IsStart = true;
  UIWindowLoadingMain::Stop();
  co_await EndOfFrame{};

  CharRTManager::Inst()->UpdateAll();
  EnterMap();
}

Routine WorldMain::_InitAchievements() {
  const Ref<SocialServiceManager> social = SocialServiceManager::Inst();
  // Without a sign-in the list never comes: give up after a while, so that the purchases are still granted.
  for (float waited = 0; !social->IsLoadedAchievements; waited += Clock::RealDelta()) {
    if (waited >= kAchievementsWait) co_return;
    co_await NextFrame{};
  }
  for (const Shared<UserGoalData>& goal : USER::Data()->Goal->DataList) {
    const auto row = GOAL_INFO::Get(goal->ID);
    if (!row) continue;
    // The part of the way to each achievement: one half way there reads 50 %.
    const auto report = [&](const std::string& id, int linkLv) {
      if (!id.empty() && linkLv > 0) social->ReportProgress(id, std::min(100.0, 100.0 * goal->Level / linkLv));
    };
    report(row->LinkID, row->LinkLv);
    report(row->LinkID2, row->LinkLv2);
  }
}

void WorldMain::CheckRestore() { StartRoutine(_InitRestore()); }

Routine WorldMain::_InitRestore() {
  for (float waited = 0; !IAP::IsInitialized(); waited += Clock::RealDelta()) {
    if (waited >= kStoreWait) co_return;
    co_await NextFrame{};
  }
  std::vector<std::string>& restored = USER::Data()->RestoreDatas;
  if (restored.empty()) co_return;

  std::string names;
  for (const std::string& shopID : std::vector(restored)) {
    const auto row = SHOP_ITEM_INFO::Get(shopID);
    if (!row) continue;
    for (const RewardItemData& reward : SHOP_ITEM_INFO::GetRewards(row)) {
      GameUtil::AddItem(reward.ID, reward.Count, reward.Quality);
    }
    if (!names.empty()) names += '\n';
    names += STRING::Get(row->Name);
  }
  restored.clear();
  USER::SAVE(true);
  if (names.empty()) co_return;

  // The box may outlive this routine, when the scene changes under it.
  const auto closed = std::make_shared<bool>(false);
  MESSAGE::Show(eMessageType::OK, Format("{0}\n\n{1}", names, STRING::Get("TXT_RECEIVED_PRODUCT")),
                {Unowned, [closed](eMessageResultType) { *closed = true; }});
  co_await Until{[closed] { return *closed; }};
}

void WorldMain::EnterMap() {
  SetActiveUI(true);
  SetEnableUI(true);
  SpawnManager::Inst()->UpdateNightSpawn();
  SpawnManager::Inst()->UpdateHunterSpawn();
  CharManager::Inst()->UpdateDayNight_WD(false);
  TargetManager::Inst()->UpdateTargeting();

  if (GameUtil::IsBaseCamp()) {
    GameUtil::CheckTutorial(eTutorialType::Found_Basecamp);
    GameUtil::PlayEvent(eEventType::All_Member);
    if (USER::Data()->World->GetSpawnedHunterCount() > 0) MissionManager::Inst()->ShowMonologue("H0004");
  }

  IsLoading = false;
  const Ref<BgManager> bg = BgManager::Inst();
  bg->IsUpdate = true;
  BgManager::ForceUpdate();
  bg->UpdateAll();
  OnPlayNightVision();
  UpdateWorldMode();
  if (const auto overlay = UIWindowWorldMain::Inst()) overlay->Refresh();
  if (const auto hud = UIWindowWorldHud::Inst()) hud->Refresh();
  StartRoutine(_ClearMemory());
}

void WorldMain::UpdateWorldMode() {
  const eWorldMode before = CurWorldMode;
  if (const auto zone = BgManager::Inst()->ZoneData) {
    if (zone->IsWMissionA) {
      WorldMissionData = WORLD_MISSION_A_INFO::Get(zone->WMissionAID);
      if (WorldMissionData) {
        for (const std::string& missionID : WORLD_MISSION_A_INFO::GetMissionIDs(WorldMissionData)) {
          Shared<UserMission> mission;
          USER::StartMission(missionID, mission);
        }
      }
      CurWorldMode = eWorldMode::WorldMission;
    } else {
      WorldMissionData = nullptr;
      CurWorldMode = eWorldMode::World;
    }
  }
  UpdateWorldMissionRatio();
  if (CurWorldMode != before) {
    if (const auto overlay = UIWindowWorldMain::Inst()) overlay->InitMission();
    if (const auto controls = UIWindowControl::This) controls->UpdateTacticalDesc();
  }
  BgManager::UpdateMissionNPC();
}

void WorldMain::UpdateWorldMissionRatio() {
  WorldMissionRatio = WorldMissionData ? WORLD_MISSION_A_INFO::CaluateCurRatio(WorldMissionData) : 0;
}

void WorldMain::OnPlayNightVision() {
  if (IsLoading) return;
  switch (PlayNightVision) {
    case eNightVision::Off:
      SoundManager::PlaySound("S_Nightvision_off", 1);
      break;
    case eNightVision::On:
      SoundManager::PlaySound("S_Nightvison_on", 1);
      break;
    case eNightVision::None:
      return;
  }
  PlayNightVision = eNightVision::None;
}

void WorldMain::SetActiveUI(bool active) {
  if (TargetManager::IsValid()) TargetManager::Inst()->SetActive(active);
  const Ref<UIWindowManager> windows = UIWindowManager::Inst();
  windows->SetEnabledUI(active);
  windows->SetEnabledDialog(active);
  const auto setActive = [active](Ref<UIWindow> window) {
    if (window) window->GetNode().SetActive(active);
  };
  setActive(UIWindowManager::Find<UIWindowControl>());
  setActive(UIWindowWorldHud::Inst());
  setActive(UIWindowWorldMain::Inst());
}

void WorldMain::SetEnableUI(bool enabled) {
  UIWindowControl::SetEnable(enabled);
  UIWindowWorldHud::SetEnable(enabled);
  UIWindowWorldMain::SetEnable(enabled);
}

bool WorldMain::BlockEsc() const {
  // Before the squad exists, and while a zone loads, the pause window has nothing to pause.
  const Ref<TeamChar> leader = Leader();
  return !leader || !leader->IsLive() || IsLoading || IsLoadStage || IsClear || IsEvent;
}

void WorldMain::OnEsc() {
  if (const auto hud = UIWindowWorldHud::Inst()) hud->OnPause();
}

Routine WorldMain::_ClearMemory() {
  // What a cleared map held is freed at the end of the frame in which it was destroyed.
  co_await EndOfFrame{};
  co_await NextFrame{};
}

void WorldMain::Starting() {
  if (!USER::Tutorial()->IsAfterFall()) return;
  GameOverState = eGameOverState::None;
  GameCtrl::SetTimeScale(1);
  SetEnableUI(true);
  const Ref<TeamChar> leader = Leader();
  if (!leader) return;
  leader->OnRevive(1, 0, 0);
  CharManager::Inst()->MoveTeams(kFallSite, false);
  leader->SetFlip(true);
  leader->AdjustPos();
  CameraFollow::ForceUpdate();
  MinimapCamera::ForceUpdate();
  BgManager::ForceUpdate();
  SoundManager::PlaySound("S_UI_RECOVER");
}

// The squad is taken to the camp, so what the prologue still asked of it out in the field is done with: the kit has
// patched the leader up, the survey map comes along (nothing at the camp would point back to it on the track, and
// without it the minimap stays locked) and the story goes on with the camp's first mission. Each mission is started
// only once, so the chain ends.
void WorldMain::SkipPrologueMissions() {
  if (USER::Tutorial()->IsWeakness()) GameUtil::CheckTutorial(eTutorialType::Interaction_EmergencyKit);
  if (USER::Tutorial()->IsLostMap()) {
    GameUtil::CheckTutorial(eTutorialType::Interaction_Map);
    USER::SaveStoryStep(kSurveyMapStep, eStoryStepState::End);
  }
  const auto camp = ZONE_INFO::GetBasecamp();
  const std::string campZone = camp ? camp->ZoneID : std::string();
  for (bool skipped = true; skipped;) {
    skipped = false;
    for (const Shared<UserMission>& mission : USER::Story()->GetProgressList({})) {
      const std::string& zone = mission->Data->MissionZoneID;
      if (zone.empty() || zone == campZone) continue;
      MissionManager::Inst()->SkipMission(mission);
      skipped = true;
    }
  }
}

void WorldMain::EventSkip() {
  if (!USER::Tutorial()->IsAfterFall()) return;
  GameOverState = eGameOverState::None;
  GameCtrl::SetTimeScale(1);
  SetEnableUI(true);
  if (const Ref<TeamChar> leader = Leader()) leader->OnRevive(1, 0, 0);
  MissionManager::Inst()->AcceptMission("M0000");
  SkipPrologueMissions();
  std::vector<std::string>& seen = USER::Data()->MonologueList;
  for (int n = 1; n <= 13; ++n) {
    const std::string id = Format("Start{0:D3}", n);
    if (std::ranges::find(seen, id) == seen.end()) seen.push_back(id);
  }
  MoveMap(ZONE_INFO::GetBasecamp()->ZoneDateID, BgManager::CurMapID(), {});
}
