/*
 * Keeps one rewarded and one interstitial advert ready, loading the next when one closes. A
 * rewarded result goes from the Advert's callbacks through CallbackResult and the relay to
 * _WaitCallback, which hands it to the caller or, during a load, waits and asks again.
 */
#include "player/online/AdsManager.h"

REGISTER_COMPONENT(AdsManager);
REGISTER_COMPONENT(BackupAdsHelper);

void AdsBase::Describe(Schema<AdsBase>& schema) { FIELDS(AosId); }

void AdsReward::Request(bool force) {
  if (!force && (IsLoaded() || IsRequest)) return;
  IsRequest = true;
  const Ref<AdsManager> owner = AdsManager::Inst();
  AdInst = MakeShared<Advert>(AosId);
  AdInst->OnLoaded = {owner, [this] { IsRequest = false; }};
  AdInst->OnFailedToLoad = {owner, [this](std::string why) {
                              IsRequest = false;
                              Log::Info("No rewarded advert: {0}", why);
                            }};
  AdInst->OnFailedToShow = {owner, [this] { CallbackResult(Result::Failed); }};
  AdInst->OnRewarded = {owner, [this] {
                          CallbackResult(Result::Success);
                          Request(false);
                        }};
  AdInst->OnClosed = {owner, [this] {
                        CallbackResult(Result::Cancel);
                        // Forced, so the advert just shown is replaced even if it still counts as
                        // loaded.
                        Request(true);
                      }};
  AdInst->Load();
}

bool AdsReward::Show(Callback<Result> done) {
  CallbackResult = done;
  // Something may yet be shown once the load ends, so this answers true, and the Request result
  // makes _WaitCallback ask again.
  if (IsRequest) {
    done(Result::Request);
    return true;
  }
  if (!IsLoaded()) {
    Request(false);
    done(Result::NotLoaded);
    return false;
  }
  AdInst->Show();
  return true;
}

void AdsInterstitial::Init() {
  if (!AdInst) Request();
}

void AdsInterstitial::Request() {
  AdInst = MakeShared<Advert>(AosId);
  AdInst->OnClosed = {AdsManager::Inst(), [this] {
                        Request();
                        IsShow = false;
                      }};
  // A failed showing ends like a closed one: another advert is loaded and IsShow is cleared.
  AdInst->OnFailedToShow = AdInst->OnClosed;
  AdInst->Load();
}

bool AdsInterstitial::Show(Callback<Result> done) {
  if (!IsLoaded()) {
    Request();
    done(Result::NotLoaded);
    return false;
  }
  IsShow = true;
  AdInst->Show();
  return true;
}

void AdsManager::Describe(Schema<AdsManager>& schema) {
  schema.Inherit<Component>();
  FIELDS(Interstitial, Reward);
}

void AdsManager::OnStart() {
  AdvertService::Init({this, [this] {
                         Interstitial.Init();
                         Reward.Init();
                       }});
}

bool AdsManager::ShowReward(Callback<AdsBase::Result> done) {
  const Ref<AdsManager> self = Inst();
  const auto relay = [self, done](AdsBase::Result result) { self->StartRoutine(self->_WaitCallback(done, result)); };
  return self->Reward.Show({self, relay});
}

Routine AdsManager::_WaitCallback(Callback<AdsBase::Result> done, AdsBase::Result result) {
  // IsRequest drops whether the load succeeds or fails; after a failure the second ShowReward ends
  // in NotLoaded.
  if (result == AdsBase::Result::Request) {
    while (Reward.IsRequest) co_await NextFrame();
    ShowReward(done);
  } else {
    // Holding the result back means `done` doesn't run inside ShowReward, so the caller can act on
    // the return value first.
    co_await EndOfFrame();
    done(result);
  }
}
