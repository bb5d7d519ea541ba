/*
 * Fills and shows two windows about one shop offer: a question whether to buy it, answered through
 * a callback, and a plain view of its contents. Both treat an offer with more than one reward as a
 * pack, which gets a larger body, shifted parts and a grid of its items. In the question, the
 * price type picks the button, and both OK and closing end in Answer, which closes the window and
 * then hands the result to the caller.
 */
#include "windows/shop/UIWindowShopConfirm.h"

#include "data/common/SpriteInfo.h"
#include "data/items/ItemInfo.h"
#include "data/shop/ShopItemInfo.h"
#include "data/texts/TextData.h"
#include "engine/gui/GuiButton.h"
#include "engine/gui/GuiImage.h"
#include "engine/gui/GuiLabel.h"
#include "engine/gui/GuiRect.h"
#include "engine/system/Device.h"
#include "foundation/Util.Scene.h"
#include "player/GameUtil.Inventory.h"
#include "player/USER.h"
#include "player/UserOption.h"
#include "player/online/IAP.h"
#include "windows/items/UIItemIcon.h"

REGISTER_COMPONENT(UIWindowShopConfirm);
REGISTER_COMPONENT(UIWindowShopItemInfo);

namespace {

void Place(AnyNode node, Vec2 at) {
  if (node) node->Get<GuiRect>()->SetAnchoredPosition(at);
}

// The places are looked up while the list is empty and then kept, so later showings reuse the same
// ones.
void Gather(Ref<SceneNode> rectItems, std::vector<Ref<UIItemCount>>& items) {
  if (items.empty() && rectItems) items = rectItems->GetAllBelow<UIItemCount>(Among::All);
}

// A pack's items, one to a place; the places left over are emptied.
template <class TWindow>
void FillPack(TWindow& window, const std::vector<RewardItemData>& rewards) {
  // With three rewards and eight places, places 0 to 2 are filled and 3 to 7 are emptied and
  // hidden, which removes what an earlier pack left there. Rewards beyond the last place are not
  // shown.
  for (size_t i = 0; i < window.Items.size(); ++i) {
    if (i < rewards.size()) {
      window.Items[i]->Set(rewards[i], {&window, [&window](std::string id, int count, int quality) {
                                          window.OnItemClick(id, count, quality);
                                        }});
    } else {
      window.Items[i]->SetEmpty();
    }
    Util::SetActive(window.Items[i], i < rewards.size());
  }
}

}  // namespace

void UIWindowShopConfirm::Describe(Schema<UIWindowShopConfirm>& schema) {
  schema.Inherit<UIWindow>();
  FIELDS(Body, Title, ItemIcon, ItemCount, ItemDesc, RectItems, BtnAD, BtnCash, BtnCashText, BtnItem, BtnItemIcon,
         BtnItemText, TermOfService, TermOfServiceURL);
  OPERATIONS(OnOK, Close, OnTermOfService);
}

