/*
 * Checks the tables of items, shops, texts, loot and recipes through their lookups. A test of
 * column order loads one line of cells, split by bars, into a table of its own. Most other tests
 * hand UseRows a few rows by column name and then ask the static lookups, which answer from those
 * rows; a list given as a value fills the named column and the ones after it. Tests that state no
 * rows read the data already loaded for them. Random draws are counted over many tries, or set up
 * so that only one result can come.
 */
#include <gmock/gmock.h>

#include "data/DataManager.h"
#include "data/common/CommonInfo.h"
#include "data/crafting/CookingInfo.h"
#include "data/crafting/ProductionInfo.h"
#include "data/gathering/GatheringObjInfo.h"
#include "data/items/ItemData.h"
#include "data/items/QualityRandInfo.h"
#include "data/items/RandItemInfo.h"
#include "data/shop/ShopInfo.h"
#include "data/shop/ShopItemInfo.h"
#include "data/shop/ShopItemListInfo.h"
#include "data/texts/TextData.h"
#include "support/EngineTest.h"
#include "support/TableRows.h"

using testing::ElementsAre;
using testing::UnorderedElementsAre;

using ItemTables = EngineTest;

TEST_F(ItemTables, EveryTableLoadsAndRowsOutliveTheRegistry) {
  // Takes away what was warned before, so that the check after the loop is about the tables looked
  // up here.
  Log::TakeWarnings();
  // A table added to or removed from the registry must change this count too.
  ASSERT_EQ(DataManager::TableNames().size(), 69u);
  for (std::string_view name : DataManager::TableNames()) {
    const TableType* type = TableType::Find(name);
    ASSERT_TRUE(type && DataManager::Find(*type)) << name;
  }
  EXPECT_THAT(Log::TakeWarnings(), testing::IsEmpty());  // no file is missing and no row was dropped
  EXPECT_EQ(DataManager::Find<ShopInfoTable>(), nullptr);

  // The old row is held across the reload. That keeps its memory from being reused, so a different
  // pointer below does mean a new row, and the old one must still be readable.
  const Shared<const ItemInfo> before = ITEM_INFO::Get("38001");
  DataManager::Inst()->Load();
  EXPECT_NE(ITEM_INFO::Get("38001"), before);
  EXPECT_EQ(before->ItemID, "38001");
}

// Written out by hand, so that it fails if the statement of the columns changes their order. A number is its column's.
TEST_F(ItemTables, ItemColumnsAreInFileOrder) {
  ItemInfoTable table;
  table.LoadText(
      "id|name|3|4|Shield|Light|7|8|True|False|True|look|icon|text|False|True|False|18|19|20|21|22|23|"
      "Scale|25|26|27|Damage|29|30|31|Health|33|34|35|Damage|37|38|39|Aggro|41|42|43|"
      "True|45|46|47|False|TracerRed|Throw|sound|52|53|54|55|buff|buffType|58|59|60|61|62|63|64|65|66|67|line");
  const Shared<const ItemInfo> row = table.GetData("id");
  ASSERT_TRUE(row);
  const ItemInfo& i = *row;
  EXPECT_THAT(
      (std::vector{i.Name, i.Resource, i.Icon, i.Description, i.UseSound, i.BuffID, i.BuffTypeID, i.GainMonologueID}),
      ElementsAre("name", "look", "icon", "text", "sound", "buff", "buffType", "line"));
  EXPECT_THAT(
      (std::vector{i.ItemGrade, i.ItemQuality, i.TuningPartsGrade, i.Order, i.StackMax, i.Durability, i.RecoveryTime}),
      ElementsAre(3, 4, 7, 8, 18, 19, 55));
  EXPECT_THAT((std::vector{i.DurabilityRate, i.LightValue, i.NightRangeMax, i.NightControl, i.DeBuffDuration}),
              ElementsAre(20, 45, 46, 47, 67));
  // A flag cannot hold its column's number, so the expected flags alternate: two neighbours in
  // this list that change places fail the check.
  EXPECT_THAT((std::array{i.IsOpen, i.IsFailDrop, i.IsDrop, i.IsDisassemble, i.IsAdPlus, i.IsStack, i.ActiveLaserSight,
                          i.ActiveNightVision}),
              ElementsAre(true, false, true, false, true, false, true, false));
  EXPECT_EQ(std::tuple(i.ItemType, i.ItemSubType, i.TracerType, i.UseAnimation),
            std::tuple(eItemType::Shield, eItemSubType::Light, eTracerType::TracerRed, eAnimClipType::Throw));
  // Each value has one column for each quality from 0 to 2. Option n starts at column 21 + 4n,
  // after the column of its type: option 2 at quality 1 is column 21 + 8 + 1 = 30. Buff values
  // have no type column between them, so they are three apart.
  for (int quality = 0; quality <= 2; ++quality) {
    EXPECT_EQ(ITEM_INFO::GetShieldBlockRate(row, quality), 21 + quality);
    EXPECT_EQ(ITEM_INFO::GetRecoveryHP(row, quality), 52 + quality);
    for (int n = 1; n <= 5; ++n) EXPECT_EQ(ITEM_INFO::GetValue(row, n, quality), 21 + 4 * n + quality);
    for (int n = 1; n <= 3; ++n) EXPECT_EQ(ITEM_INFO::GetBuffValue(row, n, quality), 55 + 3 * n + quality);
  }
  // Asked by type, the options of that type are summed. Damage stands in columns 28 and 36, so
  // quality 1 adds options 2 and 4.
  EXPECT_EQ(ITEM_INFO::GetValue<float>(row, eOptionType::Damage, 1), 30 + 38);
  // Option numbers run from 1 to 5 and qualities from 0 to 2; beyond either end the value is 0.
  EXPECT_EQ(ITEM_INFO::GetValue(row, 6, 0) + ITEM_INFO::GetValue(row, 0, 0) + ITEM_INFO::GetValue(row, 1, 3), 0);
}

