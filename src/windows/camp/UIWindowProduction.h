#pragma once

#include <any>

#include "ui/framework/UIWindowView.h"
#include "windows/camp/LayoutItemRecipe.h"

class GuiLabel;
class UIItemIcon;
class UIItemNpcInfo;
class UIItemNpcMenu;
class UIWindowProduction;
class UserNPC;
struct NPCUpgradeInfo;
struct ProductionInfo;

// One recipe in the workshop's list: the product, how many batches the pack and storage allow, and how many are
// owned.
class LayoutItemProduction : public LayoutItemRecipe {
 public:
  static void Describe(Schema<LayoutItemProduction>& schema);

  void Init(Ref<UIWindow> parentWin, Ref<SceneNode> parent, int index, Shared<const ProductionInfo> data);
  void UpdateInfo();
  void UpdateCount();
  void UpdateItem() override { UpdateCount(); }
  void OnItemClick() override;
  void OnItemInfo();
  Ref<UIWindowProduction> ProductionWin;
  Shared<const ProductionInfo> Data;
};

// The workshop, in which items are made from pack and storage, one tab for each kind of product.
class UIWindowProduction : public UIWindowScrollView<const ProductionInfo, LayoutItemProduction> {
 public:
  static void Describe(Schema<UIWindowProduction>& schema);

  using UIWindow::Show;
  void Show(Shared<UserNPC> npc, const std::string& title = {});
  // Opened from the field's button bar, on what the squad can make out there.
  void ShowHud();
  void Close() override;
  void OnMenu(std::any data);
  void OnMenuUpgrade(std::any data);
  void OnUpgrade();
  void OnShowLackMaterial();
  void SelectItem(int index);
  void SelectItem(int index, bool selected);
  void OnProduct();
  void OnItemInfo();
  void WhenDestroyed() override;

  bool ShowLackMaterial() const;
  void SetShowLackMaterial(bool show);
  virtual std::string NPCName();

  Ref<SceneNode> MenuNode;
  Ref<GuiLabel> ProductTitle, ProductSubTitle;
  Ref<SceneNode> RectShowLackMaterial, CheckLackMaterial;
  Ref<UIItemNpcInfo> ProductionInfo;
  Ref<LayoutItemProduction> ItemUpgrade;
  std::vector<Ref<UIItemNpcMenu>> MenuItems;
  Ref<UIItemNpcMenu> MenuUpgrade;
  std::vector<Shared<const struct ProductionInfo>> CachedDataList;
  int SelectedIndex = -1;
  Shared<const struct ProductionInfo> SelectedData;
  Shared<UserNPC> UserNPCData;
  Shared<const NPCUpgradeInfo> UpgradeData;
  bool IsInit = false;
  bool IsShowHud = false;

 private:
  void InitMenu();
  void ResetMenu();
  void UpdateMenu();
  void UpdateMenuUpgrade();
  void Sort();
  void SetInfo(const struct ProductionInfo& data);
};
