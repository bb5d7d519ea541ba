#pragma once

#include <any>
#include <optional>

#include "windows/inventory/UIWindowInventory.h"

class UIItemNpcInfo;
class UIItemNpcMenu;
class UIItemStorageAdd;
class UIWindowInventory_Overlay;
class UserNPC;
struct NPCUpgradeInfo;

// The base camp's storage, beside the backpack: a tap on either side moves the item across.
class UIWindowNPC_Storage : public UIWindowScrollView<UserItemData, LayoutItemInventory> {
 public:
  static void Describe(Schema<UIWindowNPC_Storage>& schema);

  using UIWindow::Show;
  void Show(Shared<UserNPC> npc);
  void Close() override;
  void UpdateNoList() override;
  void OnItemAction(int index) override;

  void OnTab(eInventoryTab tab);
  void OnTab(Ref<GuiToggle> toggle);
  void OnSorting();
  void UpdateList();
  void UpdateItemList(bool reload);
  void UpdateItemOnly(int64_t key);
  void OnInventoryItemClick(Shared<UserItemData> item);
  virtual void UpdateMenuNPC();
  virtual void OnMenuNPC(std::any data);
  void OnMenuUpgrade(std::any data);
  void OnMenuStorageAdd(std::any data);
  void OnUpgrade();

  int StorageSlotMax() const;
  int StorageSlotRemain() const;
  std::string NPCName() const;

  Ref<GuiRect> Frame;  // the window's frame: beside the backpack on the storage page, in the middle on the others
  Ref<GuiRect> Storage;
  Ref<UIItemNpcInfo> InfoNPC;
  Ref<UIItemNpcMenu> ItemNPC, ItemUpgrade, ItemStorageAdd;
  Ref<UIItemStorageAdd> StorageAdd;
  std::vector<Ref<GuiToggle>> Tabs;
  Ref<GuiLabel> InventoryCount, SortingText;
  Ref<SceneNode> SortingIcon;
  eInventoryTab CurTab = eInventoryTab::All;
  bool Desending = true;
  Ref<UIWindowInventory_Overlay> InventoryWin;
  Shared<UserNPC> UserNPCData;
  Shared<const NPCUpgradeInfo> UpgradeData;
  Shared<UserNPC> UserAddNPCData;

 private:
  struct Placement {
    Vec2 AnchorMin, AnchorMax, Pivot, Position;
  };

  void Sort(bool reload);
  void UpdateSorting();
  void UpdateCount();
  void UpdateMenuUpgrade();
  void UpdateMenuStorageAdd();
  void ShowPage(bool list, bool info, bool extension);
  void PlaceFrame(bool besideBackpack);

  std::optional<Placement> FrameBesideBackpack;  // as the template has it, taken at the first page shown
};
