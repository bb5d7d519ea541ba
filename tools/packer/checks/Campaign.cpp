// The campaign as a whole: the missions that can be started, and the materials that can be come by.

#include "packer/checks/Campaign.h"

#include "foundation/GameType.h"
#include "packer/Pack.h"

namespace {

// A new game accepts it as the world first starts.
constexpr const char* kFirstMissionID = "M0000";
// Its end plays the ending, which takes the squad home to the camp.
constexpr const char* kEndingMissionID = "M1004";

constexpr int kRewardSlots = 5;
constexpr int kMaterialSlots = 5;
constexpr int kShopItemSlots = 7;

std::string Nth(const char* pattern, int slot) { return Format(pattern, slot); }

// The dialogues that an NPC, a radio message or the code opens, and those that they lead on to.
ContentCheck::Names ShownDialogues(ContentCheck& content, const MapFinds& finds) {
  std::vector<std::string> todo(finds.CodeNames.begin(), finds.CodeNames.end());
  for (const SourceRow& action : content.Rows("NPCActionInfo")) todo.push_back(action.Text("DialogueID"));
  for (const SourceRow& radio : content.Rows("RadioInfo")) todo.push_back(radio.Text("DialogueID"));
  ContentCheck::Names shown;
  while (!todo.empty()) {
    const std::string id = std::move(todo.back());
    todo.pop_back();
    const SourceRow* talk = content.Find("DialogueInfo", id);
    if (!talk || !shown.insert(id).second) continue;
    todo.push_back(talk->Text("NextDialogueID"));
    for (int choice = 1; choice <= 12; ++choice) todo.push_back(talk->Text(Nth("Select{0}DialogueID", choice)));
  }
  return shown;
}

// The monologues that a trigger area, the end of a mission, an NPC or the code has spoken.
ContentCheck::Names SpokenMonologues(ContentCheck& content, const MapFinds& finds) {
  ContentCheck::Names spoken = finds.Monologues;
  spoken.insert(finds.CodeNames.begin(), finds.CodeNames.end());
  for (const SourceRow& mission : content.Rows("MissionInfo")) spoken.insert(mission.Text("CompleteMonologueID"));
  for (const SourceRow& action : content.Rows("NPCActionInfo")) spoken.insert(action.Text("MonologueID"));
  return spoken;
}

// The missions that something starts, and those that the chains lead on to from them. A monologue or dialogue that
// adds a mission starts it only if something ever shows it.
ContentCheck::Names ReachedMissions(ContentCheck& content, const MapFinds& finds) {
  std::vector<std::string> todo{kFirstMissionID};
  const std::pair<const char*, ContentCheck::Names> starters[] = {{"MonologueInfo", SpokenMonologues(content, finds)},
                                                                  {"DialogueInfo", ShownDialogues(content, finds)}};
  for (const auto& [table, shown] : starters) {
    for (const SourceRow& row : content.Rows(table)) {
      if (row.Bool("IsAddMission") && shown.contains(row.Key())) todo.push_back(row.Text("MissionID"));
    }
  }
  // Entering the zone of a world mission starts all of its missions.
  for (const SourceRow& zone : content.Rows("ZoneInfo")) {
    const SourceRow* operation =
        zone.Bool("IsWMissionA") ? content.Find("WorldMissionAInfo", zone.Text("WMissionAID")) : nullptr;
    for (int slot = 1; operation && slot <= 3; ++slot) todo.push_back(operation->Text(Nth("Mission{0}ID", slot)));
  }

  ContentCheck::Names reached;
  while (!todo.empty()) {
    const std::string id = std::move(todo.back());
    todo.pop_back();
    const SourceRow* mission = content.Find("MissionInfo", id);
    if (!mission || !reached.insert(id).second) continue;
    todo.push_back(mission->Text("NextMissionID"));
  }
  return reached;
}

// The story's chain of missions in order, from the first until one leads nowhere or back to an earlier one.
std::vector<const SourceRow*> Chain(ContentCheck& content) {
  std::vector<const SourceRow*> chain;
  ContentCheck::Names seen;
  for (const SourceRow* mission = content.Find("MissionInfo", kFirstMissionID);
       mission && seen.insert(mission->Key()).second;
       mission = content.Find("MissionInfo", mission->Text("NextMissionID"))) {
    chain.push_back(mission);
  }
  return chain;
}

// Missions that count the same thing share a counter, which runs only while one of them is open and is never reset.
std::string CounterOf(const SourceRow& mission) {
  return Format("{0}|{1}|{2}", mission.Text("MissionType"), mission.Text("MissionValue"), mission.Text("WMissionAID"));
}

// Along the chain, then, each such mission's target is a total: one that asks for several but is not above the last
// would be met by the first.
void CheckCounters(ContentCheck& content) {
  std::map<std::string, const SourceRow*> last;
  for (const SourceRow* mission : Chain(content)) {
    const SourceRow*& before = last[CounterOf(*mission)];
    const int target = mission->Int("MIssionCount");
    if (before && target > 1 && target <= before->Int("MIssionCount")) {
      content.Fault(*mission, "MIssionCount",
                    Format("must be above {0}: the counter it shares with {1} already stands there",
                           before->Int("MIssionCount"), before->Key()));
    }
    before = mission;
  }
}

// A survivor is rescued when the talk that its action row opens ends well; without one it is never counted.
void CheckRescues(ContentCheck& content) {
  const auto& missions = content.Rows("MissionInfo");
  if (std::ranges::none_of(missions, [](const SourceRow& m) { return m.Text("MissionType") == "Survivor"; })) return;
  for (const SourceRow& monster : content.Rows("MonsterInfo")) {
    if (monster.Text("MonterAI") != "NPC_Survivor") continue;
    const auto& actions = content.Rows("NPCActionInfo");
    if (std::ranges::none_of(actions, [&](const SourceRow& action) {
          return action.Text("NPCID") == monster.Key() && !action.Text("DialogueID").empty();
        })) {
      content.Fault(monster, "MonsterID", "needs an NPCActionInfo row with a dialogue, or no rescue of it ever counts");
    }
  }
}

// Whether a monster counts for a kill mission: by its check id for a Kill, by its camp for a TypeKill.
bool CountsFor(const SourceRow& mission, const SourceRow& monster) {
  return mission.Text("MissionType") == "Kill" ? monster.Text("MissionCheckID") == mission.Text("MissionValue")
                                               : monster.Text("MonsterCamp") == mission.Text("MissionValue");
}

// An operation counts only what is done on its own ground, and its ground is met once a visit: what its missions ask
// to be killed or rescued has to stand on its map, or the mission waits for a second day, or for ever.
void CheckOperations(ContentCheck& content, const MapFinds& finds) {
  for (const SourceRow& mission : content.Rows("MissionInfo")) {
    const std::string type = mission.Text("MissionType");
    const SourceRow* zone = content.Find("ZoneInfo", mission.Text("MissionZoneID"));
    if (!mission.Bool("IsWMissionA") || !zone || (type != "TypeKill" && type != "Kill" && type != "Survivor")) continue;
    const auto map = finds.Placed.find(zone->Text("ZoneDateID"));
    if (map == finds.Placed.end()) continue;
    int placed = 0;
    for (const auto& [monsterID, count] : map->second) {
      const SourceRow* monster = content.Find("MonsterInfo", monsterID);
      if (!monster) continue;
      const bool counts =
          type == "Survivor" ? monster->Text("MonterAI") == "NPC_Survivor" : CountsFor(mission, *monster);
      placed += counts ? count : 0;
    }
    const int wanted = std::max(1, mission.Int("MIssionCount"));
    if (placed < wanted) {
      content.Fault(mission, "MIssionCount",
                    Format("asks for {0}, but the map {1} places only {2} of them", wanted, map->first, placed));
    }
    // Someone to rescue can fall to the monsters before the squad gets to him; one whose group never comes back
    // leaves the rescue undone for good.
    if (type != "Survivor") continue;
    const auto once = finds.PlacedOnce.find(map->first);
    for (const std::string& monsterID : once == finds.PlacedOnce.end() ? std::set<std::string>{} : once->second) {
      const SourceRow* monster = content.Find("MonsterInfo", monsterID);
      if (monster && monster->Text("MonterAI") == "NPC_Survivor") {
        content.Fault(mission, "MissionType",
                      Format("rescues {0}, whom the map {1} places in a group that never comes back, so one who "
                             "falls before the rescue leaves it undone for good",
                             monsterID, map->first));
      }
    }
  }
}

// The mission line points at LocationX and LocationY when both are given; for a trigger mission that has to be
// inside the area it counts, on its zone's map, or the arrow leads the player to the wrong place.
void CheckTarget(ContentCheck& content, const MapFinds& finds, const SourceRow& mission, const SourceRow* zone) {
  const float x = mission.Float("LocationX"), y = mission.Float("LocationY");
  if (mission.Text("MissionType") != "Triger" || !zone || x == 0 || y == 0) return;
  const auto areas = finds.Areas.find(zone->Text("ZoneDateID"));
  if (areas == finds.Areas.end()) return;
  const bool inside = std::ranges::any_of(areas->second, [&](const MapFinds::Area& area) {
    return area.Value == mission.Text("MissionValue") && std::abs(x - area.X) <= area.Width / 2 &&
           std::abs(y - area.Y) <= area.Height / 2;
  });
  if (!inside) {
    content.Fault(mission, "LocationX",
                  Format("points at ({0}, {1}), outside every {2} area of the map {3}", x, y,
                         mission.Text("MissionValue"), areas->first));
  }
}

// The APEX posts call troops to where they stand (monsters/factions/ApexSites.h): a count of the camp can be made
// beside one for as long as it stands.
bool CallsTroops(const SourceRow& monster) {
  const std::string& ai = monster.Text("MonterAI");
  return ai == "Battle_N_APEX_Alarm" || ai == "Battle_N_APEX_RadarSite" || ai == "Battle_N_APEX_Radio";
}

// A group stands this near a kill mission's mark when the ground it spawns on, grown so, takes the mark in: about
// what a player who stands at the mark sees around it.
constexpr float kMarkSight = 8;

// A kill mission's mark leads the player to where its count can be made: the groups that stand at the mark place at
// least what is still to be killed, and the zone that it names at least as many. What is still to be killed is the
// mission's count less the total that the counter it shares along the chain already stands at.
void CheckKillMarks(ContentCheck& content, const MapFinds& finds) {
  std::map<std::string, int> before;  // the counter's total, by counter, at each mission of the chain
  std::map<std::string, int> already;
  for (const SourceRow* mission : Chain(content)) {
    const std::string counter = CounterOf(*mission);
    already[mission->Key()] = before[counter];
    before[counter] = std::max(before[counter], mission->Int("MIssionCount"));
  }
  for (const SourceRow& mission : content.Rows("MissionInfo")) {
    const std::string type = mission.Text("MissionType");
    const float x = mission.Float("LocationX"), y = mission.Float("LocationY");
    if ((type != "Kill" && type != "TypeKill") || x == 0 || y == 0) continue;
    const SourceRow* zone = content.Find("ZoneInfo", mission.Text("MissionZoneID"));
    if (!zone) continue;
    const auto groups = finds.Groups.find(zone->Text("ZoneDateID"));
    const auto total = already.find(mission.Key());
    const int wanted = std::max(1, mission.Int("MIssionCount")) - (total == already.end() ? 0 : total->second);
    int atMark = 0, inZone = 0;
    for (const MapFinds::Group& group :
         groups == finds.Groups.end() ? std::vector<MapFinds::Group>{} : groups->second) {
      int counted = 0;
      for (const auto& [monsterID, count] : group.Objs) {
        const SourceRow* monster = content.Find("MonsterInfo", monsterID);
        if (monster && mission.Text("MissionType") == "TypeKill" && CallsTroops(*monster) &&
            monster->Text("MonsterCamp") == mission.Text("MissionValue")) {
          counted += wanted;
        } else if (monster && CountsFor(mission, *monster)) {
          counted += count;
        }
      }
      inZone += counted;
      if (std::abs(x - group.X) <= group.Width / 2 + kMarkSight &&
          std::abs(y - group.Y) <= group.Height / 2 + kMarkSight)
        atMark += counted;
    }
    if (inZone < wanted) {
      content.Fault(mission, "MIssionCount",
                    Format("asks for {0} more, but the map {1} of its zone places only {2} that count", wanted,
                           zone->Text("ZoneDateID"), inZone));
    } else if (atMark < wanted) {
      content.Fault(mission, "LocationX",
                    Format("marks ({0}, {1}), where the groups of {2} place only {3} of the {4} still to be killed: "
                           "after them the arrow leads nowhere. Mark where they stand, or ask for fewer",
                           x, y, zone->Text("ZoneDateID"), atMark, wanted));
    }
  }
}

// A marked NPC's mission marks where the NPC stands in the mission's zone, or the arrow leads past it. One with no
// place is pointed at the NPC only while the NPC stands on the map the squad is on, so the place is wanted all the
// same.
constexpr float kBesideNpc = 3;

void CheckNpcMarks(ContentCheck& content, const MapFinds& finds) {
  for (const SourceRow& mission : content.Rows("MissionInfo")) {
    const float x = mission.Float("LocationX"), y = mission.Float("LocationY");
    const std::vector<std::string> npcs = mission.Items("FocusNPCID");
    const SourceRow* zone = content.Find("ZoneInfo", mission.Text("MissionZoneID"));
    if (npcs.size() != 1 || !zone) continue;
    const auto places = finds.NpcPlaces.find(zone->Text("ZoneDateID"));
    if (places == finds.NpcPlaces.end()) continue;
    const auto npc = places->second.find(npcs.front());
    if (npc == places->second.end()) continue;
    const auto [nx, ny] = npc->second;
    if (x == 0 || y == 0) {
      // A place on either axis counts as none: an NPC that stands on one is marked a little beside it.
      content.Fault(mission, "FocusNPCID",
                    Format("marks {0}, who stands at ({1}, {2}) on the map {3}, but gives no place (LocationX, "
                           "LocationY) for the mission line's arrow to lead there",
                           npcs.front(), nx, ny, places->first));
    } else if (std::hypot(nx - x, ny - y) > kBesideNpc) {
      content.Fault(mission, "LocationX",
                    Format("marks ({0}, {1}), but {2} stands at ({3}, {4}) on the map {5}", x, y, npcs.front(), nx, ny,
                           places->first));
    }
  }
}

// What is done wherever the squad is, so that the mission line needs nothing to point at: a skill used in a fight,
// gear taken apart from the backpack, ground explored, a word had with whoever is met.
bool DoneAnywhere(const std::string& type) {
  return type == "ActiveSkill" || type == "Disassemble" || type == "Exploring" || type == "Talking" ||
         type == "FindMember";
}

// Whether the map places something that the mission counts, which its line then points at while any of it stands.
bool PlacesWanted(ContentCheck& content, const MapFinds& finds, const SourceRow& mission, const std::string& map) {
  const std::string type = mission.Text("MissionType");
  if (type != "Kill" && type != "TypeKill" && type != "Survivor") return false;
  const auto placed = finds.Placed.find(map);
  if (placed == finds.Placed.end()) return false;
  return std::ranges::any_of(placed->second, [&](const auto& entry) {
    const SourceRow* monster = content.Find("MonsterInfo", entry.first);
    return monster && entry.second > 0 &&
           (type == "Survivor" ? monster->Text("MonterAI") == "NPC_Survivor" : CountsFor(mission, *monster));
  });
}

// In its own zone the mission line shows an arrow: to the place the mission gives, or else to the nearest of the NPCs
// it marks or of what it counts, standing on the zone's map. One with neither leaves the player to search the zone
// for what its text names. A zone whose map is not laid out yet is not checked.
void CheckWays(ContentCheck& content, const MapFinds& finds) {
  for (const SourceRow& mission : content.Rows("MissionInfo")) {
    const SourceRow* zone = content.Find("ZoneInfo", mission.Text("MissionZoneID"));
    if (!zone || DoneAnywhere(mission.Text("MissionType"))) continue;
    if (mission.Float("LocationX") != 0 && mission.Float("LocationY") != 0) continue;
    const std::string map = zone->Text("ZoneDateID");
    if (!finds.Placed.contains(map) && !finds.NpcPlaces.contains(map) && !finds.Areas.contains(map)) continue;
    const std::vector<std::string> npcs = mission.Items("FocusNPCID");
    const auto places = finds.NpcPlaces.find(map);
    const bool npcStands = places != finds.NpcPlaces.end() && std::ranges::any_of(npcs, [&](const std::string& npc) {
                             return places->second.contains(npc);
                           });
    if (npcs.empty() ? PlacesWanted(content, finds, mission, map) : npcStands) continue;
    content.Fault(mission, "MissionID",
                  Format("shows no arrow in {0}: it gives no place (LocationX, LocationY), and nothing that it marks "
                         "or counts stands on the map {1}",
                         zone->Key(), map));
  }
}

// A radio message waits on the HUD until it is opened. One sent as the last mission or the one before it ends comes
// too near the ending to be heard: it would wait in the camp after it, telling of a road already gone. What is said
// there is the leader's own (CompleteMonologueID), which is shown at once.
void CheckLastWords(ContentCheck& content) {
  for (const SourceRow& mission : content.Rows("MissionInfo")) {
    const bool last = mission.Key() == kEndingMissionID, eve = mission.Text("NextMissionID") == kEndingMissionID;
    if ((last || eve) && !mission.Text("CompleteRadioID").empty()) {
      content.Fault(mission, "CompleteRadioID",
                    Format("is sent as {0} ends, too near the ending to be heard, and would wait in the camp after it",
                           last ? "the last mission" : "the mission before the last"));
    }
  }
}

void CheckMissions(ContentCheck& content, const MapFinds& finds) {
  CheckNpcMarks(content, finds);
  CheckLastWords(content);
  CheckCounters(content);
  CheckKillMarks(content, finds);
  CheckRescues(content);
  CheckOperations(content, finds);
  const ContentCheck::Names reached = ReachedMissions(content, finds);
  for (const SourceRow& mission : content.Rows("MissionInfo")) {
    if (!reached.contains(mission.Key())) {
      content.Fault(mission, "MissionID",
                    Format("is never started: no mission leads to it from {0}, and no monologue or dialogue that "
                           "is ever shown, nor any world-mission zone, starts it",
                           kFirstMissionID));
    }
    // In a world mission's zone only the operation's own missions count.
    const SourceRow* zone = content.Find("ZoneInfo", mission.Text("MissionZoneID"));
    if (zone && zone->Bool("IsWMissionA") && mission.Text("WMissionAID") != zone->Text("WMissionAID")) {
      content.Fault(mission, "MissionZoneID", "is the zone of another world mission, where this one never counts");
    }
    // A zone still to be laid out names no map yet; once it does, the area has to be there.
    if (mission.Text("MissionType") == "Triger" && zone && !finds.Triggers.contains(mission.Text("MissionValue"))) {
      content.Fault(mission, "MissionValue", "is the value of no mission trigger on any map");
    }
    CheckTarget(content, finds, mission, zone);
    for (const std::string& npc : mission.Items("FocusNPCID")) {
      if (zone && !finds.Npcs.contains(npc)) {
        content.Fault(mission, "FocusNPCID", Format("marks {0}, who stands on no map", npc));
      }
    }
  }
  CheckWays(content, finds);
}

// Everything the player can come by without paying cash: what lies about, drops, is gathered, fished, granted,
// bought with what was found, crafted from it, cooked from it, or returned by taking it apart.
class Obtainable {
 public:
  Obtainable(ContentCheck& content, const MapFinds& finds) : Content(content) {
    for (const std::string& id : finds.Loot) Give(id);
    for (const SourceRow& monster : content.Rows("MonsterInfo")) TakeDrops(monster, 3);
    for (const SourceRow& door : content.Rows("DoorInfo")) TakeDrops(door, 3);
    for (const SourceRow& heap : content.Rows("GatheringObjInfo")) {
      if (finds.Gathering.contains(heap.Key())) TakeDrops(heap, kRewardSlots);
    }
    for (const SourceRow& talk : content.Rows("DialogueInfo")) {
      Give(talk.Text("RewardItem1ID"));
      Groups.insert(talk.Text("RewardRItem1ID"));
    }
    for (const SourceRow& operation : content.Rows("WorldMissionAInfo")) {
      for (int slot = 1; slot <= kRewardSlots; ++slot) Give(operation.Text(Nth("Reward{0}ItemID", slot)));
    }
    for (const SourceRow& character : content.Rows("CharInfo")) {
      for (const std::string& id : character.Items("ItemSet")) Give(id);
    }
    for (const SourceRow& point : content.Rows("FishingPointInfo")) {
      for (int slot = 1; slot <= kRewardSlots; ++slot) {
        if (const SourceRow* fish = content.Find("FishInfo", point.Text(Nth("SpawnFish{0}ID", slot))))
          Give(fish->Text("FishItemID"));
      }
    }
    for (const SourceRow& draw : content.Rows("RandItemInfo")) {
      if (Groups.contains(draw.Text("RandItemID"))) Give(draw.Text("ItemID"));
    }
    // What is found opens shops, recipes and dishes, which give more, until nothing new comes.
    for (bool more = true; more;) {
      const size_t before = Items.size();
      Shop();
      Craft();
      more = Items.size() != before;
    }
  }

