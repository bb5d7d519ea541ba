#pragma once

#include "ui/framework/UIWindowView.h"

class GuiButton;
class GuiImage;
class GuiLabel;
class UIWindowWorldMission;
struct WorldMissionInfo;

// One entry of the plain list of world missions; every one shows locked.
class LayoutItemWorldMission : public BaseLayoutItem {
 public:
  static void Describe(Schema<LayoutItemWorldMission>& schema);

  void Init(Ref<UIWindow> parentWin, Ref<SceneNode> parent, int index, Shared<const WorldMissionInfo> data);
  void UpdateInfo();
  void OnItemClick() override;

  Shared<const WorldMissionInfo> Data() const { return _data; }
  bool IsLock() const { return _isLock; }
  float CurRatio() const { return _curRatio; }

  Ref<GuiLabel> Name;
  Ref<GuiImage> Bar;
  Ref<GuiLabel> BarText;
  Ref<GuiImage> LockImg;
  Ref<UIWindowWorldMission> WorldMissionWin;
  Ref<GuiButton> Btn;

 private:
  void OnAwake() override;

  Shared<const WorldMissionInfo> _data;
  bool _isLock = true;
  float _curRatio = 0;
};

// The plain list of world missions: a name and a level each.
class UIWindowWorldMission : public UIWindowScrollView<const WorldMissionInfo, LayoutItemWorldMission> {
 public:
  static void Describe(Schema<UIWindowWorldMission>& schema);

  using UIWindow::Show;
  void Show() override;
  void SelectItem(int index);
  void SelectItem(int index, bool selected);
  void SetInfo(Ref<LayoutItemWorldMission> cell);

  Ref<GuiLabel> Title, Level;
  int SelectedIndex = -1;
  Shared<const WorldMissionInfo> Data;
};
