#pragma once

#include "engine/Core.h"

// Short confirmations and refusals, shown as toast lines.
struct NOTICE {
  static void Fail(const std::string& text, bool sound = true);
};
