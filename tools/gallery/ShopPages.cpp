/*
 * Shows the shop, its purchase box and the contents of a pack for a player prepared by Stage.
 * Stage steps the engine itself while it waits for the store, so it needs the gallery as well as
 * the field.
 */
#include "data/shop/ShopItemInfo.h"
#include "engine/render/Screen.h"
#include "gallery/Gallery.h"
#include "player/GameUtil.Inventory.h"
#include "player/USER.h"
#include "player/UserShop.h"
#include "player/online/IAP.h"
#include "support/Skirmish.h"
#include "ui/framework/UIWindowManager.h"
#include "windows/shop/UIWindowShop.h"
#include "windows/shop/UIWindowShopConfirm.h"

namespace {

// A player with some tokens, who has already bought the beans once.
void Stage(Skirmish& field, Gallery& gallery) {
  field.Begin({"10001"});
  field.StopWorldClock();
  GameUtil::AddItem("70001", 40, 0);
  USER::Shop()->Init();
  // The store's prices arrive a few frames after it opens.
  if (!IAP::IsInitialized()) IAPManager::CreateIAP(&SHOP_ITEM_INFO::OnPurchaser);
  // Waits 120 frames, or two seconds, at the most. If the store is still not ready the page goes
  // on without it.
  for (int frame = 0; frame < 120 && !IAP::IsInitialized(); ++frame) gallery.Step(1);
}

}  // namespace

GALLERY_PAGE(WindowShop) {
  Skirmish field;
  Stage(field, gallery);
  const auto shop = UIWindowManager::Find<UIWindowShop>();
  shop->ShowShop(false);
  gallery.Wait(0.5);
  gallery.ShootSizes("Supplies");
  // The second kind of goods is picked by a click, as a player would. With fewer than two kinds
  // the list stays as it was.
  if (shop->Types.size() > 1) shop->Types[1]->OnClick();
  gallery.Wait(0.5);
  gallery.ShootSizes("Caravan");
}

GALLERY_PAGE(WindowShopConfirm) {
  Skirmish field;
  Stage(field, gallery);
  UIWindowManager::Find<UIWindowShop>()->ShowShop(false);
  const auto confirm = UIWindowManager::Find<UIWindowShopConfirm>();
  confirm->Show(SHOP_ITEM_INFO::Get("Medkit"), {});
  gallery.Wait(0.5);
  gallery.ShootSizes("Single");
  // Closed before it is shown again, so the pack starts from a fresh box.
  confirm->Close();
  confirm->Show(SHOP_ITEM_INFO::Get("StarterPack"), {});
  gallery.Wait(0.5);
  gallery.ShootSizes("Pack");
  confirm->Close();
  UIWindowManager::Find<UIWindowShopItemInfo>()->Show(SHOP_ITEM_INFO::Get("StarterPack"));
  gallery.Wait(0.5);
  gallery.ShootSizes("Contents");
}
