/*
 * Asks the first advert network for a rewarded advert, turns to the backup on a failed result, and
 * tells the player when there was nothing to show.
 */
#include "player/online/AdsHelper.h"

#include "data/texts/TextData.h"
#include "player/online/AdsManager.h"
#include "ui/MESSAGE.h"
#include "ui/notices/UIWindowWaiting.h"

namespace {

constexpr float kLongestWait = 5;  // seconds

}  // namespace

void AdsHelper::ShowReward(Callback<bool> done) {
  UIWindowWaiting::SHOW({}, kLongestWait);
  // True for the first result only.
  const auto endRequest = [isOpen = std::make_shared<bool>(true)] {
    if (!std::exchange(*isOpen, false)) return false;
    UIWindowManager::Close<UIWindowWaiting>();
    return true;
  };
  const auto onResult = [=](AdsBase::Result result) {
    using enum AdsBase::Result;
    if (!endRequest()) return;
    result == Success || result == Cancel ? done(result == Success) : WatchBackupRewardAds(done);
  };
  if (AdsManager::ShowReward({Unowned, onResult})) return;
  // Uses up the one result, so the NotLoaded that AdsManager passes on at the end of the frame is
  // ignored and `done` runs once.
  endRequest();
  done(false);
  MESSAGE::Show(eMessageType::OK, STRING::Get("TXT_ALL_USED_ADS"));
}

void AdsHelper::WatchBackupRewardAds(Callback<bool> done) { BackupAdsHelper::Inst()->ShowRewarded(std::move(done)); }
