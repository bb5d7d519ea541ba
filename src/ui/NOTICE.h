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
  // News that does not answer what the player just did, as a mission's, on layer 0 for the usual time. Over a window
  // that leaves it no room clear of what it shows, in its title bar or beside it, it waits for room there or for the
  // window to close; news that waited comes after the news before it has been read.
  static void ShowNews(const std::string& text, float delay);
  // Of layer 0.
  static void AllClear();
  static bool IsShow();
};
