/*
 * Runs one timed bar at a time. Loading clears the previous run, stores the trigger node and the
 * action, and opens the popup, whose completion comes back to Complete. Both paths go through
 * Stop, which empties the shared state and raises LoadingEvent.
 */
#include "world/GateManager.h"

#include "engine/physics/TriggerShape.h"
#include "foundation/GameColor.h"
#include "ui/UIPopupProgress.h"

REGISTER_COMPONENT(GateManager);

void GateManager::Describe(Schema<GateManager>& schema) {
  schema.Inherit<Component>();
  FIELDS(IsEnabled);
}

bool GateManager::IsLoading() { return IsValid() && Inst()->Popup && Inst()->Popup->IsProgress(); }

void GateManager::Loading(float duration, Ref<SceneNode> point, const std::string& msg, bool checkEvent,
                          Callback<> callback) {
  const Ref<GateManager> self = Inst();
  if (!self->IsEnabled) return;
  // Has to precede the assignments below, because it clears CurCollider and Action.
  Stop();
  self->CurCollider = point;
  self->Action = std::move(callback);
  self->CheckEvent = checkEvent;
  self->Popup =
      UIPopupProgress::Play(msg, GameColor::InteractionBar, false, duration, {self.Get(), &GateManager::Complete});
  if (checkEvent) self->LoadingEvent();
}

void GateManager::Complete() {
  // The action may clear the map, and the gate that started it with it: everything it needs is copied first.
  const Callback<> action = Action.Take();
  const bool checkEvent = CheckEvent;
  action();
  Stop();
  if (checkEvent) LoadingEvent();
}

void GateManager::Stop() {
  if (!IsValid()) return;
  const Ref<GateManager> self = Inst();
  // Popup is emptied before the bar is stopped, so IsLoading is already false for whatever runs
  // inside that call.
  if (const Ref<UIPopupProgress> popup = std::exchange(self->Popup, {})) popup->Stop();
  self->CurCollider = nullptr;
  self->Action = nullptr;
  self->LoadingEvent();
}

bool GateManager::IsInBounds(Vec3 pos) {
  if (!IsValid() || !Inst()->CurCollider) return false;
  Ref<TriggerShape> shape = Inst()->CurCollider->Get<TriggerShape>();
  // The trigger may sit on the node itself or beneath it; with neither, no position counts as
  // inside.
  if (!shape) shape = Inst()->CurCollider->GetBelow<TriggerShape>();
  return shape && shape->Bounds().Contains(Vec3(pos.x, pos.y, 0));
}
