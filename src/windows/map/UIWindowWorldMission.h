#pragma once

#include "windows/map/LayoutItemMissionRow.h"

class GuiButton;
class UIWindowWorldMission;
struct WorldMissionInfo;

// One entry of the plain list of world missions; every one shows locked.
class LayoutItemWorldMission : public LayoutItemMissionRow {
 public:
  static void Describe(Schema<LayoutItemWorldMission>& schema);

  void Init(Ref<UIWindow> parentWin, Ref<SceneNode> parent, int index, Shared<const WorldMissionInfo> data);
  void UpdateInfo();
  void OnItemClick() override;

  Shared<const WorldMissionInfo> Data() const { return _data; }

  Ref<UIWindowWorldMission> WorldMissionWin;
  Ref<GuiButton> Btn;

 private:
  void OnAwake() override;

  Shared<const WorldMissionInfo> _data;
};

// The plain list of world missions: a name and a level each.
class UIWindowWorldMission : public UIWindowMissionList<const WorldMissionInfo, LayoutItemWorldMission> {
 public:
  static void Describe(Schema<UIWindowWorldMission>& schema);

  using UIWindow::Show;
  void Show() override;
  void SetInfo(Ref<LayoutItemWorldMission> cell) override;

  Ref<GuiLabel> Title, Level;
  Shared<const WorldMissionInfo> Data;
};
