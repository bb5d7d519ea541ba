#pragma once

#include "windows/inventory/UIWindowInventory.h"

// The backpack list alone, opened beside another window so that the player can pick items from it. Every tap goes to
// the callback it was opened with.
class UIWindowInventory_Overlay : public UIWindowScrollView<UserItemData, LayoutItemInventory> {
 public:
  static void Describe(Schema<UIWindowInventory_Overlay>& schema);

  using UIWindow::Show;
  void Show(::Callback<Shared<UserItemData>> callback);
  void Show() override;
  void UpdateNoList() override;
  void OnItemAction(int index) override;

  void UpdateList();
  void UpdateItemList(bool reload);
  void Sort(bool reload);
  void UpdateSorting();
  void UpdateCount();
  void UpdateBullets();
  void OnTab(eInventoryTab tab);
  void OnTab(Ref<GuiToggle> toggle);
  void OnSorting();
  void OnBulletInfo(std::string itemID);

  std::vector<Ref<GuiToggle>> Tabs;
  Ref<GuiLabel> InventoryCount;
  Ref<GuiLabel> SortingText;
  Ref<SceneNode> SortingIcon;
  std::vector<Ref<GuiLabel>> BulletCounts;
  Ref<GuiLabel> GrenadeCount;
  ::Callback<Shared<UserItemData>> CallbackItemClick;
  eInventoryTab CurTab = eInventoryTab::All;
  bool Desending = true;
};
