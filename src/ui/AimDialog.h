#pragma once

#include "ui/BaseDialog.h"

class BaseChar;

// The mark that shows the leader's aim and its spread.
class AimDialog : public BaseDialog {
 public:
  static Ref<AimDialog> Create(Ref<BaseChar> owner, bool isLeader);
};
