// The shape of items, loot, recipes and shops.

#include "packer/checks/Shapes.h"

namespace {

// Gear goes by ItemType alone. HasQuality and the stacking rule both build on this set, so a type
// added here also gets a quality and may no longer stack.
bool IsGear(const SourceRow& item) {
  static const std::set<std::string> types = {"Weapon", "Shield", "Head",     "Body", "Armor",
                                              "Gloves", "Shoes",  "Backpack", "Skin"};
  return types.contains(item.Text("ItemType"));
}

// Of the Recovery items, those of the subtype HealingTool have no quality; the others do, as all
// gear does.
bool HasQuality(const SourceRow& item) {
  return IsGear(item) || (item.Text("ItemType") == "Recovery" && item.Text("ItemSubType") != "HealingTool");
}

// Numbered pairs of an item and its count; "{0}" is the slot's number.
struct ItemSlots {
  // An Item name without "{0}" stands for a single slot.
  const char *Table, *Item, *Count;
  bool IsCost;
};

// IsCost marks what is paid, which must pass the stricter test in CheckSlot; the other rows are
// what is given. ShopItemInfo stands here twice, once for its price and once for its goods.
constexpr ItemSlots kItemSlots[] = {
    {"ProductionInfo", "Material{0}ItemID", "Material{0}ItemCount", true},
    {"CookingInfo", "Material{0}ItemID", "Material{0}ItemCount", true},
    {"NPCUpgradeInfo", "Material{0}ID", "Material{0}Count", true},
    {"TacticalInfo", "ChargeItem{0}ID", "ChargeItem{0}Count", true},
    {"ShopTypeInfo", "PayItemID", "PayItemCount", true},
    {"ShopItemInfo", "PayItemID", "PayItemCount", true},
    {"ShopItemInfo", "Item{0}ID", "Item{0}Count", false},
    {"GatheringObjInfo", "Reward{0}ID", "Reward{0}Count", false},
    {"MonsterInfo", "Reward{0}ID", "Reward{0}Count", false},
    {"DoorInfo", "Reward{0}ID", "Reward{0}Count", false},
    {"DialogueInfo", "RewardItem{0}ID", "RewardItem{0}Count", false},
    {"WorldMissionAInfo", "Reward{0}ItemID", "Reward{0}ItemCount", false},
};

void CheckSlot(ContentCheck& content, const SourceRow& row, const std::string& itemColumn,
               const std::string& countColumn, bool isCost) {
  // An empty slot, or one whose item is not in ItemInfo, ends here, so its count is not looked at.
  const SourceRow* item = content.Find("ItemInfo", row.Text(itemColumn));
  if (!item) return;
  if (row.Int(countColumn) <= 0) content.Fault(row, countColumn, "must be above 0");
  // A cost is counted over all qualities but paid at quality 0, and would take worn gear too.
  if (isCost && (HasQuality(*item) || !item->Bool("IsStack"))) {
    content.Fault(row, itemColumn, "a cost must be an item that stacks and has no quality");
  }
}

// Equal bounds pass: 3 to 3 is a valid range, 4 to 3 is a fault on the low column.
void RequireOrder(ContentCheck& content, const char* table, const char* low, const char* high) {
  for (const SourceRow& row : content.Rows(table)) {
    if (row.Float(low) > row.Float(high)) content.Fault(row, low, Format("is above {0}", high));
  }
}

}  // namespace

CONTENT_RULE(ItemSlotsHaveCountsAndCostsCanBePaid) {
  for (const ItemSlots& slots : kItemSlots) {
    // A name without "{0}" gives the same column for every slot, so the loop below would not end
    // by itself; such tables get one pass.
    const int lastSlot = Strings::Contains(slots.Item, "{0}") ? INT_MAX : 1;
    for (const SourceRow& row : content.Rows(slots.Table)) {
      // Slots are counted from 1 until the table has no such column. With Material1ItemID to
      // Material5ItemID the loop stops at 6, so a table may gain a slot without a change here, but
      // a gap in the numbers hides the slots after it.
      for (int slot = 1; slot <= lastSlot && row.Type->IndexOf(Format(slots.Item, slot)) >= 0; ++slot) {
        CheckSlot(content, row, Format(slots.Item, slot), Format(slots.Count, slot), slots.IsCost);
      }
    }
  }
}

