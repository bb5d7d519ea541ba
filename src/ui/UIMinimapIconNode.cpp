/*
 * Keeps the marks of a map picture in step with the world. Refresh rebuilds them from the
 * characters, the map's objects, the missions and the pins, while the smaller calls change one
 * group or one object in between. Marks live in three lists, for objects, missions and pins, and
 * the parent node they are spawned under sets their layer. Nothing is placed by the rebuild as a
 * whole: UpdataIconPos has to run with the camera that drew the picture, which the field's minimap
 * does each frame.
 */
#include "ui/UIMinimapIconNode.h"

#include "combat/CharManager.h"
#include "combat/TeamChar.h"
#include "data/npcs/NPCInfo.h"
#include "engine/gui/GuiImage.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Screen.h"
#include "foundation/Extension.Gui.h"
#include "foundation/GameColor.h"
#include "foundation/ObjectPool.h"
#include "foundation/Util.Scene.h"
#include "monsters/EnemyChar.h"
#include "monsters/NPC.h"
#include "monsters/TeamDrone.h"
#include "player/GameUtil.Camp.h"
#include "player/USER.h"
#include "player/UserData.h"
#include "player/map/UserSpawn.h"
#include "player/map/UserWorld.h"
#include "player/story/UserTutorial.h"
#include "ui/UIItemMinimapIcon.h"
#include "world/BgManager.h"
#include "world/Building.h"
#include "world/Door.h"
#include "world/DropItemBox.h"
#include "world/FogManager.h"
#include "world/Gate.h"
#include "world/MapData.h"
#include "world/MinimapCamera.h"

REGISTER_COMPONENT(UIMinimapIconNode);
REGISTER_COMPONENT(UIItemMinimap);

namespace {

struct GateLook {
  std::string Sprite;  // empty: no icon
  Rgba Color = Rgba::White;
};

// Stairs are grey once nothing is left to gather on the floors they lead to.
Rgba StairsColor(const Gate& gate, bool searchDown) {
  return MapData::IsRemainGatheringObj(MapData::Load(gate.LinkMapID), true, searchDown, false)
             ? Rgba::White
             : GameColor::NotInGatheringObj;
}

// The gate's type decides first, and its direction counts only for types not named here. A gate
// that matches neither gets an empty sprite, and AddIcon then gives it no mark.
GateLook LookOf(const Gate& gate) {
  switch (gate.Type()) {
    case eMapGateType::Exit:
      return {"UI_Minimap_Icon_Exit"};
    case eMapGateType::StairsUp:
      return {"UI_Minimap_Icon_ArrowUp", StairsColor(gate, false)};
    case eMapGateType::StairsDown:
      return {"UI_Minimap_Icon_ArrowDown", StairsColor(gate, true)};
    case eMapGateType::Exit_T:
      return {"UI_Minimap_Icon_ArrowUp"};
    case eMapGateType::Exit_R:
      return {"UI_Minimap_Icon_ArrowRight"};
    default:
      break;
  }
  switch (gate.DirType) {
    case eMapGateDirType::Up:
      return {"UI_Minimap_Icon_ArrowUp"};
    case eMapGateDirType::Left:
      return {"UI_Minimap_Icon_ArrowLeft"};
    case eMapGateDirType::Right:
      return {"UI_Minimap_Icon_ArrowRight"};
    case eMapGateDirType::Down:
      return {"UI_Minimap_Icon_ArrowDown"};
    default:
      return {};
  }
}

// Whether anything is left to gather behind a building's door, on whichever floors its stairs reach.
bool IsRemainInside(const Building& building) {
  // A building without a gate, or whose inside does not load, counts as still having something, so
  // its door is not greyed on missing data.
  if (!building.MyGate) return true;
  const auto inside = MapData::Load(building.MyGate->LinkMapID);
  if (!inside) return true;
  // The first gate that is not an exit tells which way the search goes. StairsDown, or no such
  // gate at all, searches down; if StairsUp comes first, searchDown is false.
  const auto stairs =
      std::ranges::find_if(inside->Gates, [](const MapGateData& g) { return g.Type != eMapGateType::Exit; });
  const bool searchDown = stairs == inside->Gates.end() || stairs->Type == eMapGateType::StairsDown;
  return MapData::IsRemainGatheringObj(inside, true, searchDown, true);
}

template <class T>
void RemoveAll(std::vector<Ref<T>>& icons) {
  // The list is emptied before the first Remove, so the loop works on its own copy and the member
  // never holds marks already given back to the pool.
  for (const auto& icon : std::exchange(icons, {})) {
    if (icon) icon->Remove();
  }
}

}  // namespace

