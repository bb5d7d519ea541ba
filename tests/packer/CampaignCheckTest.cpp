#include <gmock/gmock.h>

#include "packer/Pack.h"
#include "packer/checks/Campaign.h"

using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

namespace {

std::vector<std::string> FaultsOf(const std::string& tables, const MapFinds& finds = {}) {
  TableSources sources;
  sources.AddTables(ParseYaml(tables, "t.yaml"));
  sources.Finish();
  EXPECT_THAT(sources.Errors, ElementsAre());
  ContentCheck content(sources);
  CheckCampaign(content, finds);
  return content.Faults;
}

}  // namespace

// The chain breaks after M0004: M0002 is started by nothing, while M0003 is reached through the mission that a spoken
// monologue adds, and M0005 through the one that the code's greeting leads on to. What nobody says or shows starts
// nothing. The operation's mission starts in its zone; a story mission sent there would never count. A trigger
// mission in a zone that is laid out needs its area on a map, and a marked NPC a place; one whose zone is not yet
// named waits.
TEST(CampaignCheck, MissionsPastABrokenChainAreNeverStartedAndTriggersMustLieSomewhere) {
  const MapFinds finds{.Triggers = {"Mast"}, .Npcs = {"Rigger"}, .Monologues = {"Hint"}, .CodeNames = {"Hello"}};
  const auto faults = FaultsOf(R"(MissionInfo:
  - {MissionID: M0000, NextMissionID: M0001, MissionType: Triger, MissionValue: Mast, MissionZoneID: Marsh,
     FocusNPCID: Rigger&Diver}
  - {MissionID: M0001, MissionType: Triger, MissionValue: Dock, MissionZoneID: Marsh, NextMissionID: M0004}
  - {MissionID: M0002, NextMissionID: M0003}
  - {MissionID: Told, NextMissionID: M0003}
  - {MissionID: M0003, NextMissionID: M0000}
  - {MissionID: W1, IsWMissionA: true, WMissionAID: Op, MissionZoneID: Depot}
  - {MissionID: Astray, MissionZoneID: Depot}
  - {MissionID: Shelved, IsWMissionA: true, WMissionAID: Shelf}
  - {MissionID: M0004, MissionType: Triger, MissionValue: Dock}
  - {MissionID: M0005}
  - {MissionID: Unsaid}
MonologueInfo:
  - {MonologueID: Hint, IsAddMission: true, MissionID: Told}
  - {MonologueID: Thought, IsAddMission: true, MissionID: Unsaid}
DialogueInfo:
  - {DialogueID: Hello, Lines: l, IsAuto: true, NextDialogueID: Offer}
  - {DialogueID: Offer, Lines: l, IsAuto: true, NextDialogueID: End, IsAddMission: true, MissionID: M0005}
  - {DialogueID: Unheard, Lines: l, IsAuto: true, NextDialogueID: End, IsAddMission: true, MissionID: Unsaid}
WorldMissionAInfo:
  - {WMissionAID: Op, ZoneID: Depot, Mission1ID: W1}
  - {WMissionAID: Shelf, ZoneID: Depot, Mission1ID: Shelved}
ZoneInfo: [{ZoneID: Depot, IsWMissionA: true, WMissionAID: Op}, {ZoneID: Marsh}]
)",
                               finds);
  EXPECT_THAT(
      faults,
      ElementsAre(StartsWith("t.yaml:3: MissionInfo.FocusNPCID \"Rigger&Diver\": marks Diver, who stands on no"),
                  StartsWith("t.yaml:4: MissionInfo.MissionValue \"Dock\": is the value of no mission trigger"),
                  AllOf(StartsWith("t.yaml:5: MissionInfo.MissionID \"M0002\""), HasSubstr("is never started")),
                  StartsWith("t.yaml:9: MissionInfo.MissionID \"Astray\": is never started"),
                  StartsWith("t.yaml:9: MissionInfo.MissionZoneID \"Depot\": is the zone of another"),
                  StartsWith("t.yaml:10: MissionInfo.MissionID \"Shelved\": is never started"),
                  StartsWith("t.yaml:13: MissionInfo.MissionID \"Unsaid\": is never started")));
}

