#pragma once

#include "data/TableAccessor.h"

// A person or a facility that stands in the world. Its saved record holds a grade, 0 being broken.
struct NPCInfo {
  std::string NPCID;
  std::string NPCName;  // text key
  int Class = 0;
  bool IsInteraction = false, ShowName = false, IsSurvivor = false;
  std::string NPCMapIcon;
  float MapIconScale = 0;
  std::string NPCIcon;        // in the menu of its window
  float MoveRadius = 0;       // of the circle that blocks movement; 0 for none
  Vec2 MoveCenter;            // of that circle
  std::string UpgradeTarget;  // the NPC whose repair this one offers
  float Scale = 0;
  float Height = 0;  // where its name and bubbles sit
  eNPCResourceType NPCResourceType{};
  int StartGrade = 0, UpgradeMax = 0;
  // By grade: the template "NPC/{0}" of a Prefab body, the skin of an Anim one.
  std::string NPCResource0, NPCResource1, NPCResource2, NPCResource3, NPCResource4, NPCResource5;
  // By grade: the slots of a storage.
  float NPCEffect1 = 0, NPCEffect2 = 0, NPCEffect3 = 0, NPCEffect4 = 0, NPCEffect5 = 0;
  std::string StatID, WeaponID, ActiveSkillID;
};

using NPCInfoTable = DataParser<std::string, NPCInfo>;

struct NPC_INFO : TableAccessor<NPCInfoTable> {
  // A grade that the NPC cannot have counts as its start grade.
  static std::string GetResource(const Row& data, int grade);
  static bool UseMapIcon(const Row& data);
  static std::string GetUpgradeTarget(std::string_view id);
};