void UIMinimapIconNode::Describe(Schema<UIMinimapIconNode>& schema) {
  FIELDS(Minimap, Node_NPC, Node_Char, Node_Leader, Node_Mission, Node_Pin);
}

void UIMinimapIconNode::Init() { UpdateMaterial(); }

// The picture is grey until the drone's Minimap skill is there. Call this again when the skill may
// have changed: the material is made once and kept, and dropping it takes effect on the picture at
// the last line.
void UIMinimapIconNode::UpdateMaterial() {
  if (GameUtil::HasDroneSkill(eDroneSkill::Minimap)) {
    RemoveMat();
  } else if (!Mat) {
    Mat = MakeShared<Material>(Shader::Grayscale);
    Mat->SetFloat("_GrayscaleAmount", 1);
  }
  if (Minimap) Minimap->Material = Mat;
}

void UIMinimapIconNode::RemoveMat() { Mat = nullptr; }

void UIMinimapIconNode::WhenDestroyed() {
  RemoveMat();
  RemoveAll(Icons);
}

Ref<UIItemMinimapIcon> UIMinimapIconNode::SpawnIcon(Ref<SceneNode> parent) {
  return ObjectPool::Spawn<UIItemMinimapIcon>(parent);
}

// The rebuild

void UIMinimapIconNode::Refresh() {
  // The old marks must go first, because the AddIcon overloads skip an object that already has one
  // and would leave its old look in place.
  RemoveAll(Icons);
  if (CharManager::IsValid()) {
    const auto& chars = *CharManager::Inst();
    for (const auto& member : chars.Teams) AddIcon(Ref<BaseChar>(member));
    if (const auto robot = chars.GetDroneBF()) AddIcon(Ref<BaseChar>(robot));
    for (const auto& monster : chars.FindMapIconMonsters()) AddIcon(monster);
  }
  if (BgManager::IsValid()) {
    const auto& bg = *BgManager::Inst();
    for (const auto& npc : bg.Npcs) AddIcon(npc);
    for (const auto& building : bg.Buildings) AddIcon(building);
    for (const auto& gate : bg.Gates) AddIcon(gate);
    for (const auto& door : bg.Doors) AddIcon(door);
    // Of the dropped boxes, only those marked as lost get a mark.
    for (const auto& box : bg.DropItems) {
      if (box && box->UserData && box->UserData->IsLost) AddIcon(box);
    }
  }
  UpdateMissions();
  UpdatePins();
}

// Finds a mark by its bound object. A mark whose object's life has ended gives an empty Obj, and
// the null check above the search keeps an empty `obj` from matching it.
Ref<UIItemMinimapIcon> UIMinimapIconNode::GetIcon(Ref<BaseObject> obj) const {
  if (!obj) return nullptr;
  const auto found = std::ranges::find_if(Icons, [&](const auto& icon) { return icon && icon->Obj() == obj; });
  return found == Icons.end() ? nullptr : *found;
}

void UIMinimapIconNode::AddIcon(Ref<BaseChar> teamChar) {
  if (!teamChar || GetIcon(teamChar)) return;
  // The layer is chosen here, at the spawn. UpdateTeamIcon later changes only sprite and colour,
  // so a change of leader needs UpdateIcons to move the marks between layers.
  const bool leader = teamChar == Ref<BaseChar>(CharManager::LeaderInst());
  const auto icon = SpawnIcon(leader ? Node_Leader : Node_Char);
  if (!icon) return;
  icon->Set(teamChar);
  Icons.push_back(icon);
}

