// The shape of NPCs, missions, goals, dialogues and zones.

#include "packer/checks/Shapes.h"

CONTENT_RULE(NPCsHaveRowsForTheirGrades) {
  for (const SourceRow& npc : content.Rows("NPCInfo")) {
    const std::string& body = npc.Text("NPCResourceType");
    const int first = npc.Int("StartGrade"), last = npc.Int("UpgradeMax");
    // The max gives the start grade a pass even when UpgradeMax is lower or left out. From 1 to 3,
    // an Anim body needs animation rows for 1, 2 and 3, but upgrade rows for 1 and 2 alone, as
    // nothing follows the last grade.
    for (int grade = first; grade <= std::max(first, last); ++grade) {
      const Cells cells = {{"NPCID", npc.Key()}, {"Grade", std::to_string(grade)}};
      if (grade < last) RequireRow(content, "NPCUpgradeInfo", cells, &npc, "UpgradeMax");
      if (body == "Anim") RequireRow(content, "NPCAnimInfo", cells, &npc, "NPCResourceType");
    }
    if (body == "Char") RequireRow(content, "CharInfo", {{"CharID", npc.Key()}}, &npc, "NPCResourceType");
  }
  RequireNoGaps(content, "BedInfo", "Grade", 1);
}

CONTENT_RULE(SupportExistsAtEveryGrade) {
  for (const SourceRow& support : content.Rows("TacticalInfo")) {
    const SourceRow* npc = content.Find("NPCInfo", support.Key());
    // Support without an NPC of the same key is passed over. The columns asked for stop at Lv5,
    // however far the NPC can be upgraded.
    for (int grade = 1; npc && grade <= std::min(npc->Int("UpgradeMax"), 5); ++grade) {
      const std::string column = Format(support.Bool("IsSummon") ? "SummonLv{0}ID" : "WeaponLv{0}ID", grade);
      if (support.Text(column).empty()) content.Fault(support, column, "is needed, as the NPC reaches that grade");
    }
  }
}

CONTENT_RULE(MissionsCanBeCompleted) {
  RequireWith(content, "MissionInfo", "IsWMissionA", "WMissionAID");
  for (const SourceRow& mission : content.Rows("MissionInfo")) {
    if (mission.Text("MissionType") != "Kill") continue;
    // A Kill mission names its target by MissionCheckID, so some monster must carry that value for
    // a kill to count.
    RequireRow(content, "MonsterInfo", {{"MissionCheckID", mission.Text("MissionValue")}}, &mission, "MissionValue");
  }
  for (const SourceRow& operation : content.Rows("WorldMissionAInfo")) {
    for (int slot = 1; slot <= 3; ++slot) {
      const std::string rate = Format("Mission{0}Rate", slot);
      if (operation.Text(Format("Mission{0}ID", slot)).empty() && operation.Float(rate) != 0) {
        content.Fault(operation, rate, "must be 0 without a mission, or the progress never reaches 100%");
      }
    }
  }
}

// Each count must exceed the one before, starting from 0, so level 1 needs at least 1. Counts of
// 5, 8, 8 are faulted at level 3.
CONTENT_RULE(GoalCountsRise) {
  for (const SourceRow& goal : content.Rows("GoalInfo")) {
    if (goal.Int("GoalMaxLv") > 20) content.Fault(goal, "GoalMaxLv", "may be 20 at most");
    // The cap of 20 keeps the loop from asking for columns past Lv20GoalCount when GoalMaxLv has
    // just been faulted.
    for (int level = 1, before = 0; level <= std::min(goal.Int("GoalMaxLv"), 20); ++level) {
      const std::string count = Format("Lv{0}GoalCount", level);
      if (goal.Int(count) <= before) content.Fault(goal, count, Format("must be above {0}", before));
      // The count is taken over even after a fault, so the next level is measured against what the
      // row really holds.
      before = goal.Int(count);
    }
  }
}

CONTENT_RULE(TalkLeadsSomewhere) {
  RequireWith(content, "NPCActionInfo", "IsFunction", "Function");
  RequireWith(content, "MonologueInfo", "IsAddMission", "MissionID");
  RequireWith(content, "DialogueInfo", "IsAddMission", "MissionID");
  RequireWith(content, "DialogueInfo", "IsAuto", "NextDialogueID");
  for (const SourceRow& speech : content.Rows("DialogueInfo")) {
    bool hasChoice = false;
    for (int choice = 1; choice <= 12; ++choice) {
      // The & belongs to type alone; next is a string of its own that holds a column's name.
      const std::string &type = speech.Text(Format("Select{0}Type", choice)),
                        next = Format("Select{0}DialogueID", choice);
      // Both an empty type and "None" mean that the slot offers no choice. A speech without
      // choices must be set to IsAuto, and the rule above then asks for its NextDialogueID.
      hasChoice |= !type.empty() && type != "None";
      if (type == "Dialogue" && speech.Text(next).empty())
        content.Fault(speech, next, "is needed by a Dialogue choice");
    }
    if (!hasChoice && !speech.Bool("IsAuto")) content.Fault(speech, "IsAuto", "must be set when there are no choices");
  }
}

CONTENT_RULE(ZonesAreComplete) {
  RequireWith(content, "ZoneInfo", "IsWMissionA", "WMissionAID");
  RequireWith(content, "ZoneInfo", "HunterSpawn", "HunterID");
  // The order starts at 1 anew within each NightSpawnID.
  RequireNoGaps(content, "NightSpawnInfo", "SpawnOrder", 1, "NightSpawnID");
  if (std::ranges::none_of(content.Rows("ZoneInfo"), [](const SourceRow& zone) { return zone.Bool("IsBaseCamp"); })) {
    content.Fault("content/tables: ZoneInfo needs a base camp");
  }
}

CONTENT_RULE(DoorGroupsNameEachMonsterOnce) {
  for (const SourceRow& door : content.Rows("DoorInfo")) {
    for (int group = 1; group <= 3; ++group) {
      // The set is made anew for each group, so a monster may stand in two groups of one door but
      // not twice in the same one.
      std::set<std::string> monsters;
      for (int slot = 1; slot <= 3; ++slot) {
        const std::string column = Format("G{0}Monster{1}ID", group, slot);
        // Empty slots are skipped before the insert, or two of them would count as a repeated
        // monster.
        if (door.Text(column).empty() || monsters.insert(door.Text(column)).second) continue;
        content.Fault(door, column, "is already in this group");
      }
    }
  }
}
