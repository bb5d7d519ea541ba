#pragma once

#include "data/TableAccessor.h"

// A drone at one grade: the unit that joins the squad, and what it can do for it.
struct DroneStatInfo {
  int Index = 0;
  std::string DroneID;      // the base-camp NPC that is the drone
  int Upgrade = 0;          // its grade
  std::string DroneDECS;    // text key
  std::string DroneStatID;  // the unit
  eDroneSkill DroneSkill1{}, DroneSkill2{}, DroneSkill3{}, DroneSkill4{}, DroneSkill5{}, DroneSkill6{}, DroneSkill7{};
  float DroneSkill1Value = 0, DroneSkill2Value = 0, DroneSkill3Value = 0, DroneSkill4Value = 0, DroneSkill5Value = 0,
        DroneSkill6Value = 0, DroneSkill7Value = 0;
};

using DroneStatInfoTable = DataParser<int, DroneStatInfo>;

struct DRONE_STAT_INFO : TableAccessor<DroneStatInfoTable> {
  static Row Get(std::string_view id, int upgrade);
  // Adds the row's skills to those already in `values`.
  static void GetDroneSkills(const Row& data, OrderedMap<eDroneSkill, float>& values);
};