void UIWindowShopConfirm::Show(Shared<const ShopItemInfo> offer, ::Callback<bool> callback) {
  Gather(RectItems, Items);
  if (!offer) return;
  SPRITE_INFO::SetSprite(ItemIcon, offer->Icon, true, 70, 150);
  ItemCount->Text = SHOP_ITEM_INFO::GetCountStr(offer);
  ItemDesc->Text = STRING::GetFormat("TXT_SHOP_CONFIRM_DESC", SHOP_ITEM_INFO::GetName(offer, true));

  const auto rewards = SHOP_ITEM_INFO::GetRewards(offer);
  // One reward is described well enough by the icon and count, so the grid stays hidden and the
  // body is 442 by 276. From two rewards on it grows to 560 by 398 and the icon, count and text
  // move up to make room.
  const bool pack = rewards.size() > 1;
  if (pack) FillPack(*this, rewards);
  Util::SetActive(RectItems, pack);
  Body->Get<GuiRect>()->SetSize(pack ? Vec2{560, 398} : Vec2{442, 276});
  Title->Text = STRING::Get(pack ? "TXT_SHOP_CONFIRM_TITLE_PACK" : "TXT_SHOP_CONFIRM_TITLE");
  Place(ItemIcon, pack ? Vec2{0, 72} : Vec2{0, 15});
  Place(ItemCount, pack ? Vec2{80, 20} : Vec2{80, -18});
  Place(ItemDesc, pack ? Vec2{0, 0} : Vec2{0, -50});

  // Each button is set on or off at every showing, since the window is reused and the last offer
  // may have had another price type.
  Util::SetActive(BtnItem, offer->PriceType == ePriceType::Item);
  Util::SetActive(BtnCash, offer->PriceType == ePriceType::Cash);
  Util::SetActive(BtnAD, offer->PriceType == ePriceType::AD);
  // Hidden first and shown again just for a cash price with the language set to Korean.
  Util::SetActive(TermOfService, false);
  if (offer->PriceType == ePriceType::Cash) {
    BtnCashText->Text = IAP::GetProductPrice(SHOP_ITEM_INFO::GetIAPID(offer));
    Util::SetActive(TermOfService, USER::Option()->Language == eLanguage::KOR);
  } else if (offer->PriceType == ePriceType::Item) {
    SPRITE_INFO::SetSprite(BtnItemIcon, ITEM_INFO::GetIcon(offer->PayItemID));
    BtnItemText->Text = Format("x{0}", offer->PayItemCount);
  }

  // An earlier question that nobody answered is answered no before this one is asked.
  if (Callback) std::exchange(Callback, {})(false);
  Callback = std::move(callback);
  UIWindow::Show();
  RebuildLayoutGroups();
}

// Calls the base Close by name, because this class's own Close leads back here and would never
// end. Callback is empty afterwards, so a second press or close finds nothing to answer.
void UIWindowShopConfirm::Answer(bool yes) {
  UIWindow::Close();
  // Moved out first: the answer may ask again.
  if (auto answer = std::exchange(Callback, {})) answer(yes);
}

void UIWindowShopConfirm::OnOK() { Answer(true); }

void UIWindowShopConfirm::Close() { Answer(false); }

void UIWindowShopConfirm::OnTermOfService() {
  if (!TermOfServiceURL.empty()) Device::OpenAddress(TermOfServiceURL);
}

// The window is hidden rather than closed while the item's details are shown. Close would answer
// no, whereas this way the question stays open and Callback is kept.
void UIWindowShopConfirm::OnItemClick(const std::string& itemID, int itemCount, int itemQuality) {
  GetNode().SetActive(false);
  GameUtil::ShowItemInfo(itemID, itemCount, itemQuality, false, true, true);
}

void UIWindowShopItemInfo::Describe(Schema<UIWindowShopItemInfo>& schema) {
  schema.Inherit<UIWindow>();
  FIELDS(Body, Title, ItemIcon, ItemCount, RectItems);
  OPERATIONS(Close);
}

// Lays out a pack by the same rule as the question does, but has no price, buttons or callback, so
// closing it needs no answer.
void UIWindowShopItemInfo::Show(Shared<const ShopItemInfo> offer) {
  Gather(RectItems, Items);
  if (!offer) return;
  Title->Text = SHOP_ITEM_INFO::GetName(offer, true);
  SPRITE_INFO::SetSprite(ItemIcon, offer->Icon, true, 70, 150);
  ItemCount->Text = SHOP_ITEM_INFO::GetCountStr(offer);
  const auto rewards = SHOP_ITEM_INFO::GetRewards(offer);
  const bool pack = rewards.size() > 1;
  if (pack) FillPack(*this, rewards);
  Util::SetActive(RectItems, pack);
  // Smaller than the question's sizes at the same widths: 336 high for a pack and 222 for a single
  // item.
  Body->Get<GuiRect>()->SetSize(pack ? Vec2{560, 336} : Vec2{442, 222});
  Place(ItemIcon, pack ? Vec2{0, 26} : Vec2{0, -31});
  UIWindow::Show();
  RebuildLayoutGroups();
}

// Hides the node without going through Close, as the question window does.
void UIWindowShopItemInfo::OnItemClick(const std::string& itemID, int itemCount, int itemQuality) {
  GetNode().SetActive(false);
  GameUtil::ShowItemInfo(itemID, itemCount, itemQuality, false, true, true);
}
