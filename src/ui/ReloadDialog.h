#pragma once

#include "ui/BaseDialog.h"

class BaseChar;
class GuiImage;

// A bar over a character that fills while it reloads.
class ReloadDialog : public BaseDialog {
 public:
  static void Describe(Schema<ReloadDialog>& schema);

  static Ref<ReloadDialog> Create(Ref<BaseChar> owner);
  void Set(Ref<BaseChar> c);
  void PlayReload(float time);
  void Stop();
  void OnUpdate() override;

  Ref<GuiImage> Gage;
  float ReloadTime = 0;        // seconds
  float RemainReloadTime = 0;  // seconds
};
