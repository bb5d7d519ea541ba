#pragma once

#include "ui/framework/UIWindow.h"

class GuiLabel;
class GuiToggle;
class UIItemItemInfo;
class UIItemItemInfoTeam;
class UIWindowInventory;
class UserChar;
class UserItemData;
struct ItemInfo;
struct ShopItemInfo;

// The details of one item, beside what the chosen squad member has in its place. With the backpack open beneath it,
// this is where every action on an item happens. Items opened from inside it are stacked, and closing goes back.
class UIWindowItemInfo : public UIWindow {
 public:
  // One step back along the chain of items shown.
  struct PrevData {
    static PrevData Create(Shared<UserItemData> userData);
    static PrevData Create(std::string itemID, int count, int quality, bool showBtn, bool showCompare);
    bool IsUser() const { return static_cast<bool>(UserData); }

    Shared<UserItemData> UserData;
    std::string ItemID;
    int Count = 0, Quality = 0;
    bool ShowBtn = true, ShowCompare = true;
  };

  static void Describe(Schema<UIWindowItemInfo>& schema);

  using UIWindow::Show;
  void Show(Shared<UserItemData> item, bool rememberPrevious);
  void Show(Shared<const ShopItemInfo> offer);
  void Show(const std::string& itemID, int count, int quality, bool showButtons, bool showCompare,
            bool rememberPrevious);
  void Close() override;

  void OnEquip();
  void OnUnequip();
  void OnRepair();
  void OnDisassemble();
  void OnTrash();
  void OnEat();
  void OnEatTeam();
  void OnTeam(Ref<GuiToggle> toggle);
  void OnTeam(int index);
  std::string GetDisassembleMsg() const;

  Shared<const ItemInfo> ItemData() const;
  Shared<UserItemData> UserData() const;
  Shared<UserChar> CurChar() const;
  std::string CurCharID() const;
  Shared<UserItemData> CurWeapon() const;
  bool IsEquiped() const;
  int Quality() const;
  // The backpack is open beneath: the actions are offered.
  bool IsInventoryMode() const;

  Ref<UIItemItemInfo> MainItemInfo, CompareItemInfo;
  Ref<SceneNode> BtnNode, BtnDisableNode;
  std::vector<Ref<SceneNode>> Lines;
  Ref<SceneNode> Equip, Unequip, Repair, Disassemble, Trash, Eat, EatTeam;
  Ref<GuiLabel> RepairValue, EatTeamValue;
  Ref<UIWindowInventory> InventoryWin;
  bool ShowBtn = true, ShowCompare = true;
  std::vector<Ref<UIItemItemInfoTeam>> Teams;
  std::string LastSelectedTeamID;
  std::vector<PrevData> PrevDatas;

 private:
  void OnPushPrevData(bool check);
  void ResetUI();
  void ResetBtn();
  void ResetTeams();
  void UpdateTeams(const Shared<const ItemInfo>& itemData);
  void Compare(const Shared<const ItemInfo>& itemData, const Shared<UserItemData>& userData);
  void UpdateBtn();
  void CloseChain();
  void EquipIn(const Shared<UserItemData>& item, int slot);
  void EndEquip(const std::string& charID);
  void EndUnequip(const std::string& charID);
  // The window closes with `sound`, and the character and its preview wear what it has now.
  void EndChange(const std::string& charID, const std::string& sound);
  bool HasTeams() const;
};
