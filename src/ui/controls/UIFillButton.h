#pragma once

#include "ui/framework/BaseUI.h"

class GuiButton;
class GuiImage;
class GuiLabel;

// A button whose fill image shows a running cool-down, or any timed fill, and whose graphics grey while it runs. The
// fill amount is the part still to run: 1 at the start, 0 at the end. Fills run on scaled time, so a popup that
// pauses the game stops them.
class UIFillButton : public BaseUI {
 public:
  // A graphic that greys while the button is disabled or filling.
  struct TargetGraphic {
    static void Describe(Schema<TargetGraphic>& schema);

    Ref<GuiImage> Target;
    Rgba NormalColor = Rgba::White;
    Rgba DisableColor{200 / 255.0f, 200 / 255.0f, 200 / 255.0f, 128 / 255.0f};
  };

  static void Describe(Schema<UIFillButton>& schema);

  void StartFill(float duration, ::Callback<> callback);
  // Resumes part-way, keeping the callback and the colours.
  void StartFill(float cur, float max);
  // Ends the fill at once, without its callback.
  virtual void ResetFill();
  void SetFill(float value);
  // A one-shot action once the fill has run `duration` seconds.
  void SetAction(float duration, ::Callback<> callback);
  void EnableBtn(bool enabled);
  void SetInteractable(bool interactable);
  void SetAlpha(float a);
  bool IsFilling() const { return Duration > 0; }
  float RemainTime() const { return Duration - UpdateTime; }
  virtual void UpdateTimer() {}

  void WhenStarted() override;
  void EachFrame() override;

  std::vector<TargetGraphic> TargetGraphics;
  Ref<GuiImage> ImgIcon;
  Ref<GuiImage> ImgFill;
  bool ActiveFill = true;  // the fill image stays in sight while idle
  bool ActiveTimer = false;
  Ref<GuiButton> Btn;
  float Duration = 0;
  float UpdateTime = 0;
  float ActionTime = 0;
  ::Callback<> ActionCallback;
  ::Callback<> Callback;
};

// A fill button with a label for a count ("3/10") or a countdown in whole seconds.
class UIControlFillButton : public UIFillButton {
 public:
  static void Describe(Schema<UIControlFillButton>& schema);

  void SetLabel(const std::string& label);
  void SetCount(int cur, int max);
  // A full count shows an empty fill.
  void SetFillCount(int cur, int max);
  void UpdateTimer() override;

  Ref<GuiLabel> Label;
  Ref<GuiLabel> TM_Label;
};
