#pragma once

#include "ui/BaseDialog.h"

class BaseChar;
class GuiImage;
class GuiLabel;

// A titled bar that fills under a character while it does something over time.
class ProgressDialog : public BaseDialog {
 public:
  static void Describe(Schema<ProgressDialog>& schema);

  static Ref<ProgressDialog> Create(Ref<BaseChar> owner);
  void Set(Ref<BaseChar> c);
  void Play(float duration);
  void Stop();
  void OnUpdate() override;
  void Remove() override;

  Ref<GuiImage> Gage;
  Ref<GuiLabel> Title;
  float CastringTime = 0;        // seconds
  float RemainCastringTime = 0;  // seconds
};
