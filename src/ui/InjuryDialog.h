#pragma once

#include "ui/BaseDialog.h"

class BaseChar;

// The call for help over a downed character.
class InjuryDialog : public BaseDialog {
 public:
  static Ref<InjuryDialog> Create(Ref<BaseChar> o);
};
