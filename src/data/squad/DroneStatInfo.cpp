/*
 * Maps the drone table, one row for each drone and grade, and adds up what a row's seven skill
 * slots give. The key is a plain Index, so a drone is looked up by scanning for its ID and grade.
 */
#include "data/squad/DroneStatInfo.h"

#include "foundation/tables/DefineTable.h"

DEFINE_TABLE(int, DroneStatInfo) {
  COLUMNS(Index);
  COLUMNS(DroneID).Row("NPCInfo").Required();
  COLUMNS(Upgrade);
  COLUMNS(DroneDECS).TextKey();
  COLUMNS(DroneStatID).Row("MonsterInfo").Required();
  COLUMNS(DroneSkill1, DroneSkill1Value, DroneSkill2, DroneSkill2Value, DroneSkill3, DroneSkill3Value, DroneSkill4,
          DroneSkill4Value, DroneSkill5, DroneSkill5Value, DroneSkill6, DroneSkill6Value, DroneSkill7,
          DroneSkill7Value);
}

DRONE_STAT_INFO::Row DRONE_STAT_INFO::Get(std::string_view id, int upgrade) {
  return First([&](const DroneStatInfo& row) { return !id.empty() && row.DroneID == id && row.Upgrade == upgrade; });
}

void DRONE_STAT_INFO::GetDroneSkills(const Row& data, OrderedMap<eDroneSkill, float>& values) {
  if (!data) return;
  const std::pair<eDroneSkill, float> skills[] = {
      {data->DroneSkill1, data->DroneSkill1Value}, {data->DroneSkill2, data->DroneSkill2Value},
      {data->DroneSkill3, data->DroneSkill3Value}, {data->DroneSkill4, data->DroneSkill4Value},
      {data->DroneSkill5, data->DroneSkill5Value}, {data->DroneSkill6, data->DroneSkill6Value},
      {data->DroneSkill7, data->DroneSkill7Value},
  };
  for (const auto& [skill, value] : skills) {
    // Summing lets several slots or several drones share a skill: 10 already in the map plus slots
    // of 5 and 3 makes 18. None is skipped so that unused slots leave no entry.
    if (skill != eDroneSkill::None) values[skill] += value;
  }
}