// The gate's call comes as the run to the aircraft begins and the ending's own with it: neither is heard before the
// ending, and both would wait in the camp after it. A call two missions before the end is heard on the way.
TEST(CampaignCheck, TheLastTwoMissionsSendNoRadioMessage) {
  const auto faults = FaultsOf(R"(MissionInfo:
  - {MissionID: M0000, NextMissionID: Gate, CompleteRadioID: Call}
  - {MissionID: Gate, NextMissionID: M1004, CompleteRadioID: Call}
  - {MissionID: M1004, CompleteRadioID: Call}
RadioInfo: [{RadioID: Call, DialogueID: Talk}]
DialogueInfo: [{DialogueID: Talk, Lines: l, IsAuto: true, NextDialogueID: End}]
)");
  EXPECT_THAT(faults, ElementsAre(StartsWith("t.yaml:3: MissionInfo.CompleteRadioID \"Call\": is sent as the mission "
                                             "before the last ends"),
                                  StartsWith("t.yaml:4: MissionInfo.CompleteRadioID \"Call\": is sent as the last "
                                             "mission ends")));
}

// The road's five kills are already on the counter when the next count of kills begins; a rescue counts apart, and
// only for a survivor that has something to say.
TEST(CampaignCheck, ACountAlongTheChainIsATotalOfTheCounterItShares) {
  const auto faults = FaultsOf(R"(MissionInfo:
  - defaults: {MissionType: TypeKill, MissionValue: Wilder}
  - {MissionID: M0000, MIssionCount: 5, NextMissionID: M0001}
  - {MissionID: M0001, MIssionCount: 1, MissionType: Survivor, MissionValue: "", NextMissionID: M0002}
  - {MissionID: M0002, MIssionCount: 5, NextMissionID: M0003}
  - {MissionID: M0003, MIssionCount: 9, NextMissionID: M0004}
  - {MissionID: M0004, MIssionCount: 2, MissionType: Survivor, MissionValue: ""}
MonsterInfo:
  - {MonsterID: Mute, MonterAI: NPC_Survivor}
  - {MonsterID: Grateful, MonterAI: NPC_Survivor}
NPCActionInfo: [{NPCID: Grateful, StoryStepID: All, DialogueID: Thanks}]
)");
  EXPECT_THAT(faults,
              ElementsAre(StartsWith("t.yaml:5: MissionInfo.MIssionCount \"5\": must be above 5: the counter it "
                                     "shares with M0000"),
                          StartsWith("t.yaml:9: MonsterInfo.MonsterID \"Mute\": needs an NPCActionInfo row")));
}

// An operation is played in one visit: its map has to place as many as its missions ask to be killed or rescued. Three
// raiders and their boss for five kills, one of the crew for two rescues, and the boss for his own mission; the
// story's M0000 counts on over the days, and is not held to one map.
TEST(CampaignCheck, AnOperationsCountsMustStandOnItsOwnMap) {
  const MapFinds finds{.Placed = {{"Works_Map", {{"Raider", 3}, {"Crew", 1}, {"Boss", 1}}}}};
  const auto faults = FaultsOf(R"(MissionInfo:
  - {MissionID: M0000, MissionType: TypeKill, MissionValue: Scavenger, MIssionCount: 9}
  - defaults: {IsWMissionA: true, WMissionAID: Op, MissionZoneID: Works}
  - {MissionID: W1, MissionType: TypeKill, MissionValue: Scavenger, MIssionCount: 5}
  - {MissionID: W2, MissionType: Survivor, MIssionCount: 2}
  - {MissionID: W3, MissionType: Kill, MissionValue: M1}
MonsterInfo:
  - {MonsterID: Raider, MonsterCamp: Scavenger}
  - {MonsterID: Boss, MonsterCamp: Scavenger, MissionCheckID: M1}
  - {MonsterID: Crew, MonterAI: NPC_Survivor}
NPCActionInfo: [{NPCID: Crew, StoryStepID: All, DialogueID: Thanks}]
WorldMissionAInfo: [{WMissionAID: Op, ZoneID: Works, Mission1ID: W1, Mission2ID: W2, Mission3ID: W3}]
ZoneInfo: [{ZoneID: Works, IsWMissionA: true, WMissionAID: Op, ZoneDateID: Works_Map}]
)",
                               finds);
  EXPECT_THAT(faults, ElementsAre(StartsWith("t.yaml:4: MissionInfo.MIssionCount \"5\": asks for 5, but the map "
                                             "Works_Map places only 4"),
                                  StartsWith("t.yaml:5: MissionInfo.MIssionCount \"2\": asks for 2")));
}