  bool Has(const std::string& id) const { return Items.contains(id); }

 private:
  void Give(const std::string& id) {
    if (!id.empty()) Items.insert(id);
  }

  void TakeDrops(const SourceRow& row, int rewardSlots) {
    for (int slot = 1; slot <= rewardSlots; ++slot) Give(row.Text(Nth("Reward{0}ID", slot)));
    for (int slot = 1; slot <= 5; ++slot) Groups.insert(row.Text(Nth("RandItem{0}ID", slot)));
  }

  void Shop() {
    for (const SourceRow& offer : Content.Rows("ShopItemInfo")) {
      const std::string& price = offer.Text("PriceType");
      const bool free = price == "AD" || ((price.empty() || price == "Item") && Has(offer.Text("PayItemID")));
      if (!offer.Bool("IsSell") || !free) continue;
      for (int slot = 1; slot <= kShopItemSlots; ++slot) Give(offer.Text(Nth("Item{0}ID", slot)));
    }
  }

  bool HasAll(const SourceRow& recipe, const char* pattern, int slots) const {
    for (int slot = 1; slot <= slots; ++slot) {
      const std::string& id = recipe.Text(Nth(pattern, slot));
      if (!id.empty() && !Has(id)) return false;
    }
    return true;
  }

  void Craft() {
    for (const SourceRow& recipe : Content.Rows("ProductionInfo")) {
      const std::string& product = recipe.Text("ProductItemID");
      if (!recipe.Bool("IsOnlyDisassemble") && HasAll(recipe, "Material{0}ItemID", kMaterialSlots)) Give(product);
      if (!Has(product)) continue;
      for (int slot = 1; slot <= kMaterialSlots; ++slot) {
        if (recipe.Int(Nth("M{0}DisassembleCount", slot)) > 0) Give(recipe.Text(Nth("Material{0}ItemID", slot)));
      }
    }
    for (const SourceRow& dish : Content.Rows("CookingInfo")) {
      if (HasAll(dish, "Material{0}ItemID", 3)) Give(dish.Text("CookingItemID"));
    }
  }

