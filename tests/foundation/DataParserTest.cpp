/*
 * Checks how table text becomes typed rows, and what remains when a table file cannot be used.
 * Small tables declared here pin down the reading of cells, rows and keys. The file cases spoil
 * one table in a scratch copy of the pack and only then ask for totals, so that losing it can be
 * told from losing everything.
 */
#include <gmock/gmock.h>

#include <filesystem>

#include "data/DataManager.h"
#include "data/common/CommonInfo.h"
#include "data/items/ItemInfo.h"
#include "engine/storage/Cipher.h"
#include "engine/storage/Resources.h"
#include "foundation/tables/DataParserChecker.h"
#include "foundation/tables/DataSecurity.h"
#include "foundation/tables/DefineTable.h"
#include "support/EngineTest.h"

using testing::ElementsAre;

struct SampleInfo {
  std::string ID, Line;
  float Rate = 0;
  bool Flag = false;
  eItemType Type{};
  Vec3 Place{};
  std::vector<std::string> Words;
  std::vector<eItemType> Types;
};

DEFINE_TABLE(std::string, SampleInfo) {
  COLUMNS(ID);
  COLUMNS(Line).Multiline();
  COLUMNS(Rate, Flag, Type, Place, Words, Types);
}

struct NumberedInfo {
  int Index = 0;
  std::string Name;
};

DEFINE_TABLE(int, NumberedInfo) { COLUMNS(Index, Name); }

TEST(DataParser, ReadsEachKindOfCellAndForgivesBadScalars) {
  DataParser<std::string, SampleInfo> table;
  // Row a has a ninth cell, which is passed over. In row b "1,5" is no number, "1" no flag, "head"
  // is in the wrong case and the vector lacks its parentheses; each falls back to its zero value
  // and the row stays.
  table.LoadText("a|one\\ntwo|50%| tRUE |None|( 1.5 , -2,3 )|x&&y|Head&&9|ignored\nb||1,5|1|head|1, 2, 3||\n");
  ASSERT_THAT(table.Keys(), ElementsAre("a", "b"));

  const SampleInfo &good = *table.GetData("a"), &bad = *table.GetData("b");
  EXPECT_EQ(good.Line, "one\ntwo");
  EXPECT_FLOAT_EQ(good.Rate, 0.5f);
  EXPECT_TRUE(good.Flag);
  EXPECT_EQ(good.Type, eItemType::None);
  EXPECT_EQ(good.Place, Vec3(1.5f, -2, 3));
  EXPECT_THAT(good.Words, ElementsAre("x", "", "y"));
  EXPECT_THAT(good.Types, ElementsAre(eItemType::Head, eItemType::TuningParts));

  EXPECT_EQ(bad.Rate, 0);
  EXPECT_FALSE(bad.Flag);
  EXPECT_EQ(bad.Type, eItemType::Weapon);  // the value 0, which is not None
  EXPECT_EQ(bad.Place, Vec3(0));
  EXPECT_THAT(bad.Words, ElementsAre(""));
  EXPECT_TRUE(bad.Types.empty());
}

TEST(DataParser, DropsABrokenRowAndReadsOn) {
  // In turn: too few cells, an empty line, an empty key, a key already taken, a vector of two
  // numbers and an unknown name in a list. An unknown name in a single Type cell costs only the
  // value; here it costs the row.
  for (std::string broken : {"x|short", "", "|no key||||||", "a|repeated||||||", "x|||||(1, 2)||", "x|||||||Hat"}) {
    DataParser<std::string, SampleInfo> table;
    table.LoadText("a|first||||||\r\n" + broken + "\rz|||||||");
    EXPECT_THAT(table.Keys(), ElementsAre("a", "z")) << broken;
    EXPECT_EQ(table.GetData("a")->Line, "first");
    EXPECT_FALSE(table.Valid(""));
  }
}

TEST(DataParser, UnreadableNumberKeysCollideOnZero) {
  DataParser<int, NumberedInfo> table;
  // The last three keys read as 0, the final one because it overflows an int. The first of them
  // takes the place and the later two are dropped.
  table.LoadText(" 7 |seven\n|empty\nabc|letters\n99999999999|huge");
  EXPECT_THAT(table.Keys(), ElementsAre(7, 0));
  EXPECT_EQ(table.GetData(0)->Name, "empty");
}

TEST(Conversions, WideFormsAndArrays) {
  EXPECT_EQ(Extension::ToDouble("1,500"), 1500);
  EXPECT_EQ(Extension::ToDouble(" (2.5) "), -2.5);
  EXPECT_EQ(Extension::ToDouble("3-"), -3);
  EXPECT_EQ(Extension::ToSingle("1e99"), 0);
  EXPECT_EQ(Extension::ToColor("abc"), Rgba::Clear);
  EXPECT_EQ(Extension::ToEnum<eItemType>("2"), eItemType{});
  // An empty or unreadable piece counts as 0 here, but a leading separator empties the whole
  // array, and the bool form throws on the empty piece after a trailing one.
  EXPECT_THAT(Extension::ToInt32Array("3&&x", '&'), ElementsAre(3, 0, 0));
  EXPECT_TRUE(Extension::ToInt32Array("&3", '&').empty());
  EXPECT_THROW(Extension::ToBoolArray("True&", '&'), Extension::ConversionError);
}

// Works on a scratch pack that holds only what the registry needs.
class TableFiles : public EngineTest {
 protected:
  void SetUp() override {
    namespace fs = std::filesystem;
    EngineTest::SetUp();
    for (const char* part : {"Data", "Prefab", "Settings.json"}) {
      // Copied before OpenUnchecked turns Resources to the scratch folder, while Folder still
      // names the full pack.
      fs::copy(fs::path(Resources::Folder()) / part, Scratch.Path() / part, fs::copy_options::recursive);
    }
    Resources::OpenUnchecked(Scratch.Path());
  }

  void ExpectOnlyItemsLost(bool isDamage) {
    EXPECT_EQ(ITEM_INFO::Total(), 0);
    EXPECT_GT(COMMON_INFO::Total(), 0);
    EXPECT_EQ(*DataParserError::Value, isDamage);
  }

  ScratchFolder Scratch;
};

TEST_F(TableFiles, AMissingTableIsEmpty) {
  std::filesystem::remove(Scratch.Path() / "Data/ItemInfo.txt");
  ExpectOnlyItemsLost(false);
}

TEST_F(TableFiles, AnAlteredTableIsEmpty) {
  std::string stored = Resources::Read("Data/ItemInfo", "txt").value();
  stored[300] = stored[300] == 'A' ? 'B' : 'A';
  Scratch.Write("Data/ItemInfo.txt", stored);
  ExpectOnlyItemsLost(true);
}

TEST_F(TableFiles, ATableThatPassesItsHashButWillNotDecipherIsEmpty) {
  // Seventeen bytes, no multiple of 8 or 16. The hash below is taken over the Base64 text as
  // stored, so that check passes and the deciphering is what fails.
  const std::string stored = Cipher::ToBase64("not a whole block");
  Scratch.Write("Data/ItemInfo.txt", stored);
  Scratch.Write("Data/ItemInfo.hash", std::to_string(DataParserChecker::Hash(stored)));
  ExpectOnlyItemsLost(true);
}
