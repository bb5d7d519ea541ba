/*
 * Lays out the objects that can be gathered from and rolls what one of them yields. GetItems
 * builds the fixed and the random rewards of a row, collects them into one list, and then lets the
 * squad's drop bonuses double the counts in place. Random groups are drawn anew at each call, so
 * two calls for one id can differ.
 */
#include "data/gathering/GatheringObjInfo.h"

#include "combat/PlayData.h"
#include "data/items/ItemInfo.h"
#include "data/items/QualityRandInfo.h"
#include "foundation/Util.Random.h"
#include "foundation/tables/DefineTable.h"

DEFINE_TABLE(std::string, GatheringObjInfo) {
  COLUMNS(GatheringObjID, GatheringObjName);
  COLUMNS(SCName).Asset("collection");
  COLUMNS(Resource).Required();
  COLUMNS(Skeleton).Asset("skeleton");
  COLUMNS(OpenSound).Sound();
  COLUMNS(Scale, MoveRadius, InteractionRadius, Height, ShadowScale, CharAni, GatheringTime);
  COLUMNS(Reward1ID, Reward1Count, Reward2ID, Reward2Count, Reward3ID, Reward3Count).Row("ItemInfo");
  COLUMNS(Reward4ID, Reward4Count, Reward5ID, Reward5Count).Row("ItemInfo");
  COLUMNS(RandItem1ID, RandItem2ID, RandItem3ID, RandItem4ID, RandItem5ID).Row("RandItemInfo", "RandItemID");
}

namespace {

void ApplySquadLuck(RewardItemData& reward) {
  const Shared<const ItemInfo> item = ITEM_INFO::Get(reward.ID);
  const auto squad = PlayData::SquadInst();
  // Without an item row or a squad the count stays as it was.
  if (!item || !squad) return;
  const bool isFood = item->ItemSubType == eItemSubType::Food || item->ItemSubType == eItemSubType::Drink;
  // The two rolls are independent. An item of type Material whose subtype is Food can pass both,
  // and a count of 3 then becomes 6 and finally 12.
  if (item->ItemType == eItemType::Material && Util::Rand(squad->MaterialDrop, 1.0f)) reward.Count *= 2;
  if (isFood && Util::Rand(squad->FoodDrop, 1.0f)) reward.Count *= 2;
}

}  // namespace

std::vector<RewardItemData> GATHERING_OBJ_INFO::GetItems(std::string_view id) {
  const Row row = Get(id);
  if (!row) return {};
  const auto fixed = [](const std::string& itemID, int count) { return RewardItemData::Create(itemID, count); };
  const auto drawn = [](const std::string& group) {
    return RewardItemData::CreateRand(group, 0, QUALITY_RAND_INFO::OfDrop);
  };
  // The braces evaluate their entries from left to right, so the groups are drawn in column order.
  std::vector<RewardItemData> rewards = RewardItemData::Collect(
      {fixed(row->Reward1ID, row->Reward1Count), fixed(row->Reward2ID, row->Reward2Count),
       fixed(row->Reward3ID, row->Reward3Count), fixed(row->Reward4ID, row->Reward4Count),
       fixed(row->Reward5ID, row->Reward5Count), drawn(row->RandItem1ID), drawn(row->RandItem2ID),
       drawn(row->RandItem3ID), drawn(row->RandItem4ID), drawn(row->RandItem5ID)});
  // Luck is rolled once for each entry of the collected list, not for each unit in it, and needs
  // the reference to change the entry itself.
  for (RewardItemData& reward : rewards) ApplySquadLuck(reward);
  return rewards;
}