TEST_F(ItemTables, ShopItemColumnsAreInFileOrder) {
  // There is no item c, though the offer below names it as its third reward.
  UseRows("ItemInfo: [{ItemID: a}, {ItemID: b}, {ItemID: d}, {ItemID: e}, {ItemID: f}, {ItemID: g}]");
  ShopItemInfoTable table;
  table.LoadText(
      "id|name|icon|iap|iap2|True|7|text|False|True|11|AD|pay|14|"
      "a|16|17|b|19|20|c|22|23|d|25|26|e|28|29|f|31|32|g|34|35");
  // The reference borrows the row that the table holds, so the table has to outlive it.
  const ShopItemInfo& s = *table.GetData("id");
  EXPECT_THAT((std::vector{s.Name, s.Icon, s.IAP_ID, s.IAP_ID_IOS, s.DECS, s.PayItemID}),
              ElementsAre("name", "icon", "iap", "iap2", "text", "pay"));
  EXPECT_EQ(std::tuple(s.Only, s.Count, s.IsSell, s.IsLimited, s.LimitedValue, s.PriceType, s.PayItemCount),
            std::tuple(true, 7, false, true, 11, ePriceType::AD, 14));
  // A reward is written here as item, count, quality, while the file has the quality before the
  // count: a|16|17 becomes {"a", 17, 16}. The reward c with 22 and 23 is left out, and those after
  // it close up.
  const std::vector<RewardItemData> withoutUnknownC = {{"a", 17, 16}, {"b", 20, 19}, {"d", 26, 25},
                                                       {"e", 29, 28}, {"f", 32, 31}, {"g", 35, 34}};
  EXPECT_EQ(SHOP_ITEM_INFO::GetRewards(table.GetData("id")), withoutUnknownC);
}