  ContentCheck& Content;
  ContentCheck::Names Items, Groups;
};

constexpr const char* kNoSource =
    "can never be obtained: no loot, drop, heap, fish, reward, disassembly, recipe or shop row without cash gives it";

void CheckMaterials(ContentCheck& content, const MapFinds& finds) {
  const Obtainable obtainable(content, finds);
  const auto need = [&](const SourceRow& row, const std::string& column) {
    if (!row.Text(column).empty() && !obtainable.Has(row.Text(column))) content.Fault(row, column, kNoSource);
  };
  for (const SourceRow& recipe : content.Rows("ProductionInfo")) {
    if (recipe.Bool("IsOnlyDisassemble")) continue;
    for (int slot = 1; slot <= kMaterialSlots; ++slot) need(recipe, Nth("Material{0}ItemID", slot));
  }
  for (const SourceRow& dish : content.Rows("CookingInfo")) {
    for (int slot = 1; slot <= 3; ++slot) need(dish, Nth("Material{0}ItemID", slot));
  }
  for (const SourceRow& upgrade : content.Rows("NPCUpgradeInfo")) {
    for (int slot = 1; slot <= kMaterialSlots; ++slot) need(upgrade, Nth("Material{0}ID", slot));
  }
  for (const SourceRow& mission : content.Rows("MissionInfo")) {
    const std::string& type = mission.Text("MissionType");
    if (type == "Making" || type == "Cooking") need(mission, "MissionValue");
  }
  if (content.HasRow("ItemInfo", GameType::RepairToolsID) && !obtainable.Has(GameType::RepairToolsID)) {
    content.Fault(Format("content/tables: the repair tool {0} {1}", GameType::RepairToolsID, kNoSource));
  }
}

// The string literals of a file of code, outside comments; a character literal is stepped over.
void AddLiterals(std::string_view code, ContentCheck::Names& literals) {
  for (const std::string& text : Strings::Split(code, '\n')) {
    const std::string_view line = text;
    for (size_t at = 0; at < line.size() && line.substr(at, 2) != "//"; ++at) {
      const bool opensCharacter =
          line[at] == '\'' && (at == 0 || !std::isalnum(static_cast<unsigned char>(line[at - 1])));
      if (line[at] != '"' && !opensCharacter) continue;
      const size_t open = at;
      for (++at; at < line.size() && line[at] != line[open];) at += line[at] == '\\' ? 2 : 1;
      if (line[open] == '"') literals.insert(std::string(line.substr(open + 1, std::min(at, line.size()) - open - 1)));
    }
  }
}

void CheckCampaignOfPack(Pack& pack) {
  MapFinds finds;
  for (const Pack::Path& file : pack.Sources("maps", ".yaml")) {
    if (pack.NameOf(file, "maps").starts_with('_')) continue;
    pack.Try([&] {
      const Json map = ReadYaml(file);
      for (const Json& item : map["Loot"].Items()) finds.Loot.insert(item["ID"].ToText());
      for (const Json& heap : map["Gathering"].Items()) finds.Gathering.insert(heap["ID"].ToText());
      for (const Json& npc : map["Npcs"].Items()) {
        finds.Npcs.insert(npc["ID"].ToText());
        finds.NpcPlaces[pack.NameOf(file, "maps")][npc["ID"].ToText()] = {std::stof(npc["At"].At(0).ToText()),
                                                                          std::stof(npc["At"].At(1).ToText())};
      }
      std::map<std::string, int>& placed = finds.Placed[pack.NameOf(file, "maps")];
      std::set<std::string>& once = finds.PlacedOnce[pack.NameOf(file, "maps")];
      for (const Json& group : map["Mobs"].Items()) {
        const bool comesBack = !group.Has("Respawn") || group["Respawn"].AsBool();
        MapFinds::Group& found = finds.Groups[pack.NameOf(file, "maps")].emplace_back();
        found.X = std::stof(group["At"].At(0).ToText()), found.Y = std::stof(group["At"].At(1).ToText());
        found.Width = std::stof(group["Size"].At(0).ToText()), found.Height = std::stof(group["Size"].At(1).ToText());
        for (const Json& obj : group["Objs"].Items()) {
          placed[obj.At(0).ToText()] += std::stoi(obj.At(1).ToText());
          found.Objs[obj.At(0).ToText()] += std::stoi(obj.At(1).ToText());
          if (!comesBack) once.insert(obj.At(0).ToText());
        }
      }
      for (const Json& area : map["Triggers"].Items()) {
        if (area["Type"].ToText() == "MissionCount") {
          finds.Triggers.insert(area["Value"].ToText());
          finds.Areas[pack.NameOf(file, "maps")].push_back({.Value = area["Value"].ToText(),
                                                            .X = std::stof(area["At"].At(0).ToText()),
                                                            .Y = std::stof(area["At"].At(1).ToText()),
                                                            .Width = std::stof(area["Size"].At(0).ToText()),
                                                            .Height = std::stof(area["Size"].At(1).ToText())});
        }
        if (area["Type"].ToText() == "Monologue") finds.Monologues.insert(area["Value"].ToText());
      }
    });
  }
  for (const char* extension : {".h", ".cpp"}) {
    for (const Pack::Path& file : pack.Sources("../src", extension)) AddLiterals(ReadFile(file), finds.CodeNames);
  }
  const TableSources sources = TableSources::Read(pack);
  ContentCheck content(sources);
  CheckCampaign(content, finds);
  for (const std::string& fault : content.Faults) pack.Error(fault);
}

const PackCheck kCheck("campaign", CheckCampaignOfPack);

}  // namespace

void CheckCampaign(ContentCheck& content, const MapFinds& finds) {
  CheckMissions(content, finds);
  CheckMaterials(content, finds);
}