// A rescue an operation asks for can be lost for good: the crew member in a group that never comes back may fall
// before the squad gets to him. The raiders who stay dead are no matter.
TEST(CampaignCheck, AnOperationsRescueMustNotBeLostWithItsSurvivor) {
  const MapFinds finds{.Placed = {{"Works_Map", {{"Raider", 3}, {"Crew", 2}}}},
                       .PlacedOnce = {{"Works_Map", {"Raider", "Crew"}}}};
  const auto faults = FaultsOf(R"(MissionInfo:
  - defaults: {IsWMissionA: true, WMissionAID: Op, MissionZoneID: Works}
  - {MissionID: W1, MissionType: TypeKill, MissionValue: Scavenger, MIssionCount: 3}
  - {MissionID: W2, MissionType: Survivor, MIssionCount: 2}
MonsterInfo:
  - {MonsterID: Raider, MonsterCamp: Scavenger}
  - {MonsterID: Crew, MonterAI: NPC_Survivor}
NPCActionInfo: [{NPCID: Crew, StoryStepID: All, DialogueID: Thanks}]
WorldMissionAInfo: [{WMissionAID: Op, ZoneID: Works, Mission1ID: W1, Mission2ID: W2}]
ZoneInfo: [{ZoneID: Works, IsWMissionA: true, WMissionAID: Op, ZoneDateID: Works_Map}]
)",
                               finds);
  EXPECT_THAT(faults, ElementsAre(StartsWith("t.yaml:4: MissionInfo.MissionType \"Survivor\": rescues Crew, whom the "
                                             "map Works_Map places in a group that never comes back")));
}

// Scrap lies about and makes a gun, which gives a bolt back when taken apart; the placed heap gives coins, which buy
// tin; the pond gives fish, and fish a meal. Gems come only from a heap that no map places, ore only for cash.
TEST(CampaignCheck, AMaterialThatNothingGivesIsNamedWhereItIsNeeded) {
  const MapFinds finds{.Loot = {"scrap"}, .Gathering = {"Heap"}};
  const auto faults = FaultsOf(R"(ItemInfo:
  - {ItemID: scrap}
  - {ItemID: gun}
  - {ItemID: bolt}
  - {ItemID: coin}
  - {ItemID: tin}
  - {ItemID: gem}
  - {ItemID: ore}
  - {ItemID: fish}
  - {ItemID: meal}
ProductionInfo:
  - {ProductID: P1, ProductItemID: gun, Material1ItemID: [scrap, 4, 0], Material2ItemID: [bolt, 1, 1]}
  - {ProductID: P2, ProductItemID: scrap, Material1ItemID: [gun, 1], IsOnlyDisassemble: true}
  - {ProductID: P3, ProductItemID: gun, Material1ItemID: [scrap, 9]}
GatheringObjInfo:
  - {GatheringObjID: Heap, Resource: heap, Reward1ID: [coin, 2]}
  - {GatheringObjID: Cave, Resource: cave, Reward1ID: [gem, 1]}
ShopItemInfo:
  - {ShopItemID: Tin, Name: n, IsSell: true, PriceType: Item, PayItemID: coin, PayItemCount: 3, Item1ID: tin}
  - {ShopItemID: Ore, Name: n, IsSell: true, PriceType: Cash, IAP_ID: ore, Item1ID: ore}
FishInfo: [{FishID: Perch, FishItemID: fish}]
FishingPointInfo: [{FishingPointID: Pond, SpawnFish1ID: [Perch, 100]}]
CookingInfo: [{CookingID: C1, CookingItemID: meal, Material1ItemID: [fish, 1]}]
NPCUpgradeInfo:
  - {NPCID: Bunks, Material1ID: [bolt, 2], Material2ID: [tin, 1], Material3ID: [meal, 1], Material4ID: [gem, 1],
     Material5ID: [ore, 1]}
MissionInfo: [{MissionID: M0000, MissionType: Making, MissionValue: gem}]
)",
                               finds);
  const char* never = "can never be obtained";
  EXPECT_THAT(faults, ElementsAre(AllOf(StartsWith("t.yaml:25: NPCUpgradeInfo.Material4ID \"gem\""), HasSubstr(never)),
                                  AllOf(StartsWith("t.yaml:26: NPCUpgradeInfo.Material5ID \"ore\""), HasSubstr(never)),
                                  AllOf(StartsWith("t.yaml:27: MissionInfo.MissionValue \"gem\""), HasSubstr(never))));
}

