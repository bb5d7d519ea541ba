#pragma once

#include "data/items/ItemCounts.h"
#include "ui/framework/UIWindow.h"

class GuiLabel;
class GuiLayout;
class GuiRect;
class UIAdsButton;
class UIGun;
class UIItemDisassemble;
class UIItemIcon;
struct ItemInfo;

// What taking an item apart has yielded. For some items an advert adds 40 % of each material once more.
class UIWindowDisassemble : public UIWindow {
 public:
  static constexpr float AdsBonusShare = 0.4f;

  static void Describe(Schema<UIWindowDisassemble>& schema);

  using UIWindow::Show;
  void Show(Shared<const ItemInfo> data, int quality, int count, const ItemCounts& results, bool isAds);
  void UpdateItem();
  void UpdateSize(bool isAdPlus);
  void OnAds();

  Ref<GuiRect> Body, ItemInfoBody;
  Ref<GuiLabel> ItemName;
  Ref<SceneNode> RectItem;
  Ref<UIItemIcon> ItemIcon;
  Ref<SceneNode> RectGun;
  Ref<UIGun> Gun;
  Ref<SceneNode> AdsDesc;
  Ref<GuiLayout> Group;
  Ref<SceneNode> RectAds, RectOK;
  Ref<UIAdsButton> AdsBtn;
  std::vector<Ref<UIItemDisassemble>> Items;
  Shared<const ItemInfo> SourceItemData;
  int SourceItemQuality = 0;
  int SourceItemCount = 1;

 private:
  bool IsOffered = false;  // the bonus is still to take in this showing
};
