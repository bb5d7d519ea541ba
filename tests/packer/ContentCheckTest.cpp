/*
 * Checks how YAML tables and texts become the pack's data, and how faults in them are reported.
 * SourcesOf runs the loading steps on inline text; loading problems collect in Errors, while
 * ContentCheck works on the finished sources and collects its own in Faults. Rules over the tables
 * come from RunRules, and names used in C++ code from ScanCode, which can be run without the
 * other. Expected messages carry line numbers, so the layout of the inline YAML is part of each
 * test.
 */
#include <gmock/gmock.h>

#include "packer/Pack.h"
#include "packer/checks/ContentCheck.h"

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

namespace {

// English comes before Korean in the parameters, so a test of Korean alone must pass something for
// English first. Finish has to follow the last Add call, since rows and texts may refer to ones
// added later. Errors are left for the caller to check, because several tests expect them.
TableSources SourcesOf(const std::string& tables, const std::string& english = "", const std::string& korean = "") {
  TableSources sources;
  sources.AddTables(ParseYaml(tables, "t.yaml"));
  sources.AddTexts("kor", ParseYaml(korean, "kor.yaml"));
  sources.AddTexts("eng", ParseYaml(english, "eng.yaml"));
  sources.Finish();
  return sources;
}

}  // namespace

// The child row is filled in three steps: its own 9 beats the model's 3, the model's 50% beats the
// default size 1, and the default 7 fills what neither gives. The model stands below the child, so
// like must work forwards. A second defaults entry replaces the first: the model gets art but no
// 7, and the child gets art only through the model. A list runs on into the following columns, as
// 2 and 2.5 do.
TEST(TableSources, OwnCellsWinOverLikeAndLikeOverDefaults) {
  const TableSources sources = SourcesOf(R"(
    FishInfo:
      - defaults: {FishItemID: 7, FishSize: 1}
      - {FishID: child, like: model, PushButtonCount: 9}
      - defaults: {FishResource: art}
      - {FishID: model, FishSize: 50%, WaitingTimeMin: [2, 2.5], PushButtonCount: 3}
    RandomStringInfo: [{StringID: a}, {Index: 1, StringID: b}])");
  EXPECT_THAT(sources.Errors, ElementsAre());
  EXPECT_EQ(sources.FileText("FishInfo"), "child|7|art|50%|2|2.5|||9\nmodel||art|50%|2|2.5|||3\n");
  // The row with no Index is numbered 2, since a later row claims 1 for itself; the rows still
  // keep their written order.
  EXPECT_EQ(sources.FileText("RandomStringInfo"), "2||a\n1||b\n");
}

TEST(TableSources, RejectsWhatTheLoaderWouldMisread) {
  // Two cases turn on lists filling columns to the right: [x, y] starts in the last column and has
  // nowhere to put y, while [b, x] already fills Name, which the row then gives again.
  const std::pair<const char*, const char*> cases[] = {
      {"{ItemID: b, Nmae: x}", "no column Nmae"},     {"{ItemID: b, ItemType: weapon}", "ItemType \"weapon\""},
      {"{ItemID: b, StackMax: 1.5}", "StackMax 1.5"}, {"{ItemID: b, LightValue: '1,5'}", "LightValue \"1,5\""},
      {"{ItemID: b, IsStack: 1}", "IsStack 1"},       {"{ItemID: b, Name: 'x|y'}", "Name \"x|y\""},
      {"{ItemID: b, Name: \"x\\ny\"}", "line break"}, {"{ItemID: b, GainMonologueID: [x, y]}", "past the last column"},
      {"{ItemID: [b, x], Name: y}", "given twice"},   {"{Name: x}", "no ItemID"},
      {"{ItemID: a}", "repeats the key of t.yaml:2"}, {"{ItemID: b, like: c}", "no such row"},
      {"{ItemID: b, like: b}", "leads back"},
  };
  for (const auto& [row, complaint] : cases) {
    EXPECT_THAT(SourcesOf(Format("ItemInfo:\n  - {{ItemID: a}}\n  - {0}", row)).Errors,
                ElementsAre(testing::AllOf(StartsWith("t.yaml:3"), HasSubstr(complaint))));
  }
  EXPECT_THAT(SourcesOf("ItemsInfo: []").Errors, ElementsAre(HasSubstr("no table ItemsInfo")));
}

