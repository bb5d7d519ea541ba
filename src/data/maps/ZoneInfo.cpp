/*
 * Loads the zones and answers questions that join a zone's row with the state of the game: the
 * player's NPC records, the place, the weather and the hour.
 */
#include "data/maps/ZoneInfo.h"

#include "foundation/tables/DefineTable.h"
#include "player/USER.h"
#include "player/UserData.h"
#include "player/UserGameTime.h"
#include "player/UserNPC.h"
#include "world/BgManager.h"
#include "world/WeatherEffects.h"

DEFINE_TABLE(std::string, ZoneInfo) {
  COLUMNS(ZoneID);
  COLUMNS(ZoneName, ZoneLv);
  COLUMNS(IsWMissionA, WMissionAID).Row("WorldMissionAInfo");
  COLUMNS(IsBaseCamp, SpendDurability);
  COLUMNS(HunterSpawn, HunterID).Row("MonsterInfo");
  COLUMNS(WeatherID).Row("WeatherInfo");
  // The column is named because the night spawn table is keyed by Index, and one group can span
  // several rows.
  COLUMNS(NightSpawnID).Row("NightSpawnInfo", "NightSpawnID");
  COLUMNS(NightSpawnFrequency, NightSpawnMax);
  COLUMNS(BGM, BGMIndoor, AmbientDay, AmbientNight).Sound();
  COLUMNS(HeliPortNPCID).Row("NPCInfo");
  COLUMNS(ZoneDateID).Asset("map").Required();
  COLUMNS(InfoIcon).Sprite();
  COLUMNS(DayColor, NightColor, RainColor, InnerColor, UIMapColor);
  COLUMNS(MaxProgress).Positive();
  COLUMNS(WMEscapeLocation);
}

namespace {

PerRun<ZONE_INFO::Row> Basecamp;

}  // namespace

ZONE_INFO::Row ZONE_INFO::GetBasecamp() {
  // The first base camp row found is kept; as long as there is none, each call searches again.
  if (!*Basecamp) *Basecamp = First([](const ZoneInfo& row) { return row.IsBaseCamp; });
  return *Basecamp;
}

bool ZONE_INFO::EnabledHeliLanding(const Row& row) {
  // Comes first so that no NPC record is made for an empty id.
  if (row->HeliPortNPCID.empty()) return false;
  const Shared<UserNPC> helipad = USER::GetNPC(row->HeliPortNPCID, true);
  return helipad && helipad->Grade > 0;
}

Rgba ZONE_INFO::GetVignette(const Row& row) {
  if (!row) return Rgba::FromHex(0x9A9A9A);
  // The order of the checks is the priority: indoors beats weather, and weather beats the hour, so
  // rain at night shows RainColor. Any weather but None uses that colour.
  if (BgManager::IsInside()) return row->InnerColor;
  if (WeatherEffects::Cur() != eWeather::None) return row->RainColor;
  return USER::Data()->GameTime->IsNight() ? row->NightColor : row->DayColor;
}
