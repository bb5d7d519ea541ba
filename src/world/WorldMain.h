#pragma once

#include "foundation/Singleton.h"

struct WorldMissionAInfo;

enum class eNightVision { None, On, Off };
NAMED_ENUM(eWorldMode, None, World, WorldMission);

// Conducts the world scene.
class WorldMain : public Singleton<WorldMain> {
 public:
  void Revival();
  void GoBasecamp();
  void Starting();
  void EventSkip();
  void GameOver(float delay);
  void MoveMap(const std::string& mapID, const std::string& beforeMapID, Vec3 dir);
  // Plays the cue in PlayNightVision, and clears it.
  void OnPlayNightVision();
  void UpdateWorldMissionRatio();
  void CallOsprey(const std::string& mapID, Vec3 pos);

  bool IsLoading = false;  // A zone is being entered.
  eNightVision PlayNightVision = eNightVision::None;
  Shared<const WorldMissionAInfo> WorldMissionData;
  eWorldMode CurWorldMode = eWorldMode::None;
  float WorldMissionRatio = 0;  // 0 to 1; 0 without a world mission
};
