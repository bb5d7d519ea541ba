#pragma once

#include "foundation/Singleton.h"

class UIPopupProgress;

// Runs the bar that fills while the leader stands on a gate, a door or an injured member. Walking out of the
// trigger that started it cancels it; a full bar runs the action.
class GateManager : public Singleton<GateManager> {
 public:
  using LoadingEventHandler = Signal<>;

  static void Describe(Schema<GateManager>& schema);

  static bool IsLoading();
  // Replaces a bar that is running, whose action then never runs. Refused while a flight is called.
  static void Loading(float duration, Ref<SceneNode> point, const std::string& msg, bool checkEvent,
                      Callback<> callback);
  static void Stop();
  // Inside the collider of the running action.
  static bool IsInBounds(Vec3 pos);

  Ref<UIPopupProgress> Popup;
  Ref<SceneNode> CurCollider;  // The leader must stay within its bounds.
  bool IsEnabled = true;
  // At the start and the end of a bar: the HUD greys its emergency button meanwhile.
  LoadingEventHandler LoadingEvent;

 private:
  void Complete();

  Callback<> Action;
  bool CheckEvent = false;
};
