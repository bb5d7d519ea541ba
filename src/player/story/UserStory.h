#pragma once

#include "data/Enums.h"
#include "engine/Core.h"

struct MissionInfo;

// A mission that was accepted, or a story step that was reached: a mission is a step that has a row.
class UserMission {
 public:
  static void Describe(Schema<UserMission>& schema);

  bool IsProgress() const { return State == eStoryStepState::Start; }
  bool IsComplete() const { return State == eStoryStepState::End; }
  bool IsWMission() const;

  std::string ID;
  int64_t Date = 0;  // when it began, in milliseconds since 1970 UTC
  eStoryStepState State{};

  Shared<const MissionInfo> Data;
};

enum class eRadioState { Wait, End };

// A radio message that has come in.
class UserRadio {
 public:
  static void Describe(Schema<UserRadio>& schema);
  static Shared<UserRadio> Create(const std::string& id, eRadioState state);

  void Complete() { State = eRadioState::End; }

  std::string ID;
  eRadioState State{};
};

// How far the story has come. It only keeps the records; MissionManager has the rules.
class UserStory {
 public:
  using MissionList = std::vector<Shared<UserMission>>;

  static void Describe(Schema<UserStory>& schema);

  void Init();

  Shared<UserMission> GetMission(const std::string& id) const;
  Shared<UserMission> AddMission(const std::string& id, eStoryStepState state);
  // False, with the old record, for a mission that was ever started.
  bool StartMission(const std::string& id, Shared<UserMission>& mission);
  void SaveStoryStep(const std::string& id, eStoryStepState state);
  eStoryStepState GetState(const std::string& id) const;

  // The running missions of that world mission, or with an empty id those of the story. All have rows.
  MissionList GetProgressList(const std::string& worldMissionID) const;
  bool HasProgress(eMissionType type, const std::string& worldMissionID) const;
  // In any state.
  MissionList GetWorldMissions(const std::string& worldMissionID) const;

  Shared<UserRadio> GetRadio(const std::string& id) const;
  bool HasRadio(const std::string& id) const { return static_cast<bool>(GetRadio(id)); }
  void StartRadio(const std::string& id);
  void CompleteRadio(const std::string& id);
  std::vector<Shared<UserRadio>> WaitRadios() const;

  MissionList Missions;
  std::vector<Shared<UserRadio>> Radios;
  eProductCondition ProductCondition{};

 private:
  std::map<std::string, Shared<UserMission>> Dic;
};
