/*
 * Opens the online store and the games service on an otherwise empty screen and shoots what they
 * show.
 */
#include "data/shop/ShopItemInfo.h"
#include "gallery/Gallery.h"
#include "player/online/IAP.h"
#include "player/online/SocialServiceManager.h"

GALLERY_PAGE(ServiceStore) {
  gallery.AddCamera();
  IAPManager::CreateIAP(SHOP_ITEM_INFO::OnPurchaser);
  IAPManager::Buy("duskward.tokens");
  gallery.Step(2);
  gallery.Shoot();
}

GALLERY_PAGE(ServiceGames) {
  gallery.AddCamera();
  const Ref<SocialServiceManager> social = SocialServiceManager::Inst();
  social->Login({});
  // The login gets two frames before anything is reported, and the reports get two more before the
  // achievements open.
  gallery.Step(2);
  social->ReportProgress("survey_1", 100);
  social->ReportScore("rank_wilders", 1284);
  gallery.Step(2);
  social->ShowAchievementsUI();
  gallery.Shoot("Achievements");
  social->ShowLeaderboardUI();
  gallery.Shoot("Leaderboards");
}
