/*
 * Shows a list of help topics beside the text and picture of the selected one. The first Show
 * loads the table, builds the cells and opens the first topic. A click on a cell goes back to the
 * window's SelectItem, which marks the cell and hands the row to OnMenu to draw the page.
 */
#include "windows/menu/UIWindowHelp.h"

#include "data/common/SpriteInfo.h"
#include "data/texts/HelpInfo.h"
#include "data/texts/TextData.h"
#include "engine/gui/GuiImage.h"
#include "engine/gui/GuiLabel.h"
#include "engine/gui/GuiScroll.h"

REGISTER_COMPONENT(LayoutItemHelp);
REGISTER_COMPONENT(UIWindowHelp);

void LayoutItemHelp::Describe(Schema<LayoutItemHelp>& schema) {
  schema.Inherit<BaseLayoutItem>();
  FIELDS(Icon, Name);
}

void LayoutItemHelp::Init(Ref<UIWindow> parentWin, Ref<SceneNode> parent, int index, Shared<const HelpInfo> data) {
  BaseLayoutItem::Init(parentWin, parent, index, data);
  HelpWin = parentWin.As<UIWindowHelp>();
  SetSelect(false);
  SPRITE_INFO::SetSprite(Icon, data->HelpIcon);
  Name->Text = STRING::Get(data->HelpName);
}

void LayoutItemHelp::OnItemClick() { HelpWin->SelectItem(Index); }

void UIWindowHelp::Describe(Schema<UIWindowHelp>& schema) {
  schema.Inherit<UIWindowView>();
  FIELDS(Title, Img, Desc, DescScroll);
}

void UIWindowHelp::Show() {
  UIWindow::Show();
  // exchange returns the old flag, so the first call goes on and later ones keep the list and the
  // topic last read.
  if (std::exchange(IsInit, true)) return;
  DataList = HELP_INFO::Table().DataList();
  InitList();
  SelectItem(0);
}

void UIWindowHelp::Show(const std::string& helpID) {
  Show();
  const auto found = std::ranges::find_if(DataList, [&](const auto& row) { return row->HelpID == helpID; });
  // An id that is not found gives the row count: with 12 rows the index is 12, one past the last.
  const int index = static_cast<int>(found - DataList.begin());
  SelectItem(index);
  if (const auto cell = GetLayoutItem(index)) scrollRect()->Reveal(cell->MyRect());
}

void UIWindowHelp::SelectItem(int index) {
  for (const auto& cell : LayoutItemList) cell->SetSelect(cell->Index == index);
  if (const auto row = GetData(index)) OnMenu(*row);
}

void UIWindowHelp::OnMenu(const HelpInfo& row) {
  Title->Text = STRING::Get(row.HelpName);
  SPRITE_INFO::SetSprite(Img, row.HelpImg);
  Desc->Text = STRING::Get(row.HelpDECS);
  // Done once the new text is in, so that the scroll position below is set on the new layout.
  RebuildLayoutGroups();
  DescScroll->SetVerticalPosition(1);
}