// The mission line's arrow leads to the trigger mission's place: one inside its area is sound, one beside it or in an
// area of another value is a fault, and one that names a zone whose map has no areas is not checked. One that gives
// no place leaves its line with no arrow at all.
TEST(CampaignCheck, ATriggerMissionsPlaceLiesInItsArea) {
  MapFinds finds{.Triggers = {"Mast", "Jetty"}};
  finds.Areas["Zone_M"] = {{.Value = "Mast", .X = 0, .Y = 20, .Width = 8, .Height = 4},
                           {.Value = "Jetty", .X = -20, .Y = 3, .Width = 10, .Height = 3}};
  const auto faults = FaultsOf(R"(MissionInfo:
  - defaults: {MissionType: Triger, MissionZoneID: Marsh}
  - {MissionID: M0000, MissionValue: Mast, LocationX: 3.5, LocationY: 21.5, NextMissionID: M0001}
  - {MissionID: M0001, MissionValue: Mast, LocationX: 5, LocationY: 20, NextMissionID: M0002}
  - {MissionID: M0002, MissionValue: Mast, LocationX: -20, LocationY: 3, NextMissionID: M0003}
  - {MissionID: M0003, MissionValue: Jetty, NextMissionID: M0004}
  - {MissionID: M0004, MissionValue: Jetty, MissionZoneID: Moor, LocationX: 9, LocationY: 9}
ZoneInfo: [{ZoneID: Marsh, ZoneDateID: Zone_M}, {ZoneID: Moor, ZoneDateID: Zone_Unlaid}]
)",
                               finds);
  EXPECT_THAT(faults, ElementsAre(StartsWith("t.yaml:4: MissionInfo.LocationX \"5\": points at (5, 20), outside every "
                                             "Mast area of the map Zone_M"),
                                  StartsWith("t.yaml:5: MissionInfo.LocationX \"-20\": points at (-20, 3)"),
                                  StartsWith("t.yaml:6: MissionInfo.MissionID \"M0003\": shows no arrow")));
}

// A kill mission's mark leads to where its count can be made: the pack at the mark finishes the road's count, but
// the next count along the chain, three more, marks a pack of two, and the last asks more than the zone holds. A post
// that calls its troops makes its camp's count beside it; a mission with no mark is not checked here.
TEST(CampaignCheck, AKillMissionsMarkLeadsToWhereItsCountCanBeMade) {
  MapFinds finds;
  finds.Groups["Zone_T"] = {{.X = 8, .Y = 8, .Width = 14, .Height = 6, .Objs = {{"Shambler", 3}}},
                            {.X = 40, .Y = -9, .Width = 14, .Height = 6, .Objs = {{"Shambler", 2}}},
                            {.X = -30, .Y = 10, .Width = 2, .Height = 2, .Objs = {{"Radar", 1}}}};
  const auto faults = FaultsOf(R"(MissionInfo:
  - defaults: {MissionType: TypeKill, MissionValue: Wilder, MissionZoneID: Track}
  - {MissionID: M0000, MIssionCount: 3, LocationX: 8, LocationY: 8, NextMissionID: M0001}
  - {MissionID: M0001, MIssionCount: 6, LocationX: 40, LocationY: -9, NextMissionID: M0002}
  - {MissionID: M0002, MIssionCount: 12, LocationX: 8, LocationY: 8, NextMissionID: M0003}
  - {MissionID: M0003, MIssionCount: 20, NextMissionID: M0004}
  - {MissionID: M0004, MIssionCount: 4, MissionValue: APEX, LocationX: -30, LocationY: 10}
MonsterInfo:
  - {MonsterID: Shambler, MonsterCamp: Wilder}
  - {MonsterID: Radar, MonsterCamp: APEX, MonterAI: Battle_N_APEX_RadarSite}
ZoneInfo: [{ZoneID: Track, ZoneDateID: Zone_T}]
)",
                               finds);
  EXPECT_THAT(faults,
              ElementsAre(StartsWith("t.yaml:4: MissionInfo.LocationX \"40\": marks (40, -9), where the groups of "
                                     "Zone_T place only 2 of the 3 still to be killed"),
                          StartsWith("t.yaml:5: MissionInfo.MIssionCount \"12\": asks for 6 more, but the map Zone_T "
                                     "of its zone places only 5 that count")));
}

