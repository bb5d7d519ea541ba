#pragma once

#include "foundation/Singleton.h"

struct ZoneInfo;

// The map that the squad is in.
class BgManager : public Singleton<BgManager> {
 public:
  void LoadBGM();
  static bool IsInside();
  static std::string CurMapID();
  static void UpdateMissionNPC();

  // Chooses and plays the music, or stops it.
  void PlayBGM(bool isPlay);
  static void SpawnNPC(const std::string& npcID);
  static void RemoveNPC(const std::string& npcID);
  static void UpdateNPC(const std::string& npcID, bool allUpdate);

  Shared<const ZoneInfo> ZoneData;
};
