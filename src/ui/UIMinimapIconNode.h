#pragma once

#include "engine/Core.h"

class BaseChar;
class BaseObject;
class Building;
class Camera;
class Door;
class DropItemBox;
class EnemyChar;
class Gate;
class GuiRawImage;
class NPC;
class TeamChar;
class UIItemMinimapIcon;
class UIItemPinMinimapIcon;
struct Material;

// The layer of icons over a picture of the map: squad, monsters, NPCs, ways in and out, lost drops, mission targets
// and the player's pins. The HUD's minimap and the map window each have one. Icon positions are relative to the
// picture's pivot, where the layers have their origin.
class UIMinimapIconNode : public Component {
 public:
  static void Describe(Schema<UIMinimapIconNode>& schema);

  virtual void Init();
  // Grey without the drone's minimap skill, in colour with it.
  virtual void UpdateMaterial();
  virtual void UpdataIconPos(Ref<Camera> cam);
  virtual void UpdateIcon(Ref<Camera> cam, Ref<UIItemMinimapIcon> icon);

  void RemoveMat();
  void SetClickCallback(Callback<Ref<UIItemMinimapIcon>> callback) { ClickCallback = std::move(callback); }
  // Makes every icon afresh.
  void Refresh();

  // Each adds nothing when the object has an icon already.
  void AddIcon(Ref<BaseChar> teamChar);
  void AddIcon(Ref<EnemyChar> monster);
  void AddIcon(Ref<NPC> npc);
  void AddIcon(Ref<Building> building);
  void AddIcon(Ref<Gate> gate);
  void AddIcon(Ref<Door> door);
  void AddIcon(Ref<DropItemBox> box);

  Ref<UIItemMinimapIcon> GetIcon(Ref<BaseObject> obj) const;
  void DelIcon(Ref<BaseObject> obj, bool updateMission);
  // On a change of leader, so that the icons move between the leader's layer and the others'.
  void UpdateIcons(const std::vector<Ref<TeamChar>>& objs);
  void UpdateTeamIcon(Ref<BaseChar> team);
  void UpdatePCIcons();
  void UpdateMissions();
  void UpdatePins();

  void WhenDestroyed() override;

  Ref<GuiRawImage> Minimap;
  Ref<SceneNode> Node_NPC, Node_Char, Node_Leader, Node_Mission, Node_Pin;
  std::vector<Ref<UIItemMinimapIcon>> Icons;  // of objects
  std::vector<Ref<UIItemMinimapIcon>> Missions;
  std::vector<Ref<UIItemPinMinimapIcon>> Pins;
  Shared<Material> Mat;  // the grey one, while the drone's minimap skill is missing
  Callback<Ref<UIItemMinimapIcon>> ClickCallback;

 private:
  Ref<UIItemMinimapIcon> SpawnIcon(Ref<SceneNode> parent);
  void AddMissionIcon(Vec3 pos);
};

// The minimap of the field, drawn by the minimap camera and placed again every frame.
class UIItemMinimap : public UIMinimapIconNode {
 public:
  static void Describe(Schema<UIItemMinimap>& schema);

  void Init() override;
  // The cover that shows while the squad has lost its map.
  void UpdateDisable();

  void EachFrame() override;

  Ref<SceneNode> Disable;
};
