#pragma once

#include "ui/framework/BaseUI.h"

class GuiLabel;
class UIItemGauge;

// A timed bar over the field for something the squad does over time: passing a gate, gathering, a massed fire. The
// bars stack upwards, oldest lowest, and hold while the game is paused.
class UIPopupProgress : public BaseUI {
 public:
  static void Describe(Schema<UIPopupProgress>& schema);

  static Ref<UIPopupProgress> Play(const std::string& title, Rgba barColor, bool reverse, float duration,
                                   ::Callback<> callback);
  void Play(float duration, ::Callback<> callback);
  void SetValue(float cur, float max);
  bool IsProgress() const;
  void Stop();
  void SetTitle(const std::string& title);

  static void Add(Ref<UIPopupProgress> popup);
  static void Del(Ref<UIPopupProgress> popup);
  static void UpdatePos();
  // Forgets the open bars, without removing them.
  static void Clear();

  void EachFrame() override;

  // The running bars, oldest first.
  static PerRun<std::vector<Ref<UIPopupProgress>>> Popups;

  Ref<UIItemGauge> Bar;
  Ref<GuiLabel> Title;
  float StartTime = 0;  // on the scaled clock
  float Duration = 0;   // seconds
  ::Callback<> Callback;
  bool IsUpdate = false;
  bool Reverse = false;  // the bar empties instead
};
