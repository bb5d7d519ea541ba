#pragma once

#include "engine/Core.h"

// Shows a rewarded advert behind the waiting window.
struct AdsHelper {
  // `done` is called once, with whether the reward was earned.
  static void ShowReward(Callback<bool> done);
  static void WatchBackupRewardAds(Callback<bool> done);
};
