/*
 * Lets a character act on the event area it stands at. FindEventArea looks for a trigger with a
 * known tag, and OnEventArea hands its node to Treat, Open or Pass. Each of these starts a timed
 * GateManager::Loading with a message and a callback that does the actual work at the end.
 */
#include "combat/TeamChar.h"

#include "combat/InjuryObj.h"
#include "data/texts/TextData.h"
#include "engine/physics/TriggerWorld.h"
#include "player/GameUtil.Camp.h"
#include "world/BgManager.h"
#include "world/Door.h"
#include "world/GameUtil.World.h"
#include "world/Gate.h"
#include "world/GateManager.h"
#include "world/WorldMain.h"

namespace {

constexpr float kDoorTime = 1;  // seconds
constexpr float kGateTime = 2;

void Treat(LifeRef<InjuryObj> marker) {
  if (!marker) return;
  // By the time that the bar is full, the marker may be lying under somebody else.
  const auto revive = [marker] {
    if (marker) marker->OnRevive();
  };
  GateManager::Loading(marker->ReviveTime(), marker->NodeRef(), STRING::Get("TXT_TREATING"), false, {Unowned, revive});
}

void Open(Ref<Door> door) {
  if (!door) return;
  GateManager::Loading(kDoorTime, door->NodeRef(), STRING::Get("TXT_UI_OPEN_DOOR"), true, {door.Get(), &Door::Open});
}

const char* MessageOf(const Gate& gate) {
  switch (gate.Type()) {
    case eMapGateType::Exit:
    case eMapGateType::Exit_T:
    case eMapGateType::Exit_R:
      return "TXT_UI_MOVE_OUTSIDE";
    case eMapGateType::StairsUp:
      return "TXT_UI_MOVE_UPSTAIRS";
    case eMapGateType::StairsDown:
      return "TXT_UI_MOVE_DOWNSTAIRS";
    default:
      return gate.IsBuildingGate ? "TXT_UI_MOVE_INSIDE" : "TXT_UI_MOVE";
  }
}

void Pass(Ref<Gate> gate) {
  if (!gate) return;
  // The story check comes before the loading, so a refused gate shows its monologue and starts no
  // bar.
  if (!gate->ConfirmStory()) return gate->ShowFailMonologue();
  // Only the plain Exit type counts, not Exit_T or Exit_R. Leaving a building outside the base
  // camp gives an arrival direction of (0, -1, 0), any other move gives zero.
  const bool leavesBuilding = gate->Type() == eMapGateType::Exit && BgManager::IsInside() && !GameUtil::IsBaseCamp();
  // The target map and direction are fixed when the loading starts; the current map is read when
  // the move runs.
  const auto move = [mapID = gate->LinkMapID, arrivalDir = Vec3(0, leavesBuilding ? -1 : 0, 0)] {
    WorldMain::Inst()->MoveMap(mapID, BgManager::CurMapID(), arrivalDir);
  };
  GateManager::Loading(kGateTime, gate->NodeRef(), STRING::Get(MessageOf(*gate)), true, {gate, move});
}

}  // namespace

Ref<SceneNode> TeamChar::FindEventArea() const {
  constexpr Vec3 kIntoScreen(0, 0, 1);
  constexpr float kDepth = 2;
  // The ray starts 2 before the character and ends at its depth: at z = 5 it covers 3 to 5.
  // Triggers without an event tag are skipped, so one lying in front does not hide an area.
  for (const TriggerHit& hit :
       TriggerWorld::RaycastAll(GetNode().Position() - kIntoScreen * kDepth, kIntoScreen, kDepth)) {
    if (GameUtil::ConvertEventArea(hit.Shape->GetNode().Tag) != eEventAreaType::None) return hit.Shape->NodeRef();
  }
  return {};
}

void TeamChar::OnEventArea() {
  const Ref<SceneNode> area = FindEventArea();
  if (!area) return;
  switch (GameUtil::ConvertEventArea(area->Tag)) {
    case eEventAreaType::EA_Injury:
      // The node may lack the component that its tag suggests; the helpers then get an empty
      // reference and do nothing.
      return Treat(area->Get<InjuryObj>());
    case eEventAreaType::EA_Door:
      return Open(area->Get<Door>());
    case eEventAreaType::EA_Gate:
      return Pass(area->Get<Gate>());
    case eEventAreaType::None:
      return;
  }
}
