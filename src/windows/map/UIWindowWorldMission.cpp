#include "windows/map/UIWindowWorldMission.h"

#include "data/missions/WorldMissionInfo.h"
#include "data/texts/TextData.h"
#include "engine/gui/GuiButton.h"
#include "engine/gui/GuiImage.h"
#include "engine/gui/GuiLabel.h"

REGISTER_COMPONENT(LayoutItemWorldMission);
REGISTER_COMPONENT(UIWindowWorldMission);

namespace {

constexpr Rgba LockedText = Rgba::FromHex(0x7F7F7F);

}  // namespace

void LayoutItemWorldMission::Describe(Schema<LayoutItemWorldMission>& schema) {
  schema.Inherit<BaseLayoutItem>();
  FIELDS(Name, Bar, BarText, LockImg);
}

void LayoutItemWorldMission::OnAwake() {
  BaseLayoutItem::OnAwake();
  Btn = GetNode().Get<GuiButton>();
}

void LayoutItemWorldMission::Init(Ref<UIWindow> parentWin, Ref<SceneNode> parent, int index,
                                  Shared<const WorldMissionInfo> data) {
  BaseLayoutItem::Init(parentWin, parent, index, data);
  WorldMissionWin = parentWin.As<UIWindowWorldMission>();
  _data = data;
  _isLock = true;
  UpdateInfo();
}

// This list only ever shows its entries locked and empty.
void LayoutItemWorldMission::UpdateInfo() {
  if (!_data) return;
  const Rgba color = _isLock ? LockedText : Rgba::White;
  Name->Text = Format("{0} [Lv. {1}]", STRING::Get(_data->WorldMissionName), _data->Lv);
  Name->Color = color;
  _curRatio = 0;
  Bar->SetFillAmount(0);
  BarText->Text = STRING::GetFormat("TXT_WORLD_MISSION_PER", 0);
  BarText->Color = color;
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
  SelectItem(std::max(SelectedIndex, 0));
}

void UIWindowWorldMission::SelectItem(int index) {
  if (LayoutItemList.empty()) return;
  SelectItem(SelectedIndex, false);
  SelectItem(index, true);
}

void UIWindowWorldMission::SelectItem(int index, bool selected) {
  const auto cell = GetLayoutItem(index);
  if (!cell) return;
  cell->SetSelect(selected);
  if (!selected) return;
  SelectedIndex = index;
  SetInfo(cell);
}

void UIWindowWorldMission::SetInfo(Ref<LayoutItemWorldMission> cell) {
  Data = cell->Data();
  if (!Data) return;
  Title->Text = STRING::Get(Data->WorldMissionName);
  Level->Text = STRING::GetFormat("TXT_UI_WM_01", Data->Lv);
}
