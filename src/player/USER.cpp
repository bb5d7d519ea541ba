/*
 * Answers questions about the player's state by reaching through User::Inst() to the live UserData
 * and its parts. Lookups search the record lists by id or slot and return shared handles, so a
 * change made through a handle changes the state itself. Some getters also create what is missing,
 * which makes them more than reads. The mission queries draw on the story, the mission table and
 * the counter together, and purchases pass through the shop record before the save.
 */
#include "player/USER.h"

#include "data/items/ItemInfo.h"
#include "data/missions/MissionInfo.h"
#include "data/npcs/StatObjectInfo.h"
#include "foundation/Extension.Collections.h"
#include "foundation/GameType.h"
#include "player/GameUtil.Story.h"
#include "player/UserData.h"
#include "player/UserNPC.h"
#include "player/UserOption.h"
#include "player/UserShop.h"
#include "player/inventory/UserInventory.h"
#include "player/map/UserSpawn.h"
#include "player/online/Server.h"
#include "player/save/MinorRecords.h"
#include "player/save/Records.h"
#include "player/save/User.h"
#include "player/squad/UserBuff.h"
#include "player/squad/UserChar.h"
#include "player/story/UserGoal.h"
#include "player/story/UserMissionCounter.h"
#include "player/story/UserStory.h"
#include "player/story/UserWorldMission.h"

namespace {

// The result is a sorted list of handles, and CharList keeps its own order. Callers pass 1 or 2,
// which leaves out slot 0, the characters outside the squad.
std::vector<Shared<UserChar>> SquadFromSlot(int firstSlot) {
  auto squad = Records::Where(USER::Data()->CharList, [=](const UserChar& c) { return c.TeamSlot >= firstSlot; });
  Records::SortBy(squad, &UserChar::TeamSlot);
  return squad;
}

// Asking for the stats may append to NPCList, since GetNPC creates the missing records. Facilities
// whose UseStat is false contribute nothing.
std::vector<Shared<const StatObjectInfo>> FacilityStats() {
  STAT_OBJECT_INFO::Init();
  std::vector<Shared<const StatObjectInfo>> stats;
  for (const std::string& id : STAT_OBJECT_INFO::IDList()) {
    const Shared<UserNPC> npc = USER::GetNPC(id, true);
    if (npc && npc->UseStat()) stats.push_back(npc->StatData);
  }
  return stats;
}

// A storage extension holds no items. Booking it is what grants it, by whichever way the purchase arrives.
void ExtendStorage(const std::string& shopItemID) {
  using namespace GameType;
  // Counts along with the offers, so the first stands for grade 1 and the third for grade 3. The
  // loop below upgrades until the storage has that grade: from grade 1, the third offer takes two
  // upgrades. A storage already there is left alone, so booking the same offer again adds nothing,
  // and a failed Upgrade ends the loop.
  int grade = 0;
  for (const char* offerID : {StorageAddLevel_1, StorageAddLevel_2, StorageAddLevel_3}) {
    ++grade;
    const Shared<UserNPC> storage = shopItemID == offerID ? USER::GetNPC(StorageAdd_NPCID, true) : nullptr;
    while (storage && storage->Grade < grade && storage->Upgrade()) continue;
  }
}

}  // namespace

Shared<UserData> USER::Data() { return User::Inst()->Data; }

void USER::SAVE(bool force) { User::Inst()->SaveData(force); }

std::string USER::ToJson() {
  // The stamp must be set before the text is made, or the copy would carry the time of the
  // previous one.
  Data()->ServerSavedTime = SERVER::UtcNow();
  return User::Inst()->SaveJson(false, false);
}

Shared<UserOption> USER::Option() { return Data()->Option; }
// Both handles are tested before Spec is read, so this can be asked before the player's data
// exists.
bool USER::IsLowSpec() { return Data() && Option() && Option()->Spec == eSpec::LOW; }
Shared<UserInventory> USER::Inventory() { return Data()->Inventory; }
Shared<UserTutorial> USER::Tutorial() { return Data()->Tutorial; }
Shared<UserEvent> USER::Event() { return Data()->Event; }
Shared<UserStory> USER::Story() { return Data()->Story; }
Shared<UserShop> USER::Shop() { return Data()->Shop; }
Shared<UserScoreRecoder> USER::ScoreRecoder() { return Data()->ScoreRecoder; }

Shared<UserChar> USER::GetChar(const std::string& id) { return Records::Find(Data()->CharList, &UserChar::CharID, id); }

// Slot 0 is shared by everyone outside the squad, so asking for it gives merely the first of them
// in the list.
Shared<UserChar> USER::GetTeam(int teamSlot) {
  return Records::First(Data()->CharList, [=](const UserChar& c) { return c.TeamSlot == teamSlot; });
}

std::vector<Shared<UserChar>> USER::GetTeams() { return SquadFromSlot(1); }

std::vector<Shared<UserChar>> USER::GetMembers() { return SquadFromSlot(2); }