void UIMinimapIconNode::AddIcon(Ref<EnemyChar> monster) {
  if (!monster || GetIcon(monster)) return;
  const auto icon = SpawnIcon(Node_NPC);
  if (!icon) return;
  icon->Set(monster);
  Icons.push_back(icon);
}

void UIMinimapIconNode::AddIcon(Ref<NPC> npc) {
  if (!npc || GetIcon(npc) || !NPC_INFO::UseMapIcon(npc->Data)) return;
  const auto icon = SpawnIcon(Node_NPC);
  if (!icon) return;
  icon->Set(npc);
  Icons.push_back(icon);
}

void UIMinimapIconNode::AddIcon(Ref<Building> building) {
  // A building whose gate is missing or switched off gets no mark.
  if (!building || GetIcon(building) || !building->MyGate || !building->MyGate->GetNode().IsActiveSelf()) return;
  const auto door = SpawnIcon(Node_NPC);
  if (!door) return;
  door->Set(building, "UI_Minimap_Icon_Door", false);
  Ref<UIItemMinimapIcon> check;
  if (!IsRemainInside(*building)) {
    door->SetIconColor(GameColor::NotInGatheringObj);
    if ((check = SpawnIcon(Node_NPC))) {
      // The check mark is set by place and not by building, so GetIcon(building) finds the door's
      // mark and not this one. The offset moves it 20 layer units off the door so the two do not
      // overlap at one point.
      check->Set(door->WorldPos(), "UI_Minimap_Icon_Checkmark", false);
      check->SetUIOffset({0, 20});
    }
  }
  Icons.push_back(door);
  if (check) Icons.push_back(check);
}

void UIMinimapIconNode::AddIcon(Ref<Gate> gate) {
  if (!gate || GetIcon(gate)) return;
  const GateLook look = LookOf(*gate);
  if (look.Sprite.empty()) return;
  const auto icon = SpawnIcon(Node_NPC);
  if (!icon) return;
  icon->Set(gate, look.Sprite, false);
  icon->SetIconColor(look.Color);
  Icons.push_back(icon);
}

void UIMinimapIconNode::AddIcon(Ref<Door> door) {
  // Only closed doors are marked, so a door that opens later needs DelIcon to lose its mark.
  if (!door || GetIcon(door) || door->IsOpen) return;
  const auto icon = SpawnIcon(Node_NPC);
  if (!icon) return;
  icon->Set(door, "UI_Minimap_Icon_Door_1", false);
  Icons.push_back(icon);
}

void UIMinimapIconNode::AddIcon(Ref<DropItemBox> box) {
  if (!box || GetIcon(box)) return;
  const auto icon = SpawnIcon(Node_NPC);
  if (!icon) return;
  icon->Set(box, "UI_Minimap_Icon_Item", true);
  icon->SetIconColor(GameColor::Mission);
  Icons.push_back(icon);
  // Places the new mark at once, where the other overloads leave it to the next UpdataIconPos.
  if (MinimapCamera::IsValid()) UpdateIcon(MinimapCamera::Inst()->Cam, icon);
}

void UIMinimapIconNode::DelIcon(Ref<BaseObject> obj, bool updateMission) {
  if (const auto icon = GetIcon(obj)) {
    // Taken off the list before Remove, which clears the bound object and returns the mark to the
    // pool.
    std::erase(Icons, icon);
    icon->Remove();
  }
  if (updateMission) UpdateMissions();
}

// Removes and adds each member again, so that the leader and the others land in their proper
// layers. Missions are not rebuilt, since they do not depend on the team's marks.
void UIMinimapIconNode::UpdateIcons(const std::vector<Ref<TeamChar>>& objs) {
  for (const auto& member : std::vector(objs)) {
    DelIcon(member, false);
    AddIcon(Ref<BaseChar>(member));
  }
}

void UIMinimapIconNode::UpdateTeamIcon(Ref<BaseChar> team) {
  if (const auto icon = GetIcon(team)) icon->UpdateTeamIcon(team);
}

void UIMinimapIconNode::UpdatePCIcons() {
  for (const auto& icon : std::vector(Icons)) {
    if (!icon) continue;
    if (const auto c = icon->Obj().As<BaseChar>()) icon->UpdateTeamIcon(c);
  }
}

