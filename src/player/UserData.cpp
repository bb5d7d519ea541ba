#include "player/UserData.h"

#include "data/chars/CharInfo.h"
#include "data/squad/DroneStatInfo.h"
#include "data/squad/FormationInfo.h"
#include "data/squad/TacticalInfo.h"
#include "data/weapons/FireTypeInfo.h"
#include "player/UserNPC.h"
#include "player/UserOption.h"
#include "player/UserShop.h"
#include "player/inventory/UserInventory.h"
#include "player/map/UserWorld.h"
#include "player/save/MinorRecords.h"
#include "player/save/Records.h"
#include "player/squad/UserBuff.h"
#include "player/squad/UserChar.h"
#include "player/squad/UserCombat.h"
#include "player/story/MissionManager.h"
#include "player/story/UserEvent.h"
#include "player/story/UserGoal.h"
#include "player/story/UserMissionCounter.h"
#include "player/story/UserStory.h"
#include "player/story/UserTutorial.h"
#include "player/story/UserWorldMission.h"
#include "ui/UIWindowControl.h"
#include "ui/UIWindowWorldHud.h"
#include "windows/items/UIItemCountText.h"
#include "world/WorldMain.h"

void UserData::Describe(Schema<UserData>& schema) {
  FIELDS(Initialized, TotalPlayTime, TotalPlayCount, ServerSavedTime, ServerLoadedTime, AdviceReviewCount, IsRevive,
         Option, LastLoginDayTime, TotalLoginDayCount, FireTypeID, FormationID, CharList, BuffList, NPCList, Tutorial,
         Event, World, Combat, Shop, StageList, TrainingList, Inventory, Story, Goal, MissionCounter, WorldMissionList,
         MonologueList, ScoreRecoder, Fogs, RestoreDatas, AdsEndTime, RadarRemainTime, CombatAI, ProtectionAI, GameTime,
         HelpCheckList);
}

UserData::UserData()
    : Option(MakeShared<UserOption>()),
      Tutorial(MakeShared<UserTutorial>()),
      Event(MakeShared<UserEvent>()),
      World(MakeShared<UserWorld>()),
      Combat(MakeShared<UserCombat>()),
      Shop(MakeShared<UserShop>()),
      Inventory(MakeShared<UserInventory>()),
      Story(MakeShared<UserStory>()),
      Goal(MakeShared<UserGoal>()),
      MissionCounter(MakeShared<UserMissionCounter>()),
      ScoreRecoder(MakeShared<UserScoreRecoder>()),
      GameTime(MakeShared<UserGameTime>()) {}

void UserData::Awake() { Option->Awake(); }

void UserData::Init() {
  if (!Initialized) {
    Initialized = true;
    const auto formations = FORMATION_INFO::GetList(eFormationType::Normal);
    if (FormationID.empty() && !formations.empty()) FormationID = formations.front()->FormationID;
    GameTime->OnDay();
  }
  Inventory->Init();  // First, for new characters bring their gear.
  if (std::ssize(CharList) != CHAR_INFO::Total()) AddMissingChars();

  for (const auto& character : CharList) character->Init();
  for (const auto& buff : BuffList) buff->Init();
  for (const auto& npc : NPCList) npc->Init();
  World->Init();
  Story->Init();
  Combat->Init();
  Goal->Init();

  ConnectEvents();
  UpdateFireType();
  UpdateFormation();
  UpdateDroneSkills();
}

void UserData::AddMissingChars() {
  for (const auto& row : CHAR_INFO::All()) {
    if (Records::Find(CharList, &UserChar::CharID, row->CharID)) continue;
    const Shared<UserChar> locked = UserChar::Create(row->CharID, 0);
    locked->SetLevel(0);
    for (const std::string& itemID : row->ItemSet) {
      if (const auto item = Inventory->AddItem(itemID, 0)) Inventory->Equip(item->Key(), row->CharID, 0);
    }
    CharList.push_back(locked);
  }
  UnlockChar(GameType::StartCharID, 1);
}

void UserData::ConnectEvents() {
  Inventory->UpdateEvent.Add({Unowned, &UIItemCountText::Refresh});
  Inventory->UpdateEvent.Add({Unowned, &UIWindowWorldHud::UpdateProductAlarm});
  Inventory->UpdateEvent.Add({Unowned, &UIWindowControl::UpdateItem});
  Goal->Event_LevelUpCount.Add({Unowned, &UIWindowWorldHud::UpdateGoal});
  Goal->Event_Monologue.Add({Unowned, [](const std::string& monologueID, const std::vector<std::string>& args) {
                               MissionManager::Inst()->ShowMonologue(monologueID, args);
                             }});
}

void UserData::Update() {
  Shop->Update();
  if (WorldMain::IsValid() && RadarRemainTime > 0) RadarRemainTime = std::max(0.0, RadarRemainTime - Clock::Delta());
}

void UserData::UpdateFireType() { FireTypeData = FIRE_TYPE_INFO::Get(FireTypeID); }

void UserData::UpdateFormation() { FormationData = FORMATION_INFO::Get(FormationID); }

Shared<UserChar> UserData::UnlockChar(const std::string& charID, int teamSlot) {
  const Shared<UserChar> newcomer = Records::Find(CharList, &UserChar::CharID, charID);
  if (!newcomer || newcomer->IsUnlock()) return newcomer;
  std::optional<int> lowest;
  for (const auto& other : CharList) {
    if (other->IsUnlock()) lowest = std::min(other->Level, lowest.value_or(other->Level));
  }
  newcomer->SetLevel(lowest.value_or(1));
  newcomer->TeamSlot = teamSlot;
  return newcomer;
}

void UserData::OnCreateNPC(Shared<UserNPC> npc) {
  NPCList.push_back(npc);
  if (TACTICAL_INFO::Valid(npc->ID) && UIWindowControl::This) UIWindowControl::This->UpdateTacticals();
}

std::vector<Shared<UserNPC>> UserData::GetDrones() const {
  return Records::Where(NPCList,
                        [](const UserNPC& npc) { return (npc.ID == "3001" || npc.ID == "3002") && npc.Grade > 0; });
}

void UserData::UpdateDroneSkills() {
  DroneSkillValues.clear();
  for (const auto& drone : GetDrones()) {
    if (const auto row = DRONE_STAT_INFO::Get(drone->ID, drone->Grade)) {
      DRONE_STAT_INFO::GetDroneSkills(row, DroneSkillValues);
    }
  }
}

bool UserData::HasDroneSkill(eDroneSkill droneSkill) const { return DroneSkillValues.Find(droneSkill) != nullptr; }
