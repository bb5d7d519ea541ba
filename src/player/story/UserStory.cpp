/*
 * Keeps the records of story missions and radio messages, with a map from ID to mission for quick
 * lookup. Init ties each mission to its row and fills the map from the list; after that AddMission
 * writes to both. GetMission reads only the map, and StartMission, SaveStoryStep and GetState go
 * through it, so Init has to run after Missions is filled from elsewhere, or those records aren't
 * found. The list queries walk Missions itself, and radios are searched without a map.
 */
#include "player/story/UserStory.h"

#include "data/missions/MissionInfo.h"
#include "player/online/Server.h"
#include "player/save/Records.h"

void UserMission::Describe(Schema<UserMission>& schema) { FIELDS(ID, Date, State); }

bool UserMission::IsWMission() const { return Data && Data->IsWMissionA; }

void UserRadio::Describe(Schema<UserRadio>& schema) { FIELDS(ID, State); }

Shared<UserRadio> UserRadio::Create(const std::string& id, eRadioState state) {
  return MakeShared<UserRadio>(id, state);
}

void UserStory::Describe(Schema<UserStory>& schema) { FIELDS(Missions, Radios, ProductCondition); }

// The map shares the record objects with the list, so a change of state shows in both. If two
// records have the same ID, the later one is found.
void UserStory::Init() {
  Dic.clear();
  for (const auto& mission : Missions) {
    mission->Data = MISSION_INFO::Get(mission->ID);
    Dic[mission->ID] = mission;
  }
}

Shared<UserMission> UserStory::GetMission(const std::string& id) const {
  const auto found = Dic.find(id);
  return id.empty() || found == Dic.end() ? nullptr : found->second;
}

// Appends without looking for an older record, so callers ask GetMission first.
Shared<UserMission> UserStory::AddMission(const std::string& id, eStoryStepState state) {
  return Dic[id] = Missions.emplace_back(MakeShared<UserMission>(id, SERVER::UtcNow(), state, MISSION_INFO::Get(id)));
}

bool UserStory::StartMission(const std::string& id, Shared<UserMission>& mission) {
  mission = GetMission(id);
  if (mission) return false;
  mission = AddMission(id, eStoryStepState::Start);
  return true;
}

void UserStory::SaveStoryStep(const std::string& id, eStoryStepState state) {
  if (const auto step = GetMission(id)) {
    // A known step keeps its Date and its place in the list.
    step->State = state;
  } else if (!id.empty()) {
    AddMission(id, state);
  }
}

eStoryStepState UserStory::GetState(const std::string& id) const {
  const auto step = GetMission(id);
  return step ? step->State : eStoryStepState::None;
}

UserStory::MissionList UserStory::GetProgressList(const std::string& worldMissionID) const {
  return Records::Where(Missions, [&](const UserMission& mission) {
    // A step without a row has no Data. Leaving it out here is what lets HasProgress read Data
    // unchecked.
    if (!mission.IsProgress() || !mission.Data) return false;
    if (worldMissionID.empty()) return !mission.IsWMission();
    return mission.IsWMission() && mission.Data->WMissionAID == worldMissionID;
  });
}

bool UserStory::HasProgress(eMissionType type, const std::string& worldMissionID) const {
  const MissionList running = GetProgressList(worldMissionID);
  return std::any_of(running.begin(), running.end(), [=](const auto& one) { return one->Data->MissionType == type; });
}

UserStory::MissionList UserStory::GetWorldMissions(const std::string& worldMissionID) const {
  return Records::Where(Missions, [&](const UserMission& mission) {
    return mission.Data && mission.Data->WMissionAID == worldMissionID;
  });
}

Shared<UserRadio> UserStory::GetRadio(const std::string& id) const { return Records::Find(Radios, &UserRadio::ID, id); }

void UserStory::StartRadio(const std::string& id) {
  if (!HasRadio(id)) Radios.push_back(UserRadio::Create(id, eRadioState::Wait));
}

void UserStory::CompleteRadio(const std::string& id) {
  if (const auto radio = GetRadio(id)) radio->Complete();
}

std::vector<Shared<UserRadio>> UserStory::WaitRadios() const {
  return Records::Where(Radios, [](const UserRadio& radio) { return radio.State == eRadioState::Wait; });
}
