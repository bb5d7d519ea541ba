#pragma once

#include "data/TableAccessor.h"

// The rules and the mood of one zone of the world.
struct ZoneInfo {
  std::string ZoneID;
  std::string ZoneName;
  int ZoneLv = 0;
  bool IsWMissionA = false;
  std::string WMissionAID;
  bool IsBaseCamp = false;
  bool SpendDurability = false;  // equipment wears here
  bool HunterSpawn = false;
  std::string HunterID;
  std::string WeatherID;
  std::string NightSpawnID;
  float NightSpawnFrequency = 0;  // seconds between two attempts
  int NightSpawnMax = 0;          // alive at once
  std::string BGM, BGMIndoor, AmbientDay, AmbientNight;
  std::string HeliPortNPCID;
  std::string ZoneDateID;  // the map file is "MapData/{0}"
  std::string InfoIcon;    // on its cell of the world map
  // Of the vignette.
  Rgba DayColor = Rgba::Clear, NightColor = Rgba::Clear, RainColor = Rgba::Clear, InnerColor = Rgba::Clear;
  Rgba UIMapColor = Rgba::Clear;
  float MaxProgress = 0;  // the share of its fog cells that counts as fully explored
  Vec3 WMEscapeLocation;  // where the squad is put when it escapes during a world mission
};

using ZoneInfoTable = DataParser<std::string, ZoneInfo>;

struct ZONE_INFO : TableAccessor<ZoneInfoTable> {
  static Row GetByDataID(std::string_view dataID) { return First(&ZoneInfo::ZoneDateID, dataID); }
  static Row GetBasecamp();
  // Whether the zone's helipad is in repair. Makes the player's record of that NPC when there is none.
  static bool EnabledHeliLanding(const Row& row);
  static std::string GetAmbient(const Row& row, bool isDay) { return isDay ? row->AmbientDay : row->AmbientNight; }
  // The colour for where the squad is now, the weather and the hour.
  static Rgba GetVignette(const Row& row);
};
