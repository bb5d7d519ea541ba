/*
 * Moves the squad to another map in a routine that runs over several frames. Both MoveMap
 * overloads save and clear the old map, load the new one and end in _Move, which places the squad
 * and enters the map; they differ only in how the arrival point is found. IsMoving spans the whole
 * course, while IsLoading stays set until EnterMap clears it.
 */
#include "world/WorldMain.h"

#include "combat/CharManager.h"
#include "combat/ObjectManager.h"
#include "combat/fire/Projectile.h"
#include "player/USER.h"
#include "player/UserData.h"
#include "player/map/UserWorld.h"
#include "windows/title/UIWindowLoadingMain.h"
#include "world/BgManager.h"
#include "world/CameraFollow.h"
#include "world/FogManager.h"
#include "world/Gate.h"
#include "world/InteractionManager.h"
#include "world/MapData.h"
#include "world/MinimapCamera.h"

namespace {

constexpr float kArrivalStep = 0.5f;  // along the arrival direction, so that the squad does not stand on the gate

}  // namespace

void WorldMain::MoveMap(const std::string& mapID, const std::string& beforeMapID, Vec3 dir) {
  StartRoutine(_MoveMap(mapID, beforeMapID, dir));
}

void WorldMain::MoveMap(const std::string& mapID, Vec3 pos) { StartRoutine(_MoveMap(mapID, pos)); }

// The strings are taken by value because the routine outlives the call that passed them.
Routine WorldMain::_MoveMap(std::string mapID, std::string beforeMapID, Vec3 dir) {
  const Shared<const MapData> data = MapData::Load(mapID);
  // Tested before anything changes, so an unknown map or a request during another move leaves the
  // game untouched.
  if (!data || IsMoving) co_return;
  IsMoving = true;
  OnBeforeMoveMap();
  co_await _LoadForMove(mapID, data);

  Vec3 arrival{};
  // The gate is sought after the load, among the new map's gates. With a link at x = 10 and dir
  // (1, 0, 0) the squad arrives at x = 10.5; without a gate, arrival keeps its default.
  if (const Ref<Gate> gate = BgManager::FindGate(beforeMapID)) arrival = gate->LinkPos() + dir * kArrivalStep;
  co_await _Move(mapID, arrival);
}

Routine WorldMain::_MoveMap(std::string mapID, Vec3 pos) {
  const Shared<const MapData> data = MapData::Load(mapID);
  if (!data || IsMoving) co_return;
  IsMoving = true;
  OnBeforeMoveMap();
  co_await _LoadForMove(mapID, data);
  co_await _Move(mapID, pos);
}

Routine WorldMain::_LoadForMove(std::string, Shared<const MapData> data) {
  if (data->Inside) {
    // A room is small enough to build at once, without a loading screen.
    BgManager::Inst()->LoadMap(data);
    co_return;
  }
  UIWindowLoadingMain::Play();
  // Waits into the next frame, so the cleared objects are freed before the new map is built.
  co_await _ClearMemory();
  co_await BgManager::Inst()->_LoadMap(data);
}

void WorldMain::OnBeforeMoveMap() {
  USER::SAVE(true);
  IsLoading = true;
  if (InteractionManager::IsValid()) InteractionManager::StopAll(false);
  ClearObj();
  CharManager::Inst()->SetTeamUpdate(false);
}

void WorldMain::ClearObj() {
  CharManager::ClearAllEnemys();
  BgManager::ClearObj();
  ObjectManager::ClearObj();
}

Routine WorldMain::_Move(std::string mapID, Vec3 pos) {
  const Ref<CharManager> chars = CharManager::Inst();
  BaseChar::SetMoveRect(BgManager::RECT_MOVE());
  Projectile::SetArea(BgManager::RECT());
  chars->MoveTeams(pos, false);
  chars->CheckDrone();
  // Must precede the save below, which then records the new zone and position.
  USER::Data()->World->SetMap(mapID, pos);
  CameraFollow::Inst()->UpdateMinMax(BgManager::RECT_VIEW());
  MinimapCamera::UpdateMinMax();
  // The map wakes what lies near the minimap's view: it must not sweep there from where the last map left it.
  MinimapCamera::ForceUpdate();
  FogManager::Inst()->Load(BgManager::RECT(), mapID);
  co_await EndOfFrame{};

  chars->RefreshBuff();
  USER::SAVE(true);
  chars->SetTeamUpdate(true);
  UIWindowLoadingMain::Stop();
  // Cleared before EnterMap, since a move requested during the entry would otherwise be dropped.
  IsMoving = false;
  EnterMap();
  co_await EndOfFrame{};
}
