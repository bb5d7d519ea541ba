#pragma once

#include "data/items/QualityRandInfo.h"
#include "data/items/RewardItemData.h"

// Draws the loot of a monster's or a door's row, which name their columns alike: three fixed items, then one draw from
// each of five random groups, all at a drop's quality.
template <class Record>
std::vector<RewardItemData> DrawLoot(const Record& row, float bonus) {
  const auto fixed = [](const std::string& id, int count) {
    return RewardItemData::Create(id, count, QUALITY_RAND_INFO::OfDrop);
  };
  const auto random = [bonus](const std::string& group) {
    return RewardItemData::CreateRand(group, bonus, QUALITY_RAND_INFO::OfDrop);
  };
  return RewardItemData::Collect({fixed(row.Reward1ID, row.Reward1Count), fixed(row.Reward2ID, row.Reward2Count),
                                  fixed(row.Reward3ID, row.Reward3Count), random(row.RandItem1ID),
                                  random(row.RandItem2ID), random(row.RandItem3ID), random(row.RandItem4ID),
                                  random(row.RandItem5ID)});
}
