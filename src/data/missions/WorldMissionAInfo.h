#pragma once

#include "data/TableAccessor.h"
#include "data/items/RewardItemData.h"

// An operation in a zone of its own: up to three weighted missions, and rewards that open as their progress grows.
struct WorldMissionAInfo {
  std::string WMissionAID;
  std::string Name;  // text key
  int Lv = 0;
  std::string DECS;                  // text key
  float WorldUIX = 0, WorldUIY = 0;  // its marker on the map of operations
  std::string ZoneID;
  int Unlock = 0;  // how many world missions must be complete first
  // The missions, and their weights in the progress.
  std::string Mission1ID, Mission2ID, Mission3ID;
  float Mission1Rate = 0, Mission2Rate = 0, Mission3Rate = 0;
  // A reward can be claimed from the progress in its rate, 0 to 1.
  float Reward1Rate = 0, Reward2Rate = 0, Reward3Rate = 0, Reward4Rate = 0, Reward5Rate = 0;
  std::string Reward1ItemID, Reward2ItemID, Reward3ItemID, Reward4ItemID, Reward5ItemID;
  int Reward1ItemQuailty = 0, Reward1ItemCount = 0, Reward2ItemQuailty = 0, Reward2ItemCount = 0,
      Reward3ItemQuailty = 0, Reward3ItemCount = 0, Reward4ItemQuailty = 0, Reward4ItemCount = 0,
      Reward5ItemQuailty = 0, Reward5ItemCount = 0;
};

using WorldMissionAInfoTable = DataParser<std::string, WorldMissionAInfo>;

struct WORLD_MISSION_A_INFO : TableAccessor<WorldMissionAInfoTable> {
  // Without the empty slots.
  static std::vector<std::string> GetMissionIDs(const Row& data);
  // Slots count from 0. False past the last slot; an empty slot is true, with an empty id.
  static bool TryGetMissionID(const Row& data, int index, std::string& missionID);
  static bool TryGetReward(const Row& data, int index, std::string& itemID, int& count, int& quality, float& rate);
  static std::vector<RewardItemData> GetRewards(const Row& data);

  // The player's progress, 0 to 1.
  static float CaluateCurRatio(const Row& data);
  // The progress when the three missions stand at `ratios`. One past its target fills no more than its own share.
  static float WeighRatios(const Row& data, const std::array<float, 3>& ratios);
};
