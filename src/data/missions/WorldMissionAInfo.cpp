/*
 * Loads the world missions with their three mission slots and five reward slots, and works out how
 * far one is done. The TryGet methods read one slot by its index from 0, and GetRewards builds its
 * list by calling TryGetReward until it fails. CaluateCurRatio fetches the player's progress and
 * leaves the arithmetic to WeighRatios, which depends on its arguments alone. The row must exist
 * throughout.
 */
#include "data/missions/WorldMissionAInfo.h"

#include "data/NumberedColumns.h"
#include "foundation/tables/DefineTable.h"
#include "player/USER.h"

DEFINE_TABLE(std::string, WorldMissionAInfo) {
  COLUMNS(WMissionAID);
  COLUMNS(Name).TextKey().Required();
  COLUMNS(Lv);
  COLUMNS(DECS).TextKey();
  COLUMNS(WorldUIX, WorldUIY);
  COLUMNS(ZoneID).Row("ZoneInfo").Required();
  COLUMNS(Unlock);
  COLUMNS(Mission1ID, Mission1Rate, Mission2ID, Mission2Rate, Mission3ID, Mission3Rate).Row("MissionInfo");
  COLUMNS(Reward1Rate, Reward1ItemID, Reward1ItemQuailty, Reward1ItemCount, Reward2Rate, Reward2ItemID,
          Reward2ItemQuailty, Reward2ItemCount, Reward3Rate, Reward3ItemID, Reward3ItemQuailty, Reward3ItemCount,
          Reward4Rate, Reward4ItemID, Reward4ItemQuailty, Reward4ItemCount, Reward5Rate, Reward5ItemID,
          Reward5ItemQuailty, Reward5ItemCount)
      .Row("ItemInfo");
}

namespace {

// Both numbers must match the columns listed in the methods below, since they decide where an
// index ends.
constexpr int kMissionSlots = 3;
constexpr int kRewardSlots = 5;

}  // namespace

std::vector<std::string> WORLD_MISSION_A_INFO::GetMissionIDs(const Row& data) {
  std::vector<std::string> ids = {data->Mission1ID, data->Mission2ID, data->Mission3ID};
  // Dropping the empty slots shifts the later ones: with only slots 0 and 2 filled, the last id is
  // at position 1 here but at index 2 in TryGetMissionID.
  std::erase(ids, "");
  return ids;
}

bool WORLD_MISSION_A_INFO::TryGetMissionID(const Row& data, int index, std::string& missionID) {
  missionID = Nth(index, data->Mission1ID, data->Mission2ID, data->Mission3ID);
  // True means that the slot exists, not that it is filled: missionID may still be empty.
  return index >= 0 && index < kMissionSlots;
}

bool WORLD_MISSION_A_INFO::TryGetReward(const Row& data, int index, std::string& itemID, int& count, int& quality,
                                        float& rate) {
  const WorldMissionAInfo& row = *data;
  itemID = Nth(index, row.Reward1ItemID, row.Reward2ItemID, row.Reward3ItemID, row.Reward4ItemID, row.Reward5ItemID);
  count = Nth(index, row.Reward1ItemCount, row.Reward2ItemCount, row.Reward3ItemCount, row.Reward4ItemCount,
              row.Reward5ItemCount);
  quality = Nth(index, row.Reward1ItemQuailty, row.Reward2ItemQuailty, row.Reward3ItemQuailty, row.Reward4ItemQuailty,
                row.Reward5ItemQuailty);
  rate = Nth(index, row.Reward1Rate, row.Reward2Rate, row.Reward3Rate, row.Reward4Rate, row.Reward5Rate);
  // An empty slot within the range also gives true, so a caller's loop passes over it instead of
  // stopping there.
  return index >= 0 && index < kRewardSlots;
}

std::vector<RewardItemData> WORLD_MISSION_A_INFO::GetRewards(const Row& data) {
  std::vector<RewardItemData> rewards;
  std::string itemID;
  int count = 0, quality = 0;
  float rate = 0;
  // Ends at index 5, the first one that TryGetReward refuses.
  for (int index = 0; TryGetReward(data, index, itemID, count, quality, rate); ++index) {
    // A slot from which no reward can be made is left out. The rate plays no part in this list.
    if (const auto reward = RewardItemData::Create(itemID, count, quality)) rewards.push_back(*reward);
  }
  return rewards;
}

float WORLD_MISSION_A_INFO::CaluateCurRatio(const Row& data) {
  return WeighRatios(data, {USER::GetMissionRatio(data->Mission1ID), USER::GetMissionRatio(data->Mission2ID),
                            USER::GetMissionRatio(data->Mission3ID)});
}

float WORLD_MISSION_A_INFO::WeighRatios(const Row& data, const std::array<float, 3>& ratios) {
  const float weights[] = {data->Mission1Rate, data->Mission2Rate, data->Mission3Rate};
  float done = 0, whole = 0;
  for (int i = 0; i < kMissionSlots; ++i) {
    // Progress beyond the goal counts as 1, so one mission cannot make up for another; a ratio of
    // 0 or less adds nothing.
    if (ratios[i] > 0) done += std::min(ratios[i], 1.0f) * weights[i];
    // The weight counts even without progress. Weights 50, 30 and 20 with ratios 1, 0.5 and 0 give
    // 65 of 100, or 0.65.
    whole += weights[i];
  }
  // Dividing by the sum frees the weights from having to add up to 1 or 100; when they are all 0,
  // the result is 0.
  return whole > 0 ? done / whole : 0;
}
