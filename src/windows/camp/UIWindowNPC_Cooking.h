#pragma once

#include <any>

#include "ui/framework/UIWindowView.h"
#include "windows/camp/LayoutItemRecipe.h"

class GuiLabel;
class UIItemIcon;
class UIItemNpcInfo;
class UIItemNpcMenu;
class UIWindowNPC_Cooking;
class UserNPC;
struct CookingInfo;
struct NPCUpgradeInfo;

// One recipe in the campfire's list: the dish, how many batches the pack and storage allow, and how many are owned.
class LayoutItemCooking : public LayoutItemRecipe {
 public:
  static void Describe(Schema<LayoutItemCooking>& schema);

  void Init(Ref<UIWindow> parentWin, Ref<SceneNode> parent, int index, Shared<const CookingInfo> data);
  void UpdateInfo();
  void UpdateCount();
  void UpdateItem() override { UpdateCount(); }
  void OnItemClick() override;
  void OnItemInfo();
  Ref<UIWindowNPC_Cooking> CookingWin;
  Shared<const CookingInfo> Data;
};

// The campfire, at which food is cooked from pack and storage; a better fire cooks better dishes.
class UIWindowNPC_Cooking : public UIWindowScrollView<const CookingInfo, LayoutItemCooking> {
 public:
  static void Describe(Schema<UIWindowNPC_Cooking>& schema);

  using UIWindow::Show;
  void Show(Shared<UserNPC> npc);
  void OnMenu(std::any data);
  void OnMenuUpgrade(std::any data);
  void OnUpgrade();
  void OnShowLackMaterial();
  void SelectItem(int index);
  void SetInfo(const CookingInfo& data);
  void OnCooking();
  void OnItemInfo();

  bool ShowLackMaterial() const;
  void SetShowLackMaterial(bool show);
  virtual std::string NPCName();
  // The fire's grade.
  int Condition() const;

  Ref<UIItemNpcInfo> InfoCooking;
  Ref<UIItemNpcMenu> MenuNPC, MenuUpgrade;
  Ref<GuiLabel> SubTitle;
  Ref<SceneNode> RectShowLackMaterial, CheckLackMaterial;
  Ref<LayoutItemCooking> ItemUpgrade;
  std::vector<Shared<const CookingInfo>> CachedDataList;
  int SelectedIndex = -1;
  Shared<const CookingInfo> SelectedData;
  Shared<UserNPC> UserNPCData;
  Shared<const NPCUpgradeInfo> UpgradeData;
  bool IsInit = false;

 private:
  void InitMenu();
  void UpdateMenu();
  void UpdateMenuUpgrade();
  void Sort();
};
