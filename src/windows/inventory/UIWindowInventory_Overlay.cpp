/*
 * Shows the backpack beside another window and passes the tapped row to the callback stored on
 * opening. The list, its order and its counters come from the shared backpack class, and they are
 * filled before the window is shown. Of the rounds, only grenades go to the callback; the others
 * open the item info.
 */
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
  schema.Inherit<UIWindowBackpackList>();
  OPERATIONS(OnBulletInfo);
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

void UIWindowInventory_Overlay::OnItemAction(int index) {
  // Moved out first: the storage window may open this overlay again from inside the call.
  if (auto callback = CallbackItemClick) callback(GetData(index));
}

void UIWindowInventory_Overlay::UpdateList() {
  // Unlike UpdateItemList below, this refresh keeps the scroll position.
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

void UIWindowInventory_Overlay::OnBulletInfo(std::string itemID) {
  if (itemID == GameType::GrenadeID) {
    // Grenades can be picked like a list item, so the callback gets the owned item and not just
    // its ID.
    if (auto callback = CallbackItemClick) callback(USER::Inventory()->GetBullet(itemID, false));
    return;
  }
  GameUtil::ShowItemInfo(itemID, USER::Inventory()->GetTotalBullet(itemID, false), 0, false, true, true);
}
