#include "world/BgManager.h"

#include "data/maps/ZoneInfo.h"
#include "world/MapData.h"

std::string BgManager::CurMapID() { return IsValid() && Inst()->CurMapData ? Inst()->CurMapData->ID : ""; }

bool BgManager::IsInside() { return IsValid() && Inst()->CurMapData && Inst()->CurMapData->Inside; }

std::string BgManager::ZoneID() { return IsValid() && Inst()->ZoneData ? Inst()->ZoneData->ZoneID : ""; }

std::string BgManager::WeatherID() { return IsValid() && Inst()->ZoneData ? Inst()->ZoneData->WeatherID : ""; }

Rect2 BgManager::RECT() { return IsValid() ? Inst()->BgRect : Rect2(); }

Rect2 BgManager::RECT_MOVE() { return IsValid() ? Inst()->BgMoveRect : Rect2(); }

Rect2 BgManager::RECT_CAM() { return IsValid() ? Inst()->BgCameraRect : Rect2(); }

void BgManager::UpdateMissionNPC() { NotBuilt(); }
void BgManager::PlayBGM(bool) { NotBuilt(); }
void BgManager::LoadBGM() { NotBuilt(); }
void BgManager::SpawnNPC(const std::string&) { NotBuilt(); }
void BgManager::RemoveNPC(const std::string&) { NotBuilt(); }
void BgManager::UpdateNPC(const std::string&, bool) { NotBuilt(); }
void BgManager::EachFrame() {}

Vec2 BgManager::GetValidPoint(Vec2 point) {
  NotBuilt();
  return point;
}

void BgManager::AddDropItemBox(Ref<DropItemBox>) { NotBuilt(); }

void BgManager::DelDropItemBox(Ref<DropItemBox>) { NotBuilt(); }
