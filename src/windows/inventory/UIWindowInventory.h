#pragma once

#include "ui/framework/UIWindowView.h"
#include "windows/inventory/InventorySort.h"

class GuiButton;
class GuiLabel;
class GuiToggle;
class TeamChar;
class UIItemIcon;
class UIItemInventoryBuff;
class UIItemInventoryChar;
class UIItemInventoryTeam;
class UIItemInventoryWeapon;

// One item of a backpack or storage list, or a free slot of it.
class LayoutItemInventory : public BaseLayoutItem {
 public:
  static void Describe(Schema<LayoutItemInventory>& schema);

  void OnAwake() override;
  void Init(Ref<UIWindow> parentWin, Ref<SceneNode> parent, int index, Shared<UserItemData> data);
  void SetData(Shared<UserItemData> data);
  void UpdateInfo();
  bool IsEquals(int64_t key) const { return Data && Data->Key() == key; }
  bool IsEmpty() const { return !Data; }

  Ref<GuiLabel> Test;  // optional
  Ref<UIItemIcon> ItemIcon;
  Ref<GuiButton> Btn;
  Shared<UserItemData> Data;
};

// A list of the backpack, with its tabs, its order, the used slots, and the rounds and grenades carried.
class UIWindowBackpackList : public UIWindowScrollView<UserItemData, LayoutItemInventory> {
 public:
  static void Describe(Schema<UIWindowBackpackList>& schema);

  void UpdateNoList() override;

  void Sort(bool reload);
  void UpdateSorting();
  void UpdateCount();
  void UpdateBullets();
  void OnTab(eInventoryTab tab);
  void OnTab(Ref<GuiToggle> toggle);
  void OnSorting();

  std::vector<Ref<GuiToggle>> Tabs;
  Ref<GuiLabel> InventoryCount;
  Ref<GuiLabel> SortingText;
  Ref<SceneNode> SortingIcon;
  std::vector<Ref<GuiLabel>> BulletCounts;
  Ref<GuiLabel> GrenadeCount;
  eInventoryTab CurTab = eInventoryTab::All;
  bool Desending = true;  // true sorts oldest, or lowest order, first
};

// The backpack, beside the gear of one squad character. Every item action goes through the item info window, which
// then calls back here to redraw what changed.
class UIWindowInventory : public UIWindowBackpackList {
 public:
  static void Describe(Schema<UIWindowInventory>& schema);

  void Show() override;
  void Close() override;
  void OnItemAction(int index) override;

  void UpdateItemList(bool reload);
  void UpdateItemOnly(const std::string& itemID);
  void UpdateItemOnly(int64_t key);
  void UpdateTeam(const std::string& charID);
  void UpdateAll();
  void UpdateCharSlot(Shared<UserItemData> item);
  void UpdateWeapon();
  void UpdateChar();
  void UpdateCharAvatar();
  void UpdateRepair();
  void SetChar(int teamSlot);
  void SetWeapon();
  // The index of the last filled tab that is on; 0 when none is.
  int UpdateTeams();

  void OnTeam(Ref<GuiToggle> toggle);
  void OnTeam(int index);
  void OnRepair();
  void OnBulletInfo(std::string itemID);
  void OnTrash() {}

  Ref<TeamChar> SelectedChar;

  // The list must be rebuilt when the window is next shown.
  inline static PerRun<bool> ForceUpdate;

  std::vector<Ref<UIItemInventoryTeam>> Teams;
  Ref<UIItemInventoryChar> Char;
  Ref<UIItemInventoryBuff> Buff;
  Ref<UIItemInventoryWeapon> Weapon;
  Ref<GuiLabel> AllRepairValue;
  Ref<GuiButton> AllRepairBtn;
  bool IsInit = false;

 private:
  void Repair(const UserItems& items);
  Ref<GuiToggle> TeamToggle(int index) const;
};
