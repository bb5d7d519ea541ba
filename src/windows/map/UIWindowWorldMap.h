#pragma once

#include "ui/framework/UIWindow.h"

class GuiLabel;
class GuiScroll;
class UIItemWorldMapTile;
enum class eWorldMapMoreInfoType;

// The map of all zones as a grid of tiles: which are discovered, where the squad is, where missions wait. In teleport
// mode a tile with a landing flies the squad there.
class UIWindowWorldMap : public UIWindow {
 public:
  static void Describe(Schema<UIWindowWorldMap>& schema);

  using UIWindow::Show;
  void Show(const std::string& mapID, bool teleport, bool emp);
  // Lays the zones of a world map out under `node` as tiles, centred on it; the board of operations shows them too.
  static std::vector<Ref<UIItemWorldMapTile>> SpawnTiles(const std::string& mapID, Ref<SceneNode> node, bool teleport,
                                                         bool emp, eWorldMapMoreInfoType type);
  void Load(eWorldMapMoreInfoType type);
  void Refresh(eWorldMapMoreInfoType type);
  void UpdateMoreInfo(eWorldMapMoreInfoType type);
  // Steps to the next read-out.
  void OnMoreInfo();

  Ref<GuiLabel> Title;
  Ref<SceneNode> TileNode;
  Ref<GuiLabel> MoreInfoValue;
  Ref<GuiScroll> Scroll;  // the grid is dragged about; it opens on the squad's zone
  std::vector<Ref<UIItemWorldMapTile>> Tiles;
  std::string CurMapID;
  bool CurTeleport = false;
  bool CurEmp = false;  // the flight is the emergency transport

 private:
  void RevealSquad();
};
