#pragma once

#include "engine/services/AdvertService.h"
#include "foundation/DontDestroy.h"

// One advert unit, which keeps an advert loaded. Units live in the AdsManager.
class AdsBase {
 public:
  // Request: a load is still under way. Cancel: closed. Success: the reward is earned.
  enum class Result { NotLoaded, Request, Failed, Cancel, Success };

  static void Describe(Schema<AdsBase>& schema);

  bool IsLoaded() const { return AdInst && AdInst->IsLoaded(); }

  std::string AosId;  // the unit's id
  Shared<Advert> AdInst;

 protected:
  Callback<Result> CallbackResult;
};

class AdsReward : public AdsBase {
 public:
  void Init() { Request(false); }
  // Unless forced, only when no advert is loaded or loading.
  void Request(bool force);
  // False when there is nothing to show.
  bool Show(Callback<Result> done);

  bool IsRequest = false;
};

class AdsInterstitial : public AdsBase {
 public:
  void Init();
  void Request();
  bool Show(Callback<Result> done);

  bool IsShow = false;
};

// The first advert network. The game itself asks through GameUtil::ShowRewardAds, which needs no advert.
class AdsManager : public DontDestroy<AdsManager> {
 public:
  static void Describe(Schema<AdsManager>& schema);

  // Waits for a load that is under way. Results come at the end of a frame, and Cancel follows Success.
  static bool ShowReward(Callback<AdsBase::Result> done);
  static void ShowInterstitial() { Inst()->Interstitial.Show({}); }
  static bool IsShowInterstitial() { return Inst()->Interstitial.IsShow; }

  AdsInterstitial Interstitial;
  AdsReward Reward;

 protected:
  void OnStart() override;

 private:
  Routine _WaitCallback(Callback<AdsBase::Result> done, AdsBase::Result result);
};

// The second network, asked when the first has nothing. It never has anything either.
class BackupAdsHelper : public DontDestroy<BackupAdsHelper> {
 public:
  void ShowRewarded(Callback<bool> done) { done(false); }
};
