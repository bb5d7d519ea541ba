/*
 * Leaves a scene in one of two ways. NowLoading resets the shared state and loads at once;
 * LoadSceneAsync starts a load that FollowLoad reports frame by frame, and End lets the new scene
 * in.
 */
#include "foundation/startup/LoadingUtil.h"

#include "combat/previews/CharRTManager.h"
#include "foundation/GameCtrl.h"
#include "foundation/ObjectPool.h"
#include "ui/UIPopupProgress.h"
#include "ui/framework/UIWindowManager.h"

REGISTER_COMPONENT(LoadingUtil);

void LoadingUtil::NowLoading(const std::string& sceneName) {
  ResetScene();
  Scene::Load(sceneName);
}

void LoadingUtil::ResetScene() {
  CharRTManager::Inst()->RemoveAll();
  GameCtrl::SetTimeScale(1);
  GameCtrl::SetPause(false);
  UIWindowManager::Inst()->ClearUI();
  ObjectPool::ClearPool();
  UIPopupProgress::Clear();
}

void LoadingUtil::LoadSceneAsync(const std::string& sceneName, float minTime, Callback<float> fillFunc,
                                 Callback<> callback) {
  fillFunc(0);
  Async.emplace(sceneName);
  StartRoutine(FollowLoad(minTime, fillFunc, callback));
}

Routine LoadingUtil::FollowLoad(float minTime, Callback<float> fillFunc, Callback<> callback) {
  IsDone = false;
  for (float elapsed = 0; !IsDone; elapsed += Clock::RealDelta()) {
    // The slower of the two fractions counts: with minTime 2, a load that is ready after 1 second
    // still shows 0.5. Dividing by HeldProgress makes the point where the load is held count as
    // full.
    const float shown = Math::Clamp01(std::min(Async->Progress() / SceneLoad::HeldProgress, elapsed / minTime));
    fillFunc(shown);
    IsDone = shown == 1;
    co_await NextFrame{};
  }
  // The full bar has had its frame by now, so the callback never comes in the frame that first
  // showed 1.
  co_await EndOfFrame{};
  callback();
}

void LoadingUtil::End() {
  UIWindowManager::Inst()->ClearWindow();
  if (Async) Async->Activate();
}
