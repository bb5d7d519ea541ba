/*
 * Runs one content rule at a time over small tables written in the tests and compares the faults
 * it reports. FaultsOf parses the YAML under the name t.yaml, collects it in TableSources, runs
 * the named rule and keeps the messages that contain a given text. The expected messages begin
 * with the line of the record, counted from the first line of the raw string, so a row put in or
 * moved shifts the numbers after it. The lists are compared without regard to order.
 */
#include <gmock/gmock.h>

#include "packer/Pack.h"
#include "packer/checks/ContentCheck.h"

using testing::Contains;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;

namespace {

// The faults of one rule that name `what`.
std::vector<std::string> FaultsOf(const char* rule, const std::string& tables, std::string_view what) {
  TableSources sources;
  sources.AddTables(ParseYaml(tables, "t.yaml"));
  sources.Finish();
  // Tables that do not load would make the rule's result meaningless. EXPECT does not stop the
  // helper, so the rule still runs and its faults are shown beside the load errors.
  EXPECT_THAT(sources.Errors, IsEmpty());
  ContentCheck content(sources);
  content.RunRule(rule);
  std::vector<std::string> faults;
  std::ranges::copy_if(content.Faults, std::back_inserter(faults),
                       [&](const std::string& fault) { return Strings::Contains(fault, what); });
  return faults;
}

}  // namespace

// The skill button, a tree's cell and a buff's place on a card are pictures alone. A cell of another tree may share a
// picture, and so may one skill that stands in two cells; a debuff that only monsters carry needs none.
TEST(CoverageRules, SkillsAndTheBuffsOnTheCardsHavePictures) {
  // Hide shares Stat_Health with Grit. In tree B that passes, but the cell with Index 4 is in tree
  // A and fails although its TreeNum differs from Grit's: a tree is told by SkillTreeID, not by
  // TreeNum. Unused has no picture either, but stands in no cell and so needs none.
  const auto skills = FaultsOf("SkillsHavePictures", R"(ActiveSkillInfo:
  - {ActiveSkillID: Dash, ActiveSkillIcon: Skill_Dash}
  - {ActiveSkillID: Shove, ActiveSkillIcon: NoImage}
SkillInfo:
  - {SkillID: Grit, SkillIcon: Stat_Health}
  - {SkillID: Hide, SkillIcon: Stat_Health}
  - {SkillID: Aim}
  - {SkillID: Unused}
SkillTreeInfo:
  - {Index: 1, SkillTreeID: A, TreeNum: 1, StepNum: 1, SkillID: Grit}
  - {Index: 2, SkillTreeID: A, TreeNum: 1, StepNum: 2, SkillID: Grit}
  - {Index: 3, SkillTreeID: B, TreeNum: 1, StepNum: 1, SkillID: Hide}
  - {Index: 4, SkillTreeID: A, TreeNum: 2, StepNum: 1, SkillID: Hide}
  - {Index: 5, SkillTreeID: B, TreeNum: 2, StepNum: 1, SkillID: Aim})",
                               "");
  EXPECT_THAT(skills,
              testing::UnorderedElementsAre(
                  "t.yaml:3: ActiveSkillInfo.ActiveSkillIcon \"NoImage\": a squad member's skill needs a picture",
                  "t.yaml:7: SkillInfo.SkillIcon \"\": a skill of a tree needs a picture",
                  "t.yaml:13: SkillTreeInfo.SkillID \"Hide\": has the picture Stat_Health of Grit, in the same "
                  "tree"));

  // A buff reaches a card here by a skill with IsBuff, an item or a bed. Spores hangs on a skill
  // without IsBuff, so its missing picture is no fault.
  const auto buffs = FaultsOf("BuffsOnTheCardsHavePictures", R"(BuffInfo:
  - {BuffID: Haste}
  - {BuffID: Fed, BuffIcon: NoImage}
  - {BuffID: Rested}
  - {BuffID: Spores}
  - {BuffID: Guard, BuffIcon: Skill_Guard}
ActiveSkillInfo:
  - {ActiveSkillID: Dash, IsBuff: true, BuffID: Haste}
  - {ActiveSkillID: Wall, IsBuff: true, BuffID: Guard}
  - {ActiveSkillID: Spit, BuffID: Spores}
ItemInfo: [{ItemID: stew, BuffID: Fed}]
BedInfo: [{Grade: 1, BuffID: Rested}])",
                              "picture");
  EXPECT_THAT(buffs, testing::UnorderedElementsAre(StartsWith("t.yaml:2: BuffInfo.BuffIcon \"\""),
                                                   StartsWith("t.yaml:3: BuffInfo.BuffIcon \"NoImage\""),
                                                   StartsWith("t.yaml:4: BuffInfo.BuffIcon \"\"")));
}

// Each member breaks one thing: Puppet has no row in SkeletonInfo, the second names no skeleton,
// and the third has a rig but no head.
TEST(CoverageRules, SquadMembersHavePortraitsAndZonesTheirMusic) {
  const auto portraits = FaultsOf("SquadMembersHavePortraits", R"(CharInfo:
  - {CharID: "1", Gender: Female}
  - {CharID: "2"}
  - {CharID: "3"}
CharSubInfo:
  - {CharID: "1", SkeletonID: Puppet, Skin: Ranger, SkinHead: Head_Bob}
  - {CharID: "2", Skin: Ranger, SkinHead: Head_Crop}
  - {CharID: "3", SkeletonID: Humanoid, Skin: Ranger}
SkeletonInfo: [{SkeletonID: Humanoid, Asset: Humanoid}])",
                                  "portrait");
  EXPECT_THAT(portraits, testing::UnorderedElementsAre(
                             "t.yaml:6: CharSubInfo.SkeletonID \"Puppet\": a squad member's portrait needs a rig",
                             "t.yaml:7: CharSubInfo.SkeletonID \"\": a squad member's portrait needs a rig",
                             "t.yaml:8: CharSubInfo.SkinHead \"\": a squad member's portrait needs a body and a head"));

  const auto music = FaultsOf("PlacesHaveTheirMusic", R"(ZoneInfo:
  - {ZoneID: Camp, IsBaseCamp: true, BGM: S_Camp, BGMIndoor: S_Camp}
  - {ZoneID: Marsh, BGM: S_Marsh, BGMIndoor: S_Camp}
  - {ZoneID: Wood, BGMIndoor: S_Night})",
                              "");
  EXPECT_THAT(music,
              testing::UnorderedElementsAre("t.yaml:2: ZoneInfo.BGM \"S_Camp\": the camp's theme is also a field's",
                                            "t.yaml:4: ZoneInfo.BGM \"\": a zone needs its music"));
}