CONTENT_RULE(ItemsStackByTheirKind) {
  RequireWith(content, "ItemInfo", "IsStack", "StackMax");
  for (const SourceRow& item : content.Rows("ItemInfo")) {
    const std::string &type = item.Text("ItemType"), &subType = item.Text("ItemSubType");
    // The type Bullet is wrong whatever the subtype, and the subtype Bullet is right only under
    // TuningParts.
    if (type == "Bullet" || (subType == "Bullet" && type != "TuningParts")) {
      content.Fault(item, "ItemType", "a bullet is of type TuningParts");
    }
    const bool mustStack = subType == "Bullet" || subType == "Grenade" || item.Bool("IsFailDrop");
    if (mustStack && !item.Bool("IsStack")) {
      content.Fault(item, "IsStack", "bullets, grenades and what a game over takes must stack");
    }
    // Bullets share the type TuningParts with real parts but must stack, so they are taken out
    // here; otherwise each bullet would break one of the two rules.
    const bool isPart = type == "TuningParts" && subType != "Bullet";
    if ((IsGear(item) || isPart) && item.Bool("IsStack")) content.Fault(item, "IsStack", "gear and parts do not stack");
  }
}

CONTENT_RULE(ItemsHaveTheRowsOfTheirKind) {
  for (const SourceRow& item : content.Rows("ItemInfo")) {
    const std::string& type = item.Text("ItemType");
    // With no tableColumn the item's cell is looked up among the keys of the table, otherwise
    // among the values of that column.
    const auto require = [&](const char* column, const char* table, const char* tableColumn = "") {
      if (content.HasRow(table, item.Text(column), tableColumn)) return;
      content.Fault(item, column, Format("needs a row of {0}", table));
    };
    if (type == "Weapon" || type == "Grenade") require("ItemID", "WeaponInfo");
    if (type == "Shield") require("ItemID", "ShieldInfo");
    if (type == "Skin") require("Resource", "SkinInfo");
    // A recipe is found by what it makes, not by its own key, hence the column ProductItemID.
    if (item.Bool("IsDisassemble")) require("ItemID", "ProductionInfo", "ProductItemID");
  }
}

// What the backpack, a shop or a recipe shows needs a picture of its own; only monsters' and machines' guns go without.
CONTENT_RULE(OpenItemsHavePictures) {
  for (const SourceRow& item : content.Rows("ItemInfo")) {
    const std::string& icon = item.Text("Icon");
    // "NoImage" is a filled cell that still means no picture, so it counts as empty.
    if (item.Bool("IsOpen") && (icon.empty() || icon == "NoImage")) {
      content.Fault(item, "Icon", "an item the player can hold needs a picture");
    }
  }
}

CONTENT_RULE(RangesAreInOrder) {
  RequireOrder(content, "RandItemInfo", "ItemCountMin", "ItemCountMax");
  RequireOrder(content, "FishInfo", "WaitingTimeMin", "WaitingTimeMax");
  RequireOrder(content, "FishInfo", "BiteTimeMin", "BiteTimeMax");
  RequireOrder(content, "ShopItemListInfo", "MinLv", "MaxLv");
}

CONTENT_RULE(RecipesHaveTabsAndCannotBeFarmed) {
  for (const SourceRow& recipe : content.Rows("ProductionInfo")) {
    // A row that only takes things apart is never crafted, so it needs no tab and has no cost to
    // compare with.
    if (recipe.Bool("IsOnlyDisassemble")) continue;
    if (recipe.Text("ProductTypeID").empty()) content.Fault(recipe, "ProductTypeID", "may not be left out");
    for (int slot = 1; slot <= 5; ++slot) {
      const std::string returned = Format("M{0}DisassembleCount", slot);
      // The count given back is for one item, while a recipe may make several. With 5 of a
      // material for 3 items, giving back 2 each returns 6 and is a fault; giving back 1 each
      // returns 3 and passes.
      if (recipe.Int(returned) * recipe.Int("ProductItemCount") > recipe.Int(Format("Material{0}ItemCount", slot))) {
        content.Fault(recipe, returned, "gives back more than one item costs");
      }
    }
  }
}

