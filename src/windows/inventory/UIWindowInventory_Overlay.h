#pragma once

#include "windows/inventory/UIWindowInventory.h"

// The backpack list alone, opened beside another window so that the player can pick items from it. Every tap goes to
// the callback it was opened with.
class UIWindowInventory_Overlay : public UIWindowBackpackList {
 public:
  static void Describe(Schema<UIWindowInventory_Overlay>& schema);

  using UIWindow::Show;
  void Show(::Callback<Shared<UserItemData>> callback);
  void Show() override;
  void OnItemAction(int index) override;

  void UpdateList();
  void UpdateItemList(bool reload);
  void OnBulletInfo(std::string itemID);

  ::Callback<Shared<UserItemData>> CallbackItemClick;
};
