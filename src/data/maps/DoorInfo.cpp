/*
 * Loads the doors and draws what opening one leads to. MakeData turns the nine rates into a list
 * of possible outcomes, and Open draws one of them by weight. The outcome's Type and Index then
 * tell what to read: GetSurvivor or GetMonsterGroup with that index, or GetRewardItems. Apart from
 * GetRewardItems, the methods that take a row need an existing one.
 */
#include "data/maps/DoorInfo.h"

#include "data/NumberedColumns.h"
#include "data/monsters/Loot.h"
#include "foundation/Util.Random.h"
#include "foundation/tables/DefineTable.h"

DEFINE_TABLE(std::string, DoorInfo) {
  COLUMNS(DoorID);
  COLUMNS(Survivor1Rate, Survivor2Rate, Survivor3Rate, Survivor4Rate, Survivor5Rate, MonsterG1Rate, MonsterG2Rate,
          MonsterG3Rate, RewardRate);
  COLUMNS(Survivor1ID, Survivor2ID, Survivor3ID, Survivor4ID, Survivor5ID).Row("MonsterInfo");
  COLUMNS(G1Monster1ID, G1Monster1Num, G1Monster2ID, G1Monster2Num, G1Monster3ID, G1Monster3Num, G2Monster1ID,
          G2Monster1Num, G2Monster2ID, G2Monster2Num, G2Monster3ID, G2Monster3Num, G3Monster1ID, G3Monster1Num,
          G3Monster2ID, G3Monster2Num, G3Monster3ID, G3Monster3Num)
      .Row("MonsterInfo");
  COLUMNS(RandItem1ID, RandItem2ID, RandItem3ID, RandItem4ID, RandItem5ID).Row("RandItemInfo", "RandItemID");
  COLUMNS(RandItemBonus);
  COLUMNS(Reward1ID, Reward1Count, Reward2ID, Reward2Count, Reward3ID, Reward3Count).Row("ItemInfo");
}

std::optional<DoorOpenData> DoorOpenData::Create(eDoorOpenType type, float rate, int index) {
  if (rate > 0) return DoorOpenData{type, rate, index};
  return {};
}

std::vector<DoorOpenData> DOOR_INFO::MakeData(const Row& row) {
  std::vector<DoorOpenData> outcomes;
  const auto add = [&](eDoorOpenType type, std::initializer_list<float> rates) {
    int index = 0;
    for (const float rate : rates) {
      // The index advances for a rate of 0 too, so it stays the position of the column: survivor
      // rates 0, 3, 0, 2, 0 give two outcomes, with indexes 1 and 3.
      if (const auto outcome = DoorOpenData::Create(type, rate, index++)) outcomes.push_back(*outcome);
    }
  };
  add(eDoorOpenType::Survivor,
      {row->Survivor1Rate, row->Survivor2Rate, row->Survivor3Rate, row->Survivor4Rate, row->Survivor5Rate});
  add(eDoorOpenType::Monster, {row->MonsterG1Rate, row->MonsterG2Rate, row->MonsterG3Rate});
  add(eDoorOpenType::Item, {row->RewardRate});
  return outcomes;
}

std::optional<DoorOpenData> DOOR_INFO::Open(const Row& row) {
  const std::vector<DoorOpenData> outcomes = MakeData(row);
  if (outcomes.empty()) return {};
  // The rates keep the order of the outcomes, so the drawn position points into both lists.
  std::vector<float> rates;
  for (const DoorOpenData& outcome : outcomes) rates.push_back(outcome.Rate);
  const size_t drawn = Util::RandRate(rates);
  // A draw that hits no entry opens onto nothing; a negative result becomes a huge size_t and ends
  // here too.
  if (drawn >= outcomes.size()) return {};
  return outcomes[drawn];
}

std::string DOOR_INFO::GetSurvivor(const Row& row, int index) {
  return Nth(index, row->Survivor1ID, row->Survivor2ID, row->Survivor3ID, row->Survivor4ID, row->Survivor5ID);
}

OrderedMap<std::string, int> DOOR_INFO::GetMonsterGroup(const Row& row, int index) {
  OrderedMap<std::string, int> group;
  const auto add = [&](const std::string& id, int count) {
    // An empty slot is skipped. An id named twice in one group keeps the later count, not the sum.
    if (!id.empty()) group[id] = count;
  };
  // The id and its count are picked by the same index, from 0: index 1 reads the G2 columns.
  add(Nth(index, row->G1Monster1ID, row->G2Monster1ID, row->G3Monster1ID),
      Nth(index, row->G1Monster1Num, row->G2Monster1Num, row->G3Monster1Num));
  add(Nth(index, row->G1Monster2ID, row->G2Monster2ID, row->G3Monster2ID),
      Nth(index, row->G1Monster2Num, row->G2Monster2Num, row->G3Monster2Num));
  add(Nth(index, row->G1Monster3ID, row->G2Monster3ID, row->G3Monster3ID),
      Nth(index, row->G1Monster3Num, row->G2Monster3Num, row->G3Monster3Num));
  return group;
}

std::vector<RewardItemData> DOOR_INFO::GetRewardItems(const Row& row) {
  if (!row) return {};
  return DrawLoot(*row, row->RandItemBonus);
}