// Members keep their order: slots 3 and 4 become 2 and 3. GetMembers has already built its sorted
// list, so renumbering does not disturb the loop. Slot 1 is not touched.
void USER::SortMembers() {
  int slot = 2;
  for (const auto& member : GetMembers()) member->TeamSlot = slot++;
}

int USER::GetTeamSlot(const std::string& id) {
  const Shared<UserChar> character = GetChar(id);
  return character ? character->TeamSlot : 0;
}

int USER::GetMaxCharLv() {
  // Characters not yet met are at level 0, and the list may be empty; starting from 1 keeps the
  // result usable as a level in both cases.
  int highest = 1;
  for (const auto& character : Data()->CharList) highest = std::max(highest, character->Level);
  return highest;
}

Shared<UserChar> USER::UnlockChar(const std::string& id, int teamSlot) {
  // The rules for the newcomer's level and slot are in UserData::UnlockChar. The save follows even
  // if that call changed nothing.
  const Shared<UserChar> character = Data()->UnlockChar(id, teamSlot);
  SAVE();
  return character;
}

std::vector<Shared<UserBuff>> USER::GetBuffs(const std::string& charID) {
  return Records::Where(Data()->BuffList, [&](const UserBuff& buff) { return buff.IsSameOwner(charID); });
}

Shared<UserBuff> USER::GetBuff(const std::string& charID, const std::string& buffID, const std::string& buffTypeID) {
  return Records::First(GetBuffs(charID), [&](const UserBuff& buff) {
    // An empty id is no criterion. Without these tests, a search by type alone would also match a
    // buff whose own ID is empty.
    return (!buffID.empty() && buff.ID == buffID) || (!buffTypeID.empty() && buff.TypeID == buffTypeID);
  });
}

void USER::RefreshBuff() {
  std::erase_if(Data()->BuffList, [](const auto& buff) { return !buff->Valid(); });
}

// A record is added through OnCreateNPC rather than straight to the list, so that the tactical
// controls are refreshed too. Create may yield nothing, and then the list stays as it is.
Shared<UserNPC> USER::GetNPC(const std::string& npcID, bool create) {
  Shared<UserNPC> npc = Records::Find(Data()->NPCList, &UserNPC::ID, npcID);
  if (npc || !create) return npc;
  npc = UserNPC::Create(npcID);
  if (npc) Data()->OnCreateNPC(npc);
  return npc;
}

int USER::GetNPCGrade(const std::string& npcID) {
  // Asks without creating, so checking a grade leaves no record behind; a missing NPC simply
  // counts as grade 0.
  const Shared<UserNPC> npc = GetNPC(npcID, false);
  return npc ? npc->Grade : 0;
}

float USER::GetNPCStatValue(eOptionType optionType) {
  float sum = 0;
  for (const auto& row : FacilityStats()) sum += STAT_OBJECT_INFO::GetValue(row, optionType);
  return sum;
}

std::vector<OptionData> USER::GetNPCStatOptions() {
  std::vector<OptionData> options;
  for (const auto& row : FacilityStats()) {
    for (const OptionData& option : STAT_OBJECT_INFO::GetOptions(row)) options.push_back(option);
  }
  return options;
}

Shared<UserItemData> USER::AddItem(const std::string& itemID, int quality) {
  return Inventory()->AddItem(itemID, quality);
}

UserItems USER::AddItem(const std::string& itemID, int num, int quality) {
  return Inventory()->AddItem(itemID, num, quality);
}

bool USER::UseStack(const std::string& itemID, int num, int quality, eStorageType storageType) {
  return Inventory()->UseStack(itemID, num, quality, storageType);
}

// Two passes keep the payment whole. With a cost of 5 of one item and 3 of another, and 10 and 2
// held, the first pass returns false before either stack is touched.
bool USER::UseStack(const ItemCounts& cost, eStorageType storageType) {
  for (const auto& [itemID, count] : cost) {
    // Wider than the stack counts need one by one, so that the sum over many stacks does not
    // overflow.
    int64_t held = 0;
    for (const auto& stack : Inventory()->FindAll(itemID, 0, storageType)) held += stack->Count();
    if (held < count) return false;
  }
  // The results are not checked, because the first pass has already found enough of each item in
  // this storage.
  for (const auto& [itemID, count] : cost) UseStack(itemID, count, 0, storageType);
  return true;
}

bool USER::UseBullet(const std::string& itemID, int num) { return Inventory()->UseBullet(itemID, num); }

bool USER::IsActiveNightVision() {
  // Each step yields null when the one before it found nothing, so no leader, no headgear or no
  // table row all end in false.
  const Shared<UserChar> leader = GetLeader();
  const auto head = leader ? Inventory()->GetPart(leader->CharID, eItemSubType::Head) : nullptr;
  const auto row = head ? ITEM_INFO::Get(head->Item->ID) : nullptr;
  return row && row->ActiveNightVision;
}