CONTENT_RULE(ShopsAreComplete) {
  RequireWith(content, "ShopTypeInfo", "IsReset", "ResetTime");
  RequireWith(content, "ShopTypeInfo", "IsLimit", "LimitedValue");
  RequireWith(content, "ShopTypeInfo", "IsPayReset", "PayItemID");
  RequireWith(content, "ShopItemListInfo", "IsRandom", "RandShopItemID");
  for (const SourceRow& place : content.Rows("ShopItemListInfo")) {
    const SourceRow* shop = content.Find("ShopTypeInfo", place.Text("ShopTypeID"));
    if (!place.Bool("IsRandom")) {
      if (place.Text("ShopItemID").empty()) content.Fault(place, "ShopItemID", "may not be left out");
    } else if (shop && !shop->Bool("IsReset")) {
      content.Fault(place, "IsRandom", "only a shop that resets keeps what it has drawn");
    }
  }
}

CONTENT_RULE(OffersHaveOnePrice) {
  RequireWith(content, "ShopItemInfo", "IsLimited", "LimitedValue");
  for (const SourceRow& offer : content.Rows("ShopItemInfo")) {
    const std::string& price = offer.Text("PriceType");
    // Both sides are yes or no, and being equal is the fault: Cash without an IAP_ID, or another
    // price with one.
    if ((price == "Cash") == offer.Text("IAP_ID").empty()) {
      content.Fault(offer, "IAP_ID", "belongs to Cash offers, and to all of them");
    }
    // An empty PriceType is held to the same demand as Item.
    if ((price.empty() || price == "Item") && offer.Text("PayItemID").empty()) {
      content.Fault(offer, "PayItemID", "is needed by an Item price");
    }
    // Otherwise a second purchase takes the price and grants nothing.
    if (offer.Bool("Only") && !(offer.Bool("IsLimited") && offer.Int("LimitedValue") == 1)) {
      content.Fault(offer, "Only", "must also be limited to 1");
    }
  }
}

CONTENT_RULE(GatheringObjectsHaveBothLooks) {
  for (const SourceRow& object : content.Rows("GatheringObjInfo")) {
    // An object with a skeleton is not drawn from the two sprites, so only the others need them.
    if (!object.Text("Skeleton").empty()) continue;
    for (const char* state : {"_a", "_b"}) {
      // SCName "Field" and Resource "Bush" ask for "Field/Bush_a" and "Field/Bush_b", and each
      // missing one is a fault of its own.
      const std::string sprite = Format("{0}/{1}{2}", object.Text("SCName"), object.Text("Resource"), state);
      if (!content.HasAsset("sprite", sprite)) content.Fault(object, "Resource", "needs the sprite " + sprite);
    }
  }
}

// Ids that the code puts together or compares, which the scan of its literals cannot tell.
CONTENT_RULE(FixedItemRowsExist) {
  const auto require = [&](const char* table, const std::string& key) {
    if (!content.Find(table, key)) content.Fault(Format("content/tables: {0} needs the row \"{1}\"", table, key));
  };
  require("ProductionTypeInfo", "Consumables");
  // The keys run from GrenadeCoolTime1 to GrenadeCoolTime4, and no literal in the code spells them
  // whole.
  for (int members = 1; members <= 4; ++members) require("CommonInfo", Format("GrenadeCoolTime{0}", members));
  const SourceRow* repair = content.Find("CommonInfo", "RepairValue");
  // A missing RepairValue row is not a fault here; only a value below 1 is.
  if (repair && repair->Float("Value") < 1) content.Fault(*repair, "Value", "must be 1 or more");
}

CONTENT_RULE(WeaponsAndPartsHaveTheirSprites) {
  for (const SourceRow& item : content.Rows("ItemInfo")) {
    const std::string &type = item.Text("ItemType"), &look = item.Text("Resource");
    const bool isHeld = type == "Weapon" || type == "Shield" || type == "TuningParts";
    // An empty Resource passes; only a name that is given must be in the sheet.
    if (isHeld && !look.empty() && !content.HasAsset("sprite", "Weapons/" + look)) {
      content.Fault(item, "Resource", "is not a sprite of the sheet Weapons");
    }
  }
}
