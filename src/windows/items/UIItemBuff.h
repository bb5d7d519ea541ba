#pragma once

#include "ui/framework/BaseUI.h"

struct BuffInfo;

// The icon of one buff on a character.
class UIItemBuff : public BaseUI {
 public:
  // Shows it, unless there is no row.
  void Set(Shared<const BuffInfo> data);
};
