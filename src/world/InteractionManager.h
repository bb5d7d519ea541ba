#pragma once

#include "foundation/Singleton.h"

class InteractionObj;

// The leader's gathering, searching and talking.
class InteractionManager : public Singleton<InteractionManager> {
 public:
  static bool IsInteraction();
  // True when anything was stopped. With `checkBounds`, only what the leader has walked out of.
  static bool StopAll(bool checkBounds);

  Ref<InteractionObj> NearObj;  // the nearest that the leader stands by
  Ref<Component> Popup;         // the open interaction popup
};
