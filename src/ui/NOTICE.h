#pragma once

#include "engine/Core.h"

class UIItemNotice;

// Short confirmations and refusals, shown as toast lines. Each of three layers, from the top down, holds one line.
struct NOTICE {
  static constexpr float UsualDuration = 4;

  // Times are real seconds. `callback` is given the line once it exists, to add effects to it.
  static void Show(const std::string& text, float delay = 0, int layer = 0, float duration = UsualDuration,
                   Callback<Ref<UIItemNotice>> callback = {});
  template <class... Args>
  static void ShowFormat(std::string_view format, const Args&... args) {
    Show(Format(format, args...));
  }
  static void Fail(const std::string& text, bool sound = true);
  // Of layer 0.
  static void AllClear();
  static bool IsShow();
};
