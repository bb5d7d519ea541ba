/*
 * Holds the player's whole state, repairs what a save brought in and rebuilds what is derived from
 * it. Init is the heart: it sets first-time defaults, corrects values, fills in missing characters
 * and makes sure someone leads, then initialises the parts, connects them to the windows and looks
 * up the cached rows. That order matters, as later steps rely on a complete and corrected
 * character list. Afterwards Update runs the shop and the radar's countdown, and the Update...
 * methods refresh a cached value when its source changes.
 */
#include "player/UserData.h"

#include "data/chars/CharInfo.h"
#include "data/chars/CharLvInfo.h"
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

// Names the fields that belong to the record. FireTypeData, FormationData and DroneSkillValues are
// not among them; Init derives them anew from the ids and NPC grades that are.
void UserData::Describe(Schema<UserData>& schema) {
  FIELDS(Initialized, TotalPlayTime, TotalPlayCount, ServerSavedTime, ServerLoadedTime, AdviceReviewCount, IsRevive,
         Option, LastLoginDayTime, TotalLoginDayCount, FireTypeID, FormationID, CharList, BuffList, NPCList, Tutorial,
         Event, World, Combat, Shop, StageList, TrainingList, Inventory, Story, Goal, MissionCounter, WorldMissionList,
         MonologueList, ScoreRecoder, Fogs, RestoreDatas, AdsEndTime, RadarRemainTime, CombatAI, ProtectionAI, GameTime,
         HelpCheckList);
}

// The parts exist from construction on, so the code that reads through them has something to read
// even without a save.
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
  // Runs once in the life of a save, as the flag is itself one of the described fields. A
  // formation already chosen is kept.
  if (!Initialized) {
    Initialized = true;
    const auto formations = FORMATION_INFO::GetList(eFormationType::Normal);
    if (FormationID.empty() && !formations.empty()) FormationID = formations.front()->FormationID;
    GameTime->OnDay();
  }
  // Comes before anything uses the values: the steps below read levels, slots and table rows by
  // character id.
  BringIntoRange();
  Inventory->Init();  // First, for new characters bring their gear.
  // Characters without a row have just been dropped, so a count that differs from the table's
  // points to characters still to be added.
  if (std::ssize(CharList) != CHAR_INFO::Total()) AddMissingChars();
  if (std::ranges::none_of(CharList, [](const auto& c) { return c->TeamSlot == 1; })) {
    // The leader was one that no row has: the first of all leads again.
    if (const auto first = Records::Find(CharList, &UserChar::CharID, GameType::StartCharID)) {
      // A first character already met just takes slot 1 and keeps its level. One still locked goes
      // through UnlockChar, which sets level and slot together.
      first->IsUnlock() ? void(first->TeamSlot = 1) : void(UnlockChar(first->CharID, 1));
    }
  }

  // The list must be complete by now, or characters added above would miss their Init.
  for (const auto& character : CharList) character->Init();
  for (const auto& buff : BuffList) buff->Init();
  for (const auto& npc : NPCList) npc->Init();
  World->Init();
  Story->Init();
  Combat->Init();
  Goal->Init();

  // Connected after the parts' own Init, so changes made during loading do not reach these
  // handlers.
  ConnectEvents();
  UpdateFireType();
  UpdateFormation();
  UpdateDroneSkills();
}

// Corrects values in place and logs each correction, so that one bad number does not cost the
// player the whole save.
void UserData::BringIntoRange() {
  // One whose id has no row would lead with no look, no name and no gun.
  std::erase_if(CharList, [](const Shared<UserChar>& c) {
    if (CHAR_INFO::Get(c->CharID)) return false;
    Log::Warning("The save's character {0} has no row; it is dropped.", c->CharID);
    return true;
  });
  // Raises or lowers a value to its range and stays silent if it already fits. Adding 0 yields a
  // plain arithmetic type, since `value` is a reference. The upper limit is lifted to the lower
  // where needed, because std::clamp requires low <= high.
  const auto clamp = [](auto& value, auto low, auto high, std::string_view what, std::string_view whose) {
    using Value = decltype(value + 0);
    const auto within = std::clamp(value, Value(low), std::max(Value(low), Value(high)));
    if (within == value) return;
    Log::Warning("The save's {0} of {1} is {2}; it becomes {3}.", what, whose, value, within);
    value = within;
  };
  for (const auto& c : CharList) {
    // The slot must be corrected before the level, whose lower limit depends on it. A slot of 7
    // becomes 4, and that character then needs at least level 1.
    clamp(c->TeamSlot, 0, 4, "place in the squad", c->CharID);
    // Level 0 is one not yet met, which no member of the squad is.
    clamp(c->Level, c->TeamSlot > 0 ? 1 : 0, CHAR_LV_INFO::MAX_LEVEL(), "level", c->CharID);
    // The upper limit is the type's own maximum, so in effect this raises negative values to 0.
    clamp(c->Exp, 0, std::numeric_limits<int>::max(), "experience", c->CharID);
    clamp(c->HP, 0, std::numeric_limits<int>::max(), "health", c->CharID);
  }
  // The clock: a time left in the phase that is more than the phase, or none at all.
  if (GameTime->Type != eDayType::Day && GameTime->Type != eDayType::Night) {
    Log::Warning("The save's time of day is {0}; it becomes day.", static_cast<int>(GameTime->Type));
    GameTime->Type = eDayType::Day;
  }
  // Its length depends on the day type, which therefore had to be made valid first.
  const double phase = GameTime->IsNight() ? UserGameTime::TIME_N : UserGameTime::TIME_D;
  // Written as a negated range test because comparisons with NaN are false: NaN then lands here
  // too and becomes a full phase. A time of -5 becomes 0, and one beyond the phase is cut to its
  // length.
  if (!(GameTime->RemainTime >= 0 && GameTime->RemainTime <= phase)) {
    Log::Warning("The save's time left in the {0} is {1} s; it becomes {2} s.", GameTime->IsNight() ? "night" : "day",
                 GameTime->RemainTime,
                 std::isnan(GameTime->RemainTime) ? phase : std::clamp(GameTime->RemainTime, 0.0, phase));
    GameTime->RemainTime = std::isnan(GameTime->RemainTime) ? phase : std::clamp(GameTime->RemainTime, 0.0, phase);
  }
  // Infinity would pass the first comparison, so it is tested for separately.
  if (!(GameTime->TotalTime >= 0 && std::isfinite(GameTime->TotalTime))) {
    Log::Warning("The save's game time in all is {0} s; it becomes 0.", GameTime->TotalTime);
    GameTime->TotalTime = 0;
  }
}

