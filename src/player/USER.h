#pragma once

#include "data/Enums.h"
#include "data/items/ItemCounts.h"
#include "data/items/OptionData.h"
#include "engine/Core.h"

class UserBuff;
class UserChar;
class UserData;
class UserEvent;
class UserFog;
class UserInventory;
class UserItemData;
class UserMission;
class UserNPC;
class UserOption;
class UserScoreRecoder;
class UserShop;
class UserStage;
class UserStory;
class UserTutorial;
class UserWorldMission;

// The one door to the player's state. It holds nothing itself: every call reads the live record, which is loaded on
// first use. An unknown id gives an empty handle, 0 or false. Only what says so saves; any other change is written with
// the next save.
struct USER {
  static Shared<UserData> Data();
  // With `force` the save is on disk when this returns.
  static void SAVE(bool force = true);
  // The plain text of a cloud copy, stamped with the time.
  static std::string ToJson();

  static Shared<UserOption> Option();
  // Whether the player has chosen the lowest graphics level; false while no state is loaded.
  static bool IsLowSpec();
  static Shared<UserInventory> Inventory();
  static Shared<UserTutorial> Tutorial();
  static Shared<UserEvent> Event();
  static Shared<UserStory> Story();
  static Shared<UserShop> Shop();
  static Shared<UserScoreRecoder> ScoreRecoder();

  // Every character has a record, met or not. Team slot 0 is outside the squad, 1 is the leader.
  static Shared<UserChar> GetChar(const std::string& id);
  static Shared<UserChar> GetTeam(int teamSlot);
  static Shared<UserChar> GetLeader() { return GetTeam(1); }
  // The squad by team slot, with and without its leader.
  static std::vector<Shared<UserChar>> GetTeams();
  static std::vector<Shared<UserChar>> GetMembers();
  // Closes the gaps between the members' slots.
  static void SortMembers();
  static int GetTeamSlot(const std::string& id);
  static bool IsTeam(const std::string& id) { return GetTeamSlot(id) > 0; }
  // At least 1.
  static int GetMaxCharLv();
  // Saves.
  static Shared<UserChar> UnlockChar(const std::string& id, int teamSlot);

  // The character's own buffs and the squad's.
  static std::vector<Shared<UserBuff>> GetBuffs(const std::string& charID);
  // The first of those with either id.
  static Shared<UserBuff> GetBuff(const std::string& charID, const std::string& buffID, const std::string& buffTypeID);
  // Forgets the buffs that have run out.
  static void RefreshBuff();

  // With `create`, a missing record is made at the NPC's start grade.
  static Shared<UserNPC> GetNPC(const std::string& npcID, bool create);
  static int GetNPCGrade(const std::string& npcID);
  // What the camp's facilities give the squad. Both make the records that are missing.
  static float GetNPCStatValue(eOptionType optionType);
  static std::vector<OptionData> GetNPCStatOptions();

  static Shared<UserItemData> AddItem(const std::string& itemID, int quality);
  static std::vector<Shared<UserItemData>> AddItem(const std::string& itemID, int num, int quality);
  static bool UseStack(const std::string& itemID, int num, int quality, eStorageType storageType);
  // Pays all of it from stacks of quality 0, or nothing.
  static bool UseStack(const ItemCounts& cost, eStorageType storageType);
  static bool UseBullet(const std::string& itemID, int num);
  // Whether the leader wears night vision.
  static bool IsActiveNightVision();

  // Made when missing.
  static Shared<UserFog> GetFogData(const std::string& mapID);

  static eStoryStepState GetStoryStepState(const std::string& stepID);
  // The step "All" always confirms.
  static bool ConfirmStoryStep(const std::string& stepID, eStoryStepState state);
  // Saves.
  static void SaveStoryStep(const std::string& stepID, eStoryStepState state);
  // False, with the old record, for a mission that was ever started; otherwise it saves.
  static bool StartMission(const std::string& missionID, Shared<UserMission>& mission);
  static Shared<UserMission> GetMission(const std::string& missionID);
  // False for an empty list.
  static bool IsCompleteMission(const std::vector<std::string>& ids);
  // Whom and where the missions in progress point at.
  static std::vector<std::string> GetMissionNPCList();
  static std::vector<Vec3> GetMissionPosList(const std::string& curZoneID);
  static bool GetMissionCountMax(const std::string& missionID, int& cur, int& max);
  // The mission's count over its target; 0 without either.
  static float GetMissionRatio(const std::string& missionID);
  static void RecordGoalCount(eGoalType type, double count);
  static Shared<UserWorldMission> GetWorldMission(const std::string& id, bool create);
  static bool IsWorldMissionCompleteReward(const std::string& id, int index);

  // Remember a store purchase that is under way, and book one. Both save.
  static void SetShopBuyInfo(const std::string& shopTypeID, int64_t key);
  static void OnBuy(const std::string& shopTypeID, const std::string& shopItemID, int64_t key,
                    const std::string& transactionID, const std::string& token);
  // Adverts have no cool-down at present.
  static void PlayAdsCooltime() {}

  static Shared<UserStage> GetStage(const std::string& difficultyID);
};
