#pragma once

#include "foundation/Singleton.h"

class InteractionObj;
class TriggerShape;
class UIPopupProgress;

// The leader's gathering, searching and talking. It keeps the things to use whose sphere the leader stands in, elects
// the nearest, and runs the one timed bar and the one popup that such a use may open.
class InteractionManager : public Singleton<InteractionManager> {
 public:
  static void Describe(Schema<InteractionManager>& schema);

  void Add(Ref<InteractionObj> obj);
  void Del(Ref<InteractionObj> obj);
  // Orders by distance to the leader; of equals the one ahead stays ahead.
  void Sort();

  static bool IsInteraction();
  static bool IsLoading();
  static bool IsPopup();
  // `callback` hears true when the bar fills, false when it is stopped; `cancel` runs when it is called off.
  void Loading(const std::string& text, float duration, Ref<SceneNode> point, Callback<bool> callback,
               Callback<> cancel);
  void SetPopup(Ref<Component> popup) { Popup = popup; }
  void ClosePopup(bool cancel);
  // True when anything was stopped. With `checkBounds`, a popup stays while the leader is still on what it opened.
  static bool StopAll(bool checkBounds);
  void Stop(bool cancel);
  void Complete();
  void StopLoading();
  bool IsInBounds(Vec3 pos) const;

  void EachFrame() override;

  std::vector<Ref<InteractionObj>> Objs;
  Ref<InteractionObj> NearObj;
  Vec3 CachedLeaderPos{INFINITY};
  Ref<UIPopupProgress> PopupLoading;
  Ref<Component> Popup;  // the open interaction popup
  // Weak: the object worked on may be cleared with its map while its popup is still open.
  Ref<TriggerShape> ObjCollider;
  ::Callback<bool> Callback;
  ::Callback<> CallbackCancel;

 private:
  void SetNearObj(Ref<InteractionObj> obj);
};
