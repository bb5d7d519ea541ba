#pragma once

#include "data/Enums.h"
#include "engine/Core.h"
#include "player/UserGameTime.h"

class UserBuff;
class UserChar;
class UserCombat;
class UserEvent;
class UserFog;
class UserGoal;
class UserInventory;
class UserMissionCounter;
class UserNPC;
class UserOption;
class UserScoreRecoder;
class UserShop;
class UserStage;
class UserStory;
class UserTraining;
class UserTutorial;
class UserWorld;
class UserWorldMission;
struct FireTypeInfo;
struct FormationInfo;

enum class ECombatAI { Attack, Defense, Defense2 };
enum class eProtectionAI { Leader, Survivor };

// All that is saved of a player, as one tree of records. What each record's Describe lists, in that order and spelling,
// is the format of the save, unused fields included. Rows and indexes are not saved: Init looks them up.
class UserData {
 public:
  static void Describe(Schema<UserData>& schema);

  UserData();

  // Before the save is read: takes the device's language.
  void Awake();
  // After it: sets up a new player, brings an older save up to the tables, and connects the events.
  void Init();
  void Update();

  // Look up the rows of FireTypeID and FormationID.
  void UpdateFireType();
  void UpdateFormation();

  // A newcomer starts at the lowest level of those already met. One already met is left as it is.
  Shared<UserChar> UnlockChar(const std::string& charID, int teamSlot);

  void OnCreateNPC(Shared<UserNPC> npc);
  // Those that have been repaired.
  std::vector<Shared<UserNPC>> GetDrones() const;
  void UpdateDroneSkills();
  bool HasDroneSkill(eDroneSkill droneSkill) const;
  template <class T = float>
  T GetDroneSkillValue(eDroneSkill droneSkill) const {
    const float value = DroneSkillValues.Get(droneSkill);
    return std::is_integral_v<T> ? static_cast<T>(Math::RoundToInt(value)) : static_cast<T>(value);
  }

  bool Initialized = false;
  float TotalPlayTime = 0;  // seconds
  int TotalPlayCount = 0;
  int64_t ServerSavedTime = 0, ServerLoadedTime = 0;  // of the cloud copy, in milliseconds since 1970 UTC
  int AdviceReviewCount = 0;
  bool IsRevive = true;  // the squad may be revived; sleeping restores it
  Shared<UserOption> Option;
  std::string LastLoginDayTime;
  int TotalLoginDayCount = 0;
  std::string FireTypeID = "FT1003";
  std::string FormationID;
  std::vector<Shared<UserChar>> CharList;
  std::vector<Shared<UserBuff>> BuffList;
  std::vector<Shared<UserNPC>> NPCList;
  Shared<UserTutorial> Tutorial;
  Shared<UserEvent> Event;
  Shared<UserWorld> World;
  Shared<UserCombat> Combat;
  Shared<UserShop> Shop;
  std::vector<Shared<UserStage>> StageList;
  std::vector<Shared<UserTraining>> TrainingList;
  Shared<UserInventory> Inventory;
  Shared<UserStory> Story;
  Shared<UserGoal> Goal;
  Shared<UserMissionCounter> MissionCounter;
  std::vector<Shared<UserWorldMission>> WorldMissionList;  // by id
  std::vector<std::string> MonologueList;                  // the once-only ones already spoken
  Shared<UserScoreRecoder> ScoreRecoder;
  std::vector<Shared<UserFog>> Fogs;
  std::vector<std::string> RestoreDatas;  // restored store purchases that are still to be granted
  int64_t AdsEndTime = 0;
  double RadarRemainTime = 0;  // seconds
  ECombatAI CombatAI{};
  eProtectionAI ProtectionAI{};
  Shared<UserGameTime> GameTime;
  std::vector<std::string> HelpCheckList;  // the help pages already shown

  Shared<const FireTypeInfo> FireTypeData;
  Shared<const FormationInfo> FormationData;
  OrderedMap<eDroneSkill, float> DroneSkillValues;

 private:
  // A saved value that no play could give is brought into its range, with a warning that names it.
  void BringIntoRange();
  void AddMissingChars();
  void ConnectEvents();
};
