#include "windows/inventory/UIWindowInventory_Overlay.h"

#include "combat/PlayData.h"
#include "data/items/ItemInfo.h"
#include "engine/gui/GuiLabel.h"
#include "engine/gui/GuiToggle.h"
#include "foundation/GameType.h"
#include "player/GameUtil.Inventory.h"
#include "player/USER.h"
#include "player/inventory/UserInventory.h"

REGISTER_COMPONENT(UIWindowInventory_Overlay);

void UIWindowInventory_Overlay::Describe(Schema<UIWindowInventory_Overlay>& schema) {
  schema.Inherit<UIWindowView>();
  FIELDS(Tabs, InventoryCount, SortingText, SortingIcon, BulletCounts, GrenadeCount, Desending);
  schema.Operation("OnTab",
                   static_cast<void (UIWindowInventory_Overlay::*)(Ref<GuiToggle>)>(&UIWindowInventory_Overlay::OnTab));
  OPERATIONS(OnSorting, OnBulletInfo);
}

void UIWindowInventory_Overlay::Show(::Callback<Shared<UserItemData>> callback) {
  CallbackItemClick = std::move(callback);
  Show();
}

void UIWindowInventory_Overlay::Show() {
  Sort(true);
  UpdateSorting();
  UpdateCount();
  UpdateBullets();
  UIWindow::Show();
  RebuildLayoutGroups();
}

void UIWindowInventory_Overlay::UpdateNoList() {
  if (!NoList) return;
  NoList->SetActive(std::ranges::none_of(LayoutItemList, [](const auto& cell) { return cell && !cell->IsEmpty(); }));
}

void UIWindowInventory_Overlay::OnItemAction(int index) {
  // Moved out first: the storage window may open this overlay again from inside the call.
  if (auto callback = CallbackItemClick) callback(GetData(index));
}

void UIWindowInventory_Overlay::UpdateList() {
  const float drag = GetDragAmount();
  Sort(true);
  SetDragAmount(drag);
  UpdateCount();
  UpdateBullets();
}

void UIWindowInventory_Overlay::UpdateItemList(bool reload) {
  Sort(reload);
  UpdateCount();
  UpdateBullets();
}

void UIWindowInventory_Overlay::Sort(bool reload) {
  InventorySort::Arrange(DataList, reload, &ItemData::IsShowInventory, CurTab, USER::Option()->InventorySorting,
                         Desending, PlayData::SquadInst()->InvenSlotRemain());
  InitList(0, true, false);
}

void UIWindowInventory_Overlay::UpdateSorting() {
  InventorySort::ShowSorting(SortingText, SortingIcon, USER::Option()->InventorySorting, Desending);
}

void UIWindowInventory_Overlay::OnSorting() {
  const Shared<UserOption> option = USER::Option();
  option->InventorySorting = InventorySort::Flip(option->InventorySorting);
  UpdateSorting();
  Sort(true);
}

void UIWindowInventory_Overlay::UpdateCount() { InventorySort::ShowCount(InventoryCount); }

void UIWindowInventory_Overlay::UpdateBullets() { InventorySort::ShowAmmunition(BulletCounts, GrenadeCount); }

void UIWindowInventory_Overlay::OnTab(eInventoryTab tab) {
  CurTab = tab;
  Sort(true);
}

void UIWindowInventory_Overlay::OnTab(Ref<GuiToggle> toggle) {
  if (const std::optional<eInventoryTab> tab = InventorySort::TabOf(Tabs, toggle)) OnTab(*tab);
}

void UIWindowInventory_Overlay::OnBulletInfo(std::string itemID) {
  if (itemID == GameType::GrenadeID) {
    if (auto callback = CallbackItemClick) callback(USER::Inventory()->GetBullet(itemID, false));
    return;
  }
  GameUtil::ShowItemInfo(itemID, USER::Inventory()->GetTotalBullet(itemID, false), 0, false, true, true);
}
