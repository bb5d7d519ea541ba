#pragma once

#include "ui/BaseDialog.h"

class BaseChar;
class GuiImage;

// The bar that fills under a monster while it winds up an attack.
class CastingDialog : public BaseDialog {
 public:
  static void Describe(Schema<CastingDialog>& schema);

  static Ref<CastingDialog> Create(Ref<BaseChar> owner);
  void Set(Ref<BaseChar> c);
  void Play(float duration, ::Callback<> callback = {});
  void Stop();
  void OnUpdate() override;
  void Remove() override;

  Ref<GuiImage> Gage;
  float CastringTime = 0;        // seconds
  float RemainCastringTime = 0;  // seconds
  ::Callback<> Callback;
};
