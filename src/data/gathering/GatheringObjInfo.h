#pragma once

#include "data/TableAccessor.h"
#include "data/items/RewardItemData.h"

// A container or a resource spot that the squad can search, and what is found in it.
struct GatheringObjInfo {
  std::string GatheringObjID;
  std::string GatheringObjName;
  std::string SCName;    // the sprite collection of its look
  std::string Resource;  // its sprites are this with "_a" (closed) and "_b" (opened); with a skeleton, the skin
  std::string Skeleton;  // empty for a sprite look
  std::string OpenSound;
  float Scale = 0, MoveRadius = 0;
  float InteractionRadius = 0;
  float Height = 0;  // of its top above its ground point
  float ShadowScale = 0;
  std::string CharAni;
  float GatheringTime = 0;  // seconds
  std::string Reward1ID, Reward2ID, Reward3ID, Reward4ID, Reward5ID;
  int Reward1Count = 0, Reward2Count = 0, Reward3Count = 0, Reward4Count = 0, Reward5Count = 0;
  std::string RandItem1ID, RandItem2ID, RandItem3ID, RandItem4ID, RandItem5ID;
};

using GatheringObjInfoTable = DataParser<std::string, GatheringObjInfo>;

struct GATHERING_OBJ_INFO : TableAccessor<GatheringObjInfoTable> {
  // Draws the finds of one opening. The squad's luck may double materials and food.
  static std::vector<RewardItemData> GetItems(std::string_view id);
};
