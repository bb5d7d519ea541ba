#pragma once

#include "ui/BaseDialog.h"

class BaseChar;

// The bar that fills over a monster while it winds up an attack.
class CastingDialog : public BaseDialog {
 public:
  static Ref<CastingDialog> Create(Ref<BaseChar> owner);
  void Play(float duration, Callback<> callback = {});
};
