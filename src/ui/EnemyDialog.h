#pragma once

#include "ui/BaseDialog.h"

class BaseChar;

// The HP plate over a monster.
class EnemyDialog : public BaseDialog {
 public:
  static Ref<EnemyDialog> Create(Ref<BaseChar> owner);
  void SetTargeting(bool on);
};