Shared<UserFog> USER::GetFogData(const std::string& mapID) {
  auto& fogs = Data()->Fogs;
  const Shared<UserFog> fog = Records::Find(fogs, &UserFog::MapID, mapID);
  // A map asked for the first time gets a new record that joins the list at once, so later calls
  // return that same one.
  return fog ? fog : fogs.emplace_back(MakeShared<UserFog>(mapID));
}

eStoryStepState USER::GetStoryStepState(const std::string& stepID) { return Story()->GetState(stepID); }

bool USER::ConfirmStoryStep(const std::string& stepID, eStoryStepState state) {
  return stepID == "All" || GetStoryStepState(stepID) == state;
}

void USER::SaveStoryStep(const std::string& stepID, eStoryStepState state) {
  Story()->SaveStoryStep(stepID, state);
  SAVE();
}

bool USER::StartMission(const std::string& missionID, Shared<UserMission>& mission) {
  // `mission` is filled by the story in either case; the save is skipped when nothing was started.
  if (!Story()->StartMission(missionID, mission)) return false;
  SAVE();
  return true;
}

Shared<UserMission> USER::GetMission(const std::string& missionID) { return Story()->GetMission(missionID); }

bool USER::IsCompleteMission(const std::vector<std::string>& ids) {
  const auto isComplete = [](const std::string& id) { return GetStoryStepState(id) == eStoryStepState::End; };
  // std::all_of is true for an empty range, so the empty list has to be ruled out separately.
  return !ids.empty() && std::all_of(ids.begin(), ids.end(), isComplete);
}

std::vector<std::string> USER::GetMissionNPCList() {
  std::vector<std::string> ids;
  for (const auto& mission : GameUtil::GetProgressMissions()) {
    for (const std::string& id : MISSION_INFO::GetFocusNPCIDs(mission->Data)) Extension::AddConfirm(ids, id);
  }
  return ids;
}

// The counterpart of GetMissionNPCList: a mission that names a focus NPC is left out here, and so
// is one whose location is inactive or lies in another zone.
std::vector<Vec3> USER::GetMissionPosList(const std::string& curZoneID) {
  std::vector<Vec3> places;
  for (const auto& mission : GameUtil::GetProgressMissions()) {
    const MissionInfo& row = *mission->Data;
    if (row.FocusNPCID.empty() && row.IsActiveLocation && row.MissionZoneID == curZoneID) {
      places.emplace_back(row.LocationX, row.LocationY, 0);
    }
  }
  return places;
}

// Both outputs are cleared first, so they hold 0 when the mission has no row. The count is looked
// up by type, value and world mission rather than by mission id, so missions alike in these three
// read the same count.
bool USER::GetMissionCountMax(const std::string& missionID, int& cur, int& max) {
  cur = max = 0;
  const auto row = MISSION_INFO::Get(missionID);
  if (!row) return false;
  cur = Math::ToInt(Data()->MissionCounter->GetCount(row->MissionType, row->MissionValue, row->WMissionAID));
  max = row->MIssionCount;
  return true;
}

float USER::GetMissionRatio(const std::string& missionID) {
  int cur, max;
  // The order of the tests matters: cur and max have no value until the call has run, and max must
  // not be 0 for the division. The result is not capped, so 6 of 5 gives 1.2.
  return GetMissionCountMax(missionID, cur, max) && max != 0 ? static_cast<float>(cur) / max : 0;
}

void USER::RecordGoalCount(eGoalType type, double count) { Data()->Goal->AddCount(type, count); }

Shared<UserWorldMission> USER::GetWorldMission(const std::string& id, bool create) {
  auto& list = Data()->WorldMissionList;
  Shared<UserWorldMission> record = Records::Find(list, &UserWorldMission::ID, id);
  if (record || !create) return record;
  // The handle is copied before the list is sorted, so it still points at the new record wherever
  // that ends up.
  record = list.emplace_back(UserWorldMission::Create(id));
  Records::SortBy(list, &UserWorldMission::ID);
  return record;
}

bool USER::IsWorldMissionCompleteReward(const std::string& id, int index) {
  // Creates the record when it is missing, so even asking about a reward can add one to the list.
  return GetWorldMission(id, true)->IsCompleteReward(index);
}

void USER::SetShopBuyInfo(const std::string& shopTypeID, int64_t key) {
  Shop()->LastShopTypeID = shopTypeID;
  Shop()->LastKey = key;
  SAVE();
}

void USER::OnBuy(const std::string& shopTypeID, const std::string& shopItemID, int64_t key,
                 const std::string& transactionID, const std::string& token) {
  // The shop's booking and the storage extension both come before the single save, so the two are
  // written together.
  Shop()->OnBuy(shopTypeID, shopItemID, key, transactionID, token);
  ExtendStorage(shopItemID);
  SAVE();
}

Shared<UserStage> USER::GetStage(const std::string& difficultyID) {
  return Records::Find(Data()->StageList, &UserStage::DifficultyID, difficultyID);
}
