#pragma once

#include "ui/framework/BaseUI.h"

// A speaker's portrait, and a line typed out beside it.
class UIPopupMonologue : public BaseUI {
 public:
  static void Show(const std::string& charID, const std::vector<std::string>& textList, float duration, bool warning,
                   const std::vector<std::string>& args);
};
