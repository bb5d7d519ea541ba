/*
 * Lists the rows of the world mission table and shows the chosen row's name and level. Show hands
 * the table to the shared list code and selects a row; a press on a row selects it by index
 * through the window, and SetInfo fills the labels from that row's data.
 */
#include "windows/map/UIWindowWorldMission.h"

#include "data/missions/WorldMissionInfo.h"
#include "data/texts/TextData.h"
#include "engine/gui/GuiButton.h"
#include "engine/gui/GuiImage.h"
#include "engine/gui/GuiLabel.h"

REGISTER_COMPONENT(LayoutItemWorldMission);
REGISTER_COMPONENT(UIWindowWorldMission);

void LayoutItemWorldMission::Describe(Schema<LayoutItemWorldMission>& schema) {
  schema.Inherit<LayoutItemMissionRow>();
}

void LayoutItemWorldMission::OnAwake() {
  LayoutItemMissionRow::OnAwake();
  Btn = GetNode().Get<GuiButton>();
}

void LayoutItemWorldMission::Init(Ref<UIWindow> parentWin, Ref<SceneNode> parent, int index,
                                  Shared<const WorldMissionInfo> data) {
  LayoutItemMissionRow::Init(parentWin, parent, index, data);
  WorldMissionWin = parentWin.As<UIWindowWorldMission>();
  // Stored before UpdateInfo, which draws the row from it and draws nothing when it is null.
  _data = data;
  _isLock = true;
  UpdateInfo();
}

// This list only ever shows its entries locked and empty.
void LayoutItemWorldMission::UpdateInfo() {
  if (_data) ShowRow(STRING::Get(_data->WorldMissionName), _data->Lv, 0);
}

void LayoutItemWorldMission::OnItemClick() {
  if (!Selected() && WorldMissionWin) WorldMissionWin->SelectItem(Index);
}

void UIWindowWorldMission::Describe(Schema<UIWindowWorldMission>& schema) {
  schema.Inherit<UIWindowView>();
  FIELDS(Title, Level);
}

void UIWindowWorldMission::Show() {
  UIWindow::Show();
  DataList = WORLD_MISSION_INFO::Table().DataList();
  InitList(0, true, false);
  // A negative SelectedIndex becomes 0, so the first row is chosen; otherwise the earlier choice
  // is made again.
  SelectItem(std::max(SelectedIndex, 0));
}

void UIWindowWorldMission::SetInfo(Ref<LayoutItemWorldMission> cell) {
  Data = cell->Data();
  if (!Data) return;
  Title->Text = STRING::Get(Data->WorldMissionName);
  Level->Text = STRING::GetFormat("TXT_UI_WM_01", Data->Lv);
}