// A marked NPC's mission marks where that NPC stands: beside it is sound, across the yard is a fault, and so is no
// place at all; an NPC on no map of the mission's zone has no place to be checked against, and leaves the line in
// that zone with no arrow.
TEST(CampaignCheck, AMarkedNpcsPlaceIsWhereItStands) {
  MapFinds finds{.Npcs = {"Odile", "Tobias", "Ines"}};
  finds.NpcPlaces["Zone_C"] = {{"Odile", {16, 2}}, {"Tobias", {-20, 9}}};
  finds.NpcPlaces["Zone_F"] = {{"Ines", {30, 9}}};
  const auto faults = FaultsOf(R"(MissionInfo:
  - defaults: {MissionType: NPCInteraction, MissionZoneID: Camp}
  - {MissionID: M0000, MissionValue: Odile, FocusNPCID: Odile, LocationX: 15, LocationY: 3, NextMissionID: M0001}
  - {MissionID: M0001, MissionValue: Tobias, FocusNPCID: Tobias, LocationX: 12, LocationY: 9, NextMissionID: M0002}
  - {MissionID: M0002, MissionValue: Tobias, FocusNPCID: Tobias, NextMissionID: M0003}
  - {MissionID: M0003, MissionValue: Ines, FocusNPCID: Ines}
ZoneInfo: [{ZoneID: Camp, ZoneDateID: Zone_C}]
)",
                               finds);
  EXPECT_THAT(faults, ElementsAre(StartsWith("t.yaml:4: MissionInfo.LocationX \"12\": marks (12, 9), but Tobias stands "
                                             "at (-20, 9) on the map Zone_C"),
                                  StartsWith("t.yaml:5: MissionInfo.FocusNPCID \"Tobias\": marks Tobias, who stands at "
                                             "(-20, 9) on the map Zone_C, but gives no place"),
                                  StartsWith("t.yaml:6: MissionInfo.MissionID \"M0003\": shows no arrow in Camp")));
}

// In its own zone every mission's line shows an arrow: to the place it gives, to the nearest NPC it marks, or to the
// nearest of what it counts on the zone's map. A trigger with no place, a kill of what the map never places, an
// upgrade that marks nobody, and a marked NPC who waits on another map leave the player to search; a skill used in
// any fight needs nothing, and a zone not yet laid out is not checked.
TEST(CampaignCheck, EveryMissionsLineShowsAnArrowInItsZone) {
  MapFinds finds{.Triggers = {"Mast"}, .Npcs = {"Bunks", "Fire", "Juno"}};
  finds.Placed["Zone_M"] = {{"Shambler", 3}, {"Pit", 2}, {"Crew", 1}};
  finds.NpcPlaces["Zone_M"] = {{"Bunks", {-6, 7}}};
  finds.NpcPlaces["Hut"] = {{"Juno", {1, 1}}};
  const auto faults = FaultsOf(R"(MissionInfo:
  - defaults: {MissionZoneID: Marsh}
  - {MissionID: M0000, MissionType: Triger, MissionValue: Mast, LocationX: 3, LocationY: 21, NextMissionID: M0001}
  - {MissionID: M0001, MissionType: Triger, MissionValue: Mast, NextMissionID: M0002}
  - {MissionID: M0002, MissionType: Kill, MissionValue: Nest, MIssionCount: 2, NextMissionID: M0003}
  - {MissionID: M0003, MissionType: TypeKill, MissionValue: Wilder, MIssionCount: 9, NextMissionID: M0004}
  - {MissionID: M0004, MissionType: TypeKill, MissionValue: APEX, NextMissionID: M0005}
  - {MissionID: M0005, MissionType: Survivor, NextMissionID: M0006}
  - {MissionID: M0006, MissionType: BCUpgrade, MIssionCount: 2, FocusNPCID: Bunks&Fire, NextMissionID: M0007}
  - {MissionID: M0007, MissionType: BCUpgrade, MIssionCount: 3, NextMissionID: M0008}
  - {MissionID: M0008, MissionType: NPCInteraction, MissionValue: Juno, FocusNPCID: Juno, NextMissionID: M0009}
  - {MissionID: M0009, MissionType: ActiveSkill, NextMissionID: M0010}
  - {MissionID: M0010, MissionType: Triger, MissionValue: Mast, MissionZoneID: Moor}
MonsterInfo:
  - {MonsterID: Shambler, MonsterCamp: Wilder}
  - {MonsterID: Pit, MonsterCamp: Wilder, MissionCheckID: Nest}
  - {MonsterID: Crew, MonterAI: NPC_Survivor}
NPCActionInfo: [{NPCID: Crew, StoryStepID: All, DialogueID: Thanks}]
ZoneInfo: [{ZoneID: Marsh, ZoneDateID: Zone_M}, {ZoneID: Moor, ZoneDateID: Zone_Unlaid}]
)",
                               finds);
  const auto noArrow = [](int line, const char* mission) {
    return StartsWith(Format("t.yaml:{0}: MissionInfo.MissionID \"{1}\": shows no arrow in ", line, mission));
  };
  EXPECT_THAT(faults, ElementsAre(noArrow(4, "M0001"), noArrow(7, "M0004"), noArrow(10, "M0007"),
                                  AllOf(noArrow(11, "M0008"), HasSubstr("stands on the map Zone_M"))));
}