TEST(TableSources, FillsMissingTranslationsWithEnglish) {
  const TableSources sources = SourcesOf("", "A: \"x\\ny\"", "A: k");
  // The columns start with key, Korean and English; the next language has no text and repeats the
  // English. The line break inside the text is written as a backslash and an n, so that a row
  // stays on one line.
  EXPECT_THAT(sources.FileText("TextData"), StartsWith("A|k|x\\ny|x\\ny|"));
  // There is one key, with Korean and English given, so the count of 10 is the number of other
  // languages filled in.
  EXPECT_EQ(sources.FilledTranslations, 10);
  // English is what the gaps are filled from, so a key found only in Korean is an error rather
  // than a gap.
  EXPECT_THAT(SourcesOf("", "", "B: k").Errors, ElementsAre("kor.yaml:1: B has no English text"));
}

TEST(ContentCheck, NamesTheFileLineColumnAndValueOfAFault) {
  // A cell that is left out is quoted as an empty value. Lists spill over here too: [3, 2] sets
  // BiteTimeMin and the maximum after it, and [m, 1, m, 2] reaches G2Monster2ID with the second m.
  const std::pair<const char*, const char*> cases[] = {
      {"FishInfo: [{FishID: f, FishItemID: eel}]", "FishInfo.FishItemID \"eel\": is not a row of ItemInfo"},
      {"FishInfo: [{FishID: f}]", "FishInfo.FishItemID \"\": may not be left out"},
      {"FishInfo: [{FishID: f, PushButtonCount: 0}]", "FishInfo.PushButtonCount \"0\": must be above 0"},
      {"FishInfo: [{FishID: f, BiteTimeMin: [3, 2]}]", "FishInfo.BiteTimeMin \"3\": is above"},
      {"ShopItemListInfo: [{RandShopItemID: g}]", "ShopItemListInfo.RandShopItemID \"g\": is not a RandShopItemID"},
      {"CookingInfo: [{CookingID: c, Material3ItemID: [gun, 1]}]", "CookingInfo.Material3ItemID \"gun\": a cost must"},
      {"CookingInfo: [{CookingID: c, Material2ItemID: gun}]", "CookingInfo.Material2ItemCount \"\": must be above 0"},
      {"ShopTypeInfo: [{ShopTypeID: s, IsReset: true}]", "ShopTypeInfo.ResetTime \"\": is needed by IsReset"},
      {"ShopItemInfo: [{ShopItemID: s, IAP_ID: x}]", "ShopItemInfo.IAP_ID \"x\": belongs to Cash"},
      {"FireInfo: [{FireID: [f, 1]}, {FireID: [f, 3]}, {FireID: [g, 2]}]", "FireInfo.Num \"3\": follows a gap"},
      {"ProjectileInfo: [{ProjectileID: p, EndAddFireID: g}, {ProjectileID: q, EndAddFireID: f}]\n"
       "FireInfo: [{FireID: f, ProjectileID: p}, {FireID: g, ProjectileID: q}]",
       "ProjectileInfo.EndAddFireID \"g\": leads back"},
      {"WeaponInfo: [{WeaponID: w, ShellID: brass}]", "WeaponInfo.ShellID \"brass\": \"BRASS\" is not"},
      {"MonsterInfo: [{MonsterID: m, WeaponIDList: 'gun&axe'}]",
       "MonsterInfo.WeaponIDList \"gun&axe\": \"axe\" is not"},
      {"BuffInfo: [{BuffID: b, Option2Type: Range}]", "BuffInfo.Option2Type \"Range\": needs a row of AbilityInfo"},
      {"CharInfo: [{CharID: c, SkillID: t}]", "CharInfo.SkillID \"t\": needs a row of SkillTreeInfo"},
      {"NPCInfo: [{NPCID: n, UpgradeMax: 1}]", "NPCInfo.UpgradeMax \"1\": needs a row of NPCUpgradeInfo"},
      {"BedInfo: [{Grade: 2}]", "BedInfo.Grade \"2\": follows a gap"},
      {"MissionInfo: [{MissionID: m, MissionType: [Kill, rat]}]", "MissionInfo.MissionValue \"rat\": needs a row"},
      {"WorldMissionAInfo: [{WMissionAID: w, Mission3Rate: 1}]", "WorldMissionAInfo.Mission3Rate \"1\": must be 0"},
      {"DialogueInfo: [{DialogueID: d}]", "DialogueInfo.IsAuto \"\": must be set"},
      {"DoorInfo: [{DoorID: d, G2Monster1ID: [m, 1, m, 2]}]", "DoorInfo.G2Monster2ID \"m\": is already"},
  };
  for (const auto& [rows, fault] : cases) {
    const TableSources sources = SourcesOf(Format("ItemInfo: [{{ItemID: gun, ItemType: Weapon}}]\n{0}", rows));
    ContentCheck content(sources);
    content.RunRules();
    // Contains is used because these bare rows may break other rules as well. Finding the gun's
    // fault beside the expected one shows that one fault does not end the run.
    EXPECT_THAT(content.Faults, Contains(StartsWith(Format("t.yaml:2: {0}", fault))));
    EXPECT_THAT(content.Faults, Contains("t.yaml:1: ItemInfo.ItemID \"gun\": needs a row of WeaponInfo"));
  }
}