TEST_F(ItemTables, TextsNamesAndDescriptions) {
  // RecoveryHP runs on into the next column: 1, 2 and 3 are the amounts for qualities 0 to 2, and
  // 4 is the recovery time.
  UseRows(R"(
    TextData:
      - {Index: TXT_QUALITY_FORMAT, Eng: "{1} <{0}>"}
      - {Index: TXT_QUALITY_2, Eng: best}
      - {Index: TXT_SHIELD_BLOCK_RATE, Eng: Block}
      - {Index: soup, Eng: Soup, Kor: other}
      - {Index: heals, Eng: "{0}x{1}\n{2}s {3}%"}
    ItemInfo:
      - {ItemID: soup, Name: soup, ItemType: Recovery, Description: heals, RecoveryHP: [1, 2, 3, 4], BuffQ2Value1: 0.25, DeBuffDuration: 9}
      - {ItemID: shield, ItemType: Shield, ShieldQ1BlockRate: 0.125}
    ShopItemInfo: [{ShopItemID: three, Name: soup, Count: 3, Item1ID: [soup, 2, 3]}])");
  // A key without a text comes back as it is, so it shows up on the screen instead of a blank.
  EXPECT_EQ(STRING::Get("no such key"), "no such key");
  // The format takes the quality as {0} and the name as {1}, so a translation may put them in
  // either order. Quality 3 has no text here and leaves the plain name.
  EXPECT_EQ(ITEM_INFO::GetName("soup", 2), "Soup <best>");
  EXPECT_EQ(ITEM_INFO::GetName("soup", 3), "Soup");
  EXPECT_THAT(ITEM_INFO::GetName("soup", 0, true), testing::MatchesRegex("<color=#[0-9A-F]{8}>Soup</color>"));
  // The text's arguments are the recovery time 4, the amount 3 for quality 2, the duration 9 and
  // the buff value 0.25 as a percentage. The shield has no text of its own and gets only the line
  // for its block rate, 0.125 at quality 1.
  EXPECT_EQ(ITEM_INFO::GetDesc(ITEM_INFO::Get("soup"), 2), "4x3\n9s 25%");
  EXPECT_EQ(ITEM_INFO::GetDesc(ITEM_INFO::Get("shield"), 1), "Block 12.5%");
  EXPECT_EQ(SHOP_ITEM_INFO::GetName(SHOP_ITEM_INFO::Get("three")), "Soup x3 <best>");
  EXPECT_FALSE(SHOP_ITEM_INFO::GetByIAP(""));  // must not match the offers without a store id
}

TEST_F(ItemTables, ConstantsRoundHalvesToEven) {
  UseRows("CommonInfo: [{CommonID: [a, 2.5]}, {CommonID: [b, 3.5]}, {CommonID: [huge, 1e20]}]");
  // Both halves are needed: cutting off would give 2 and 3, and rounding away from zero 3 and 4. A
  // number too large for an int reads as 0, as does a missing constant.
  for (const auto& [id, value] : {std::pair{"a", 2}, {"b", 4}, {"huge", 0}, {"missing", 0}}) {
    EXPECT_EQ(COMMON_INFO::GetValue<int>(id), value) << id;
  }
}

TEST_F(ItemTables, ASavedItemWithoutARowIsHarmless) {
  // Never equipped, so that the answers about being shown depend on the item's row and on the
  // storage flag.
  struct Carried : ItemData {
    using ItemData::ItemData;
    bool IsEquiped() const override { return false; }
  };
  Carried gone("no longer in the game"), scrap("50001"), grenade("40001");
  // Without a row each question has a neutral answer, and the item stays out of the inventory.
  EXPECT_EQ(std::tuple(gone.Type(), gone.Remain(), gone.DurabilityRate(), gone.IsShowInventory()),
            std::tuple(eItemType::None, 0, 0.0f, false));
  EXPECT_TRUE(scrap.IsShowInventory());
  EXPECT_FALSE(grenade.IsShowInventory());
  grenade.SetIsStorage(true);
  EXPECT_TRUE(grenade.IsShowStorage());
}

TEST_F(ItemTables, ALootGroupLeavesTheRestToNothingUntilABonusFillsIt) {
  UseRows("RandItemInfo: [{RandItemID: [g, 0.2, a]}, {RandItemID: [g, 0.5, b]}, {RandItemID: [other, 1, c]}]");
  // The rates of g add up to 0.7, so without a bonus 0.3 of 2000 draws, or 600, give nothing. With
  // the bonus of 0.5 no draw may come back empty.
  for (const auto& [bonus, nothing] : {std::pair{0.0f, 600}, {0.5f, 0}}) {
    std::map<std::string, int> drawn;
    for (int i = 0; i < 2000; ++i) {
      const auto row = RAND_ITEM_INFO::Get("g", bonus, 1);
      ++drawn[row ? row->ItemID : ""];
    }
    // The tolerance shrinks with the expected count: 100 around 600, but 0 around 0, so a single
    // empty draw fails the second round.
    EXPECT_NEAR(drawn[""], nothing, nothing / 6);
    // The bonus keeps the proportion of the items: a has 0.2 of 0.7, or 2/7, of the draws that
    // give something. That is 400 without the bonus and about 571 with it.
    EXPECT_NEAR(drawn["a"], (2000 - nothing) * 2 / 7, 90);
  }
  EXPECT_FALSE(RAND_ITEM_INFO::Get("", 0, 0));
}

