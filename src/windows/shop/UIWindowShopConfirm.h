#pragma once

#include "ui/framework/UIWindow.h"

class GuiButton;
class GuiImage;
class GuiLabel;
class UIItemCount;
struct ShopItemInfo;

// Asks whether to buy an offer. It must answer once, however it is closed.
class UIWindowShopConfirm : public UIWindow {
 public:
  static void Describe(Schema<UIWindowShopConfirm>& schema);

  using UIWindow::Show;
  void Show(Shared<const ShopItemInfo> offer, Callback<bool> callback);
  void OnOK();
  // The close button and the back key say no.
  void Close() override;
  void OnTermOfService();
  void OnItemClick(const std::string& itemID, int itemCount, int itemQuality);

  Ref<SceneNode> Body;
  Ref<GuiLabel> Title;
  Ref<GuiImage> ItemIcon;
  Ref<GuiLabel> ItemCount, ItemDesc;
  Ref<SceneNode> RectItems;
  Ref<GuiButton> BtnAD, BtnCash;
  Ref<GuiLabel> BtnCashText;
  Ref<GuiButton> BtnItem;
  Ref<GuiImage> BtnItemIcon;
  Ref<GuiLabel> BtnItemText;
  Ref<SceneNode> TermOfService;
  std::string TermOfServiceURL;
  std::vector<Ref<UIItemCount>> Items;
  Callback<bool> Callback;

 private:
  void Answer(bool yes);
};

// What a pack holds.
class UIWindowShopItemInfo : public UIWindow {
 public:
  static void Describe(Schema<UIWindowShopItemInfo>& schema);

  using UIWindow::Show;
  void Show(Shared<const ShopItemInfo> offer);
  void OnItemClick(const std::string& itemID, int itemCount, int itemQuality);

  Ref<SceneNode> Body;
  Ref<GuiLabel> Title;
  Ref<GuiImage> ItemIcon;
  Ref<GuiLabel> ItemCount;
  Ref<SceneNode> RectItems;
  std::vector<Ref<UIItemCount>> Items;
};
