#pragma once

#include "ui/BaseDialog.h"

class BaseChar;

// The bubble over a character whose weapon mastery has risen.
class MasteryUpDialog : public BaseDialog {
 public:
  static Ref<MasteryUpDialog> Create(Ref<BaseChar> c, const std::string& masteryID);
};
