#pragma once

#include <set>

#include "packer/checks/ContentCheck.h"

// What the maps leave within the squad's reach, and what the code names.
struct MapFinds {
  ContentCheck::Names Loot;        // items lying on the ground
  ContentCheck::Names Gathering;   // gathering objects placed somewhere
  ContentCheck::Names Triggers;    // the values of the trigger areas that count for missions
  ContentCheck::Names Npcs;        // the NPCs that stand somewhere
  ContentCheck::Names Monologues;  // what the trigger areas have the leader say
  ContentCheck::Names CodeNames;   // the texts of the code's string literals, among them the ids it shows
  std::map<std::string, std::map<std::string, int>> Placed;  // by map: how many of each monster its groups place
  std::map<std::string, std::set<std::string>> PlacedOnce;   // by map: the monsters of its groups that never come back
  // By map: its groups of monsters, each with the centre and size of the ground it spawns on and what it places.
  struct Group {
    float X = 0, Y = 0, Width = 0, Height = 0;
    std::map<std::string, int> Objs;
  };
  std::map<std::string, std::vector<Group>> Groups;
  // By map: where each of its NPCs stands.
  std::map<std::string, std::map<std::string, std::pair<float, float>>> NpcPlaces;
  // By map: its mission trigger areas, each with its value, its centre and its size.
  struct Area {
    std::string Value;
    float X = 0, Y = 0, Width = 0, Height = 0;
  };
  std::map<std::string, std::vector<Area>> Areas;
};

// That the campaign can be played through: every mission is started by something the player reaches, one that
// counts a trigger area or marks an NPC finds it on a map once its zone is named, the place that a trigger mission
// points the player at lies in its area on its zone's map, and every material that a recipe, a
// dish, an upgrade, a repair or a mission needs can be come by without paying cash.
void CheckCampaign(ContentCheck& content, const MapFinds& finds);
