#pragma once

#include "data/Enums.h"
#include "engine/Core.h"

struct ItemInfo;

// What a box on the ground holds: one stack, or one piece of gear as it was left.
class DropItemBoxData : public SharesItself<DropItemBoxData> {
 public:
  static void Describe(Schema<DropItemBoxData>& schema);
  // One of the item, as new; nothing for an id without a row.
  static Shared<DropItemBoxData> Create(const std::string& itemID);

  void Init();
  Shared<DropItemBoxData> SetCount(int value);
  // -1 stands for that of a new one.
  Shared<DropItemBoxData> SetDurability(float value);
  eItemType ItemType() const;
  eItemSubType ItemSubType() const;

  std::string ItemID;
  int Count = 1;
  int Quality = 0;
  float Durability = 0;
  int Magazine = 0;  // the rounds left in a weapon
  std::string BulletID;
  std::vector<std::string> TuningParts;

  Shared<const ItemInfo> ItemData;
};
