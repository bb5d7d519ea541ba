#pragma once

#include "ui/framework/BaseUI.h"

// A progress bar over something in the world.
class UIPopupProgress : public BaseUI {
 public:
  // Forgets the open bars.
  static void Clear();
  // A bar under the dialog layer that fills, or empties with `reverse`, over `duration` seconds; null when none.
  static Ref<UIPopupProgress> Play(const std::string& title, Rgba barColor, bool reverse, float duration,
                                   Callback<> callback);
};
