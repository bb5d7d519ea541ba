/*
 * Builds rewards, either for a named item or by a draw from a loot group, and gathers those that
 * came about into a list.
 */
#include "data/items/RewardItemData.h"

#include "data/items/ItemInfo.h"
#include "data/items/RandItemInfo.h"
#include "foundation/Util.Random.h"

std::optional<RewardItemData> RewardItemData::Create(const std::string& id, int count, int quality) {
  if (!ITEM_INFO::Valid(id)) return std::nullopt;
  return RewardItemData{id, count, quality};
}

std::optional<RewardItemData> RewardItemData::Create(const std::string& id, int count, QualityOf calQuality) {
  std::optional<RewardItemData> reward = Create(id, count);
  // Quality is chosen only once the id is known to have a row, so an unknown id uses up no draw.
  if (reward && calQuality) reward->Quality = calQuality(id);
  return reward;
}

std::optional<RewardItemData> RewardItemData::CreateRand(const std::string& id, float bonus, QualityOf calQuality) {
  const Shared<const RandItemInfo> row = RAND_ITEM_INFO::Get(id, bonus, 1);
  if (!row) return std::nullopt;
  // Braces evaluate left to right, so the count is drawn before the quality; swapping them would
  // change the sequence of random results.
  return RewardItemData{row->ItemID, Util::RandRange(row->ItemCountMin, row->ItemCountMax),
                        calQuality ? calQuality(row->ItemID) : 0};
}

std::vector<RewardItemData> RewardItemData::Collect(std::initializer_list<std::optional<RewardItemData>> rewards) {
  std::vector<RewardItemData> list;
  for (const auto& reward : rewards) {
    if (reward) list.push_back(*reward);
  }
  return list;
}
