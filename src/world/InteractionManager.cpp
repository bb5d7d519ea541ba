/*
 * Keeps the candidates for use sorted by distance from the leader and lights the front one,
 * sorting again when a candidate joins or leaves and when the leader has moved. Apart from that it
 * runs a timed bar whose outcome goes to two stored callbacks, and holds a popup. Loading stores
 * the callbacks and the collider; Stop uses them up, while Complete leaves the cancel callback and
 * the collider in place for the popup that may follow.
 */
#include "world/InteractionManager.h"

#include "combat/CharManager.h"
#include "combat/TeamChar.h"
#include "engine/physics/TriggerShape.h"
#include "foundation/GameColor.h"
#include "ui/UIPopupProgress.h"
#include "ui/framework/BaseUI.h"
#include "world/InteractionObj.h"

REGISTER_COMPONENT(InteractionManager);

namespace {

Ref<TeamChar> ValidLeader() {
  if (!CharManager::IsValid()) return {};
  const Ref<TeamChar> leader = CharManager::LeaderInst();
  return leader && leader->IsValid() ? leader : nullptr;
}

// A trigger on the point itself is preferred to one below it. With no collider IsInBounds is
// false, so a popup does not survive StopAll, even with checkBounds.
Ref<TriggerShape> ColliderOn(Ref<SceneNode> point) {
  if (!point) return {};
  const Ref<TriggerShape> shape = point->Get<TriggerShape>();
  return shape ? shape : point->GetBelow<TriggerShape>();
}

}  // namespace

void InteractionManager::Describe(Schema<InteractionManager>& schema) { schema.Inherit<Component>(); }

void InteractionManager::Add(Ref<InteractionObj> obj) {
  if (!obj) return;
  if (std::ranges::find(Objs, obj) == Objs.end()) Objs.push_back(obj);
  Sort();
}

void InteractionManager::Del(Ref<InteractionObj> obj) {
  const auto found = std::ranges::find(Objs, obj);
  if (found == Objs.end()) return;
  Objs.erase(found);
  Sort();
}

void InteractionManager::Sort() {
  // A thing that was destroyed with its map never said goodbye.
  std::erase_if(Objs, [](const Ref<InteractionObj>& obj) { return !obj || !obj->IsValid(); });
  const Ref<TeamChar> leader = ValidLeader();
  if (!leader) return;
  const Vec3 at = leader->GetNode().Position();
  const auto distance = [at](const Ref<InteractionObj>& obj) { return Math::Distance(obj->GetNode().Position(), at); };
  std::ranges::stable_sort(Objs, {}, distance);
  SetNearObj(Objs.empty() ? nullptr : Objs.front());
}

void InteractionManager::SetNearObj(Ref<InteractionObj> obj) {
  // The old one goes dark first. When the nearest has not changed, the other order would leave it
  // dark.
  if (NearObj) NearObj->OnInteraction(false);
  NearObj = obj;
  if (NearObj) NearObj->OnInteraction(true);
}

void InteractionManager::EachFrame() {
  const Ref<TeamChar> leader = ValidLeader();
  if (!leader) return;
  const Vec3 at = leader->GetNode().Position();
  // The cached position starts at infinity, which equals no real position, so the first frame with
  // a leader sorts.
  if (at == CachedLeaderPos) return;
  CachedLeaderPos = at;
  Sort();
}

bool InteractionManager::IsInteraction() { return IsLoading() || IsPopup(); }

bool InteractionManager::IsLoading() { return IsValid() && Inst()->PopupLoading && Inst()->PopupLoading->IsProgress(); }

bool InteractionManager::IsPopup() { return IsValid() && Inst()->Popup; }

void InteractionManager::Loading(const std::string& text, float duration, Ref<SceneNode> point,
                                 ::Callback<bool> callback, ::Callback<> cancel) {
  // The one replaced hears false; its cancel is dropped unheard.
  CallbackCancel = nullptr;
  Stop(false);
  // Stored after Stop, which clears the collider and uses up the callback; earlier, the new values
  // would be lost.
  ObjCollider = ColliderOn(point);
  Callback = std::move(callback);
  CallbackCancel = std::move(cancel);
  PopupLoading =
      UIPopupProgress::Play(text, GameColor::InteractionBar, false, duration, {this, &InteractionManager::Complete});
}

void InteractionManager::StopLoading() {
  // The field is emptied before the bar is stopped, so IsLoading is already false for whatever
  // Stop sets off.
  if (const Ref<UIPopupProgress> bar = std::exchange(PopupLoading, {})) bar->Stop();
}

void InteractionManager::Complete() {
  StopLoading();
  Callback.Take()(true);
}

void InteractionManager::Stop(bool cancel) {
  StopLoading();
  ObjCollider = nullptr;
  Callback.Take()(false);
  if (cancel) CallbackCancel.Take()();
}

void InteractionManager::ClosePopup(bool cancel) {
  // A popup that is not a BaseUI is just forgotten here, not removed.
  if (const Ref<Component> popup = std::exchange(Popup, {})) {
    if (const Ref<BaseUI> ui = popup.As<BaseUI>()) ui->RemovePooly();
  }
  if (cancel) CallbackCancel.Take()();
}

bool InteractionManager::IsInBounds(Vec3 pos) const {
  // Depth is flattened to 0, so the leader's z plays no part.
  return ObjCollider && ObjCollider->Bounds().Contains(Vec3(pos.x, pos.y, 0));
}

bool InteractionManager::StopAll(bool checkBounds) {
  if (!IsValid()) return false;
  const Ref<InteractionManager> self = Inst();
  bool stopped = false;
  if (IsLoading()) {
    // This also clears the collider, so a popup open beside the bar then fails the bounds test and
    // is closed too.
    self->Stop(true);
    stopped = true;
  }
  if (!self->Popup) return stopped;
  if (checkBounds && self->IsInBounds(CharManager::LeaderPos())) return stopped;
  self->ClosePopup(true);
  return true;
}
