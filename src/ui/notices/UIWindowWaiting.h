#pragma once

#include "ui/framework/UIWindow.h"

class GuiImage;
class GuiLabel;

// A busy gauge, shown while a cloud request runs.
class UIWindowWaiting : public UIWindow {
 public:
  static void Describe(Schema<UIWindowWaiting>& schema);
  // With a `closeTime` above 0 it closes itself after that many real seconds.
  static Ref<UIWindowWaiting> SHOW(const std::string& desc, float closeTime = 0);
  static bool IsWaiting() { return UIWindowManager::IsShow<UIWindowWaiting>(); }

  // Also when it is open: the gauge starts again, and a pending self-close is dropped.
  void Show() override;
  void SetDesc(const std::string& desc);
  void SetCloseTime(float closeTime);

 private:
  Routine RunGauge();
  Routine CloseAfter(float seconds);

  Ref<GuiLabel> Desc;
  Ref<GuiImage> Fill;
  RoutineHandle CloseRoutine;
};