// Gives each table character without a record one at level 0 and slot 0, wearing its starting
// gear. The inventory must have been initialised before this.
void UserData::AddMissingChars() {
  for (const auto& row : CHAR_INFO::All()) {
    if (Records::Find(CharList, &UserChar::CharID, row->CharID)) continue;
    const Shared<UserChar> locked = UserChar::Create(row->CharID, 0);
    locked->SetLevel(0);
    for (const std::string& itemID : row->ItemSet) {
      // An item that could not be added gives no handle and is skipped; the character is still
      // created.
      if (const auto item = Inventory->AddItem(itemID, 0)) Inventory->Equip(item->Key(), row->CharID, 0);
    }
    CharList.push_back(locked);
  }
  // Must follow the loop, as UnlockChar searches CharList. In a save where the first character is
  // already met it changes nothing, so the present leader stays.
  UnlockChar(GameType::StartCharID, 1);
}

void UserData::ConnectEvents() {
  Inventory->UpdateEvent.Add({Unowned, &UIItemCountText::Refresh});
  Inventory->UpdateEvent.Add({Unowned, &UIWindowWorldHud::UpdateProductAlarm});
  Inventory->UpdateEvent.Add({Unowned, &UIWindowControl::UpdateItem});
  Goal->Event_LevelUpCount.Add({Unowned, &UIWindowWorldHud::UpdateGoal});
  // The mission manager is fetched when a monologue is due, not when the handler is connected.
  Goal->Event_Monologue.Add({Unowned, [](const std::string& monologueID, const std::vector<std::string>& args) {
                               MissionManager::Inst()->ShowMonologue(monologueID, args);
                             }});
}

void UserData::Update() {
  Shop->Update();
  // The radar's time runs only while the world exists, and stops at exactly 0 rather than going
  // below it.
  if (WorldMain::IsValid() && RadarRemainTime > 0) RadarRemainTime = std::max(0.0, RadarRemainTime - Clock::Delta());
}

// FireTypeData is a cached row: after a change of FireTypeID it stays the old one until this is
// called.
void UserData::UpdateFireType() { FireTypeData = FIRE_TYPE_INFO::Get(FireTypeID); }

void UserData::UpdateFormation() { FormationData = FORMATION_INFO::Get(FormationID); }

// An unknown id gives null. A character already met is returned as it is, and teamSlot is then
// ignored, so this cannot be used to move someone.
Shared<UserChar> UserData::UnlockChar(const std::string& charID, int teamSlot) {
  const Shared<UserChar> newcomer = Records::Find(CharList, &UserChar::CharID, charID);
  if (!newcomer || newcomer->IsUnlock()) return newcomer;
  // The newcomer joins at the level of the weakest character already met: with levels 12, 8 and 15
  // it starts at 8, and with nobody met at 1. The search must come before SetLevel, while the
  // newcomer itself still counts as locked.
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
  // The record is in the list before the controls refresh, so they can find it. There may be no
  // control window yet, hence the test.
  if (TACTICAL_INFO::Valid(npc->ID) && UIWindowControl::This) UIWindowControl::This->UpdateTacticals();
}

// Grade 0 means the drone's record exists but the drone is not yet owned for this purpose, so it
// is left out.
std::vector<Shared<UserNPC>> UserData::GetDrones() const {
  return Records::Where(NPCList,
                        [](const UserNPC& npc) { return (npc.ID == "3001" || npc.ID == "3002") && npc.Grade > 0; });
}

void UserData::UpdateDroneSkills() {
  // The list is filled anew from the current grades, so it is emptied first; otherwise values from
  // an earlier grade would remain. A change of a drone's grade shows up here only after another
  // call.
  DroneSkillValues.clear();
  for (const auto& drone : GetDrones()) {
    if (const auto row = DRONE_STAT_INFO::Get(drone->ID, drone->Grade)) {
      DRONE_STAT_INFO::GetDroneSkills(row, DroneSkillValues);
    }
  }
}

// Answers from the values gathered by the last UpdateDroneSkills, not from the drones themselves.
bool UserData::HasDroneSkill(eDroneSkill droneSkill) const { return DroneSkillValues.Find(droneSkill) != nullptr; }