TEST_F(ItemTables, OnlyDrawnGearGetsADropQuality) {
  // With rates of 1 and equal lowest and highest counts nothing is left to chance, so the results
  // can be compared exactly.
  UseRows(R"(
    ItemInfo: [{ItemID: gun, ItemType: Weapon}, {ItemID: tool, ItemType: RepairTool}]
    QualityRandInfo: [{QualityRandID: 1001, UP1RateHigh: 1, DropRateHighest: 1}]
    RandItemInfo: [{RandItemID: [guns, 1, gun, 1, 1]}, {RandItemID: [tools, 1, tool, 3, 3]}]
    GatheringObjInfo: [{GatheringObjID: box, Reward1ID: [unknown, 1], Reward3ID: [gun, 1], RandItem1ID: [tools, none, guns]}])");
  // The unknown reward and the group without rows add nothing. The gun given as a fixed reward
  // keeps quality 0, and so does the drawn tool; only the drawn gun has its quality raised, to 2.
  EXPECT_EQ(GATHERING_OBJ_INFO::GetItems("box"),
            (std::vector<RewardItemData>{{"gun", 1, 0}, {"tool", 3, 0}, {"gun", 1, 2}}));
  EXPECT_EQ(QUALITY_RAND_INFO::GetProductQuality("1001", 2), 1);
  EXPECT_EQ(QUALITY_RAND_INFO::GetProductQuality("1001", 4), 0);
}

TEST_F(ItemTables, RecipesKeepSlotOrderAndTheLaterCount) {
  // A material takes three cells, the first two being its item and the count needed. The row twice
  // names z in its first and fourth slots.
  UseRows(R"(
    ItemInfo: [{ItemID: a}, {ItemID: z}]
    ProductionInfo:
      - defaults: {ProductTypeID: tab}
      - {ProductID: twice, DisplayOrder: 2, Material1ItemID: [z, 1, 0, unknown, 5, 5, a, 2, 1, z, 7, 3]}
      - {ProductID: free, DisplayOrder: 2}
      - {ProductID: first, DisplayOrder: 1, Material1ItemID: [a, 0]}
      - {ProductID: scrapOnly, IsOnlyDisassemble: true, ProductItemID: z})");
  const auto ids = [](const PRODUCTION_INFO::Rows& rows) {
    std::string text;
    for (const auto& row : rows) text += row->ProductID + " ";
    return text;
  };
  std::string materials;
  for (const auto& [id, count] : PRODUCTION_INFO::GetMaterials(PRODUCTION_INFO::Get("twice"))) {
    materials += Format("{0}{1} ", id, count);
  }
  // The second z replaces the count 1 with 7 but stays in the first z's place, ahead of a. The
  // unknown item is dropped.
  EXPECT_EQ(materials, "z7 a2 ");
  // DisplayOrder comes first; twice and free share 2 and keep the order of their rows. A recipe
  // only for taking apart is not listed, yet GetDisassemble below finds it by its product.
  EXPECT_EQ(ids(PRODUCTION_INFO::GetByType("tab")), "first twice free ");
  EXPECT_EQ(ids(PRODUCTION_INFO::GetMakeProductList()), "free ");  // and a needed count of 0 divides nothing
  EXPECT_EQ(PRODUCTION_INFO::GetDisassemble("z")->ProductID, "scrapOnly");
}

TEST_F(ItemTables, ARandomShelfPlaceNeverRepeatsAnOffer) {
  UseRows(R"(
    RandShopItemInfo: [{RandShopItemID: [g, 100, a]}, {RandShopItemID: [g, 1, b]}, {RandShopItemID: [g, 0, c]}]
    ShopItemListInfo:
      - defaults: {ShopTypeID: shop, MinLv: 1, MaxLv: 1, RandShopItemID: g}
      - {ShopItemID: a}
      - {ShopItemID: a}
      - {ShopItemID: later, MinLv: 2, MaxLv: 9}
      - {IsRandom: true}
      - {IsRandom: true}
      - {IsRandom: true})");
  // The two fixed places may both hold a, and the offer from level 2 is left out. The random
  // places may not add a again in spite of its weight of 100, so they take b and then even c,
  // whose weight is 0. The third finds nothing left and is dropped.
  EXPECT_THAT(SHOP_ITEM_LIST_INFO::GetShopItemIDList("shop"), UnorderedElementsAre("a", "a", "b", "c"));
}
