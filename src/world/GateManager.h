#pragma once

#include "foundation/Singleton.h"

// Runs the bar that fills while the leader stands on a gate, a door or an injured member.
class GateManager : public Singleton<GateManager> {
 public:
  static void Loading(float duration, Ref<SceneNode> point, const std::string& msg, bool checkEvent,
                      Callback<> callback);
  static bool IsLoading();
  // Inside the collider of the running action.
  static bool IsInBounds(Vec3 pos);
  static void Stop();
};
