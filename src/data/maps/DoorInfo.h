#pragma once

#include "data/TableAccessor.h"
#include "data/items/RewardItemData.h"

// One thing that opening a door may lead to.
struct DoorOpenData {
  // Nothing unless the rate is above 0.
  static std::optional<DoorOpenData> Create(eDoorOpenType type, float rate, int index);

  eDoorOpenType Type{};
  float Rate = 0;
  int Index = 0;  // which survivor or monster group, from 0
};

// What may wait behind a kind of closed door: a survivor, a group of monsters or a pile of items.
struct DoorInfo {
  std::string DoorID;
  // The weights of the outcomes.
  float Survivor1Rate = 0, Survivor2Rate = 0, Survivor3Rate = 0, Survivor4Rate = 0, Survivor5Rate = 0,
        MonsterG1Rate = 0, MonsterG2Rate = 0, MonsterG3Rate = 0, RewardRate = 0;

  std::string Survivor1ID, Survivor2ID, Survivor3ID, Survivor4ID, Survivor5ID;
  // Three groups of up to three kinds of monster.
  std::string G1Monster1ID, G1Monster2ID, G1Monster3ID, G2Monster1ID, G2Monster2ID, G2Monster3ID, G3Monster1ID,
      G3Monster2ID, G3Monster3ID;
  int G1Monster1Num = 0, G1Monster2Num = 0, G1Monster3Num = 0, G2Monster1Num = 0, G2Monster2Num = 0, G2Monster3Num = 0,
      G3Monster1Num = 0, G3Monster2Num = 0, G3Monster3Num = 0;

  std::string RandItem1ID, RandItem2ID, RandItem3ID, RandItem4ID, RandItem5ID;
  float RandItemBonus = 0;  // the groups' weights are times (1 + this)
  std::string Reward1ID, Reward2ID, Reward3ID;
  int Reward1Count = 0, Reward2Count = 0, Reward3Count = 0;
};

using DoorInfoTable = DataParser<std::string, DoorInfo>;

struct DOOR_INFO : TableAccessor<DoorInfoTable> {
  // The possible outcomes, and a fresh draw among them.
  static std::vector<DoorOpenData> MakeData(const Row& row);
  static std::optional<DoorOpenData> Open(const Row& row);

  static std::string GetSurvivor(const Row& row, int index);
  // Monster id to count, in column order.
  static OrderedMap<std::string, int> GetMonsterGroup(const Row& row, int index);
  // A fresh draw: the fixed items, then the random ones.
  static std::vector<RewardItemData> GetRewardItems(const Row& row);
};