// Mission markers and pins

void UIMinimapIconNode::AddMissionIcon(Vec3 pos) {
  const auto icon = SpawnIcon(Node_Mission);
  if (!icon) return;
  icon->Set(pos, "UI_Minimap_Icon_Mission", true);
  icon->SetIconColor(GameColor::Mission);
  // A negative pivot lies outside the mark by an eighth of its height, so one 40 units high starts
  // 5 units away from its target and does not cover it.
  icon->SetPivot({0.5f, -0.125f});
  Missions.push_back(icon);
}

// NPC markers keep the place the NPC had at this call, so it must run again for an NPC that has
// moved.
void UIMinimapIconNode::UpdateMissions() {
  RemoveAll(Missions);
  for (const auto& npc : BgManager::GetNPCList(USER::GetMissionNPCList())) {
    if (npc) AddMissionIcon(npc->GetNode().Position());
  }
  // Inside a building the zone's mission places are left out, and just the NPC markers remain. The
  // base camp is the exception and shows both.
  if (BgManager::IsInside() && !GameUtil::IsBaseCamp()) return;
  for (const Vec3& pos : USER::GetMissionPosList(BgManager::ZoneID())) AddMissionIcon(pos);
}

void UIMinimapIconNode::UpdatePins() {
  // The old pins go even when there is no world to read new ones from.
  RemoveAll(Pins);
  const auto world = USER::Data()->World;
  if (!world) return;
  for (const auto& pin : world->GetPins(BgManager::CurMapID(), false)) {
    const auto icon = ObjectPool::Spawn<UIItemPinMinimapIcon>(Node_Pin);
    if (!icon) continue;
    // The layer's callback takes any icon; a pin hands itself on as one. Without one, as on the field's minimap, a
    // pin takes no touches.
    Callback<Ref<UIItemPinMinimapIcon>> onClick;
    if (const auto callback = ClickCallback) {
      onClick = {this, [callback](Ref<UIItemPinMinimapIcon> pinIcon) { callback(pinIcon); }};
    }
    icon->Set(pin, std::move(onClick));
    Pins.push_back(icon);
  }
}

// Placing

void UIMinimapIconNode::UpdataIconPos(Ref<Camera> cam) {
  if (!cam) return;
  // The loops run over copies, so a list that changes during the pass does not break them.
  for (const auto& icon : std::vector(Icons)) UpdateIcon(cam, icon);
  for (const auto& icon : std::vector(Missions)) UpdateIcon(cam, icon);
  for (const auto& icon : std::vector(Pins)) UpdateIcon(cam, icon);
}

void UIMinimapIconNode::UpdateIcon(Ref<Camera> cam, Ref<UIItemMinimapIcon> icon) {
  if (!Minimap || !cam || !icon) return;
  // The size must be that of the image the camera draws into: its render target, or the screen
  // when it has none. With an empty size there is no scale to convert by, so the mark stays where
  // it was.
  const Vec2 textureSize = cam->Target ? cam->Target->Size() : Vec2(Screen::Width(), Screen::Height());
  if (textureSize.x <= 0 || textureSize.y <= 0) return;
  icon->UpdateIcon(Extension::WorldToImagePoint(Minimap, cam, icon->WorldPos(), textureSize));
}

// The field's minimap

void UIItemMinimap::Describe(Schema<UIItemMinimap>& schema) {
  schema.Inherit<UIMinimapIconNode>();
  FIELDS(Disable);
}

void UIItemMinimap::Init() {
  // The picture shows the minimap camera's render texture, so that camera must exist by now;
  // without it the texture is left as it is.
  if (MinimapCamera::IsValid() && Minimap) Minimap->Texture = MinimapCamera::Inst()->GetRT();
  UpdateMaterial();
}

void UIItemMinimap::UpdateDisable() { Util::SetActive(Disable, USER::Tutorial()->IsLostMap()); }

void UIItemMinimap::EachFrame() {
  // Placed anew each frame, since the camera and the followed objects may have moved. The same
  // pass renews what fog hides.
  if (MinimapCamera::IsValid()) UpdataIconPos(MinimapCamera::Inst()->Cam);
}
