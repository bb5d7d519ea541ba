#pragma once

#include "ui/framework/BaseUI.h"

class GuiButton;
class GuiImage;
class GuiLabel;
class UIItemWait;
class UserNPC;
struct ShopItemInfo;

// Sells the next extension of the storage. The purchase raises the extension's grade; this page only offers it, and
// follows the grade when it changes.
class UIItemStorageAdd : public BaseUI {
 public:
  static void Describe(Schema<UIItemStorageAdd>& schema);

  void Set(Shared<UserNPC> userData, Callback<> upgradeCallback);
  // The gauge runs while a purchase is pending.
  void UpdateWait();
  // After a purchase: the storage and the page take up a grade that has changed.
  void Refresh();
  void OnBuy();
  void OnConfirm();
  void OnDone();

  Ref<GuiLabel> Title;
  Ref<GuiImage> Icon;
  Ref<GuiLabel> Desc;
  Ref<SceneNode> BtnCash;
  Ref<GuiLabel> BtnCashText;
  Ref<SceneNode> Purchased;
  Ref<GuiRect> DescRect;
  Ref<UIItemWait> Wait;
  Shared<UserNPC> UserData;
  Shared<const ShopItemInfo> CurData;
  Callback<> UpgradeCallback;

 private:
  // False while the store has no price for it yet.
  bool ShowPrice();
  Routine WaitForPrice();
  RoutineHandle PriceWaiter;
  int ShownGrade = -1;
};