TEST(ContentCheck, ItemsThePlayerCanHoldHavePictures) {
  const TableSources sources = SourcesOf(R"(
    ItemInfo:
      - {ItemID: rope, IsOpen: true, Icon: NoImage}
      - {ItemID: tin, IsOpen: true}
      - {ItemID: cog, IsOpen: true, Icon: Item_Cog}
      - {ItemID: claw, Icon: NoImage})");
  ContentCheck content(sources);
  content.RunRules();
  EXPECT_THAT(content.Faults,
              Contains("t.yaml:3: ItemInfo.Icon \"NoImage\": an item the player can hold needs a picture"));
  EXPECT_THAT(content.Faults, Contains("t.yaml:4: ItemInfo.Icon \"\": an item the player can hold needs a picture"));
  // The one with a picture and the monster's claw, which no player holds, pass.
  EXPECT_EQ(
      std::ranges::count_if(content.Faults, [](const std::string& f) { return Strings::Contains(f, "a picture"); }), 2);
}

TEST(ContentCheck, FindsWhatTheCodeNamesAndThePackLacks) {
  const TableSources sources = SourcesOf("CommonInfo: [{CommonID: Known}]", "TXT_DAY_1: x");
  ContentCheck content(sources);
  // On the first line TXT_DAY_{0} and TXT_DAY_ pass because the key TXT_DAY_1 fits them, and the
  // literal in the comment is skipped. The quote in '"' and the escaped one in "\"" must not open
  // or close a string, or the literals after them would be misread.
  content.ScanCode("a.cpp", R"(Show("TXT_DAY_1", "TXT_DAY_{0}", "TXT_DAY_", "prose");  // "TXT_IN_A_COMMENT"
Split('"', "TXT_DAY_2");
COMMON_INFO::GetValue<int>("Known") + COMMON_INFO::GetValue<int>("Unknown");
Say("\"", "TXT_NIGHT_{0}", "38009");)");
  // RunRules is not called, so these four are all the faults, in the order of the code. Columns
  // count from 1 and point at the opening quote: Split('"', and a space take 11 characters, so the
  // literal starts at 12.
  EXPECT_THAT(content.Faults, ElementsAre("a.cpp:2:12: \"TXT_DAY_2\" is not a row of TextData",
                                          HasSubstr("\"Unknown\" is not a row of CommonInfo"), HasSubstr("TXT_NIGHT_"),
                                          HasSubstr("38009")));
}
