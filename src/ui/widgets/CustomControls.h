#pragma once

#include "engine/gui/GuiButton.h"
#include "engine/gui/GuiImage.h"
#include "engine/gui/GuiLabel.h"
#include "engine/gui/GuiToggle.h"

// A toggle with a graphic that shows while it is off.
class ToggleCustom : public GuiToggle {
 public:
  static void Describe(Schema<ToggleCustom>& schema);
  void WhenLoaded() override;
  // Shows the check graphic while it is on and ActiveGraphic while it is off.
  void UpdateToggle() { ShowMarks(); }

 private:
  Ref<GuiGraphic> ActiveGraphic;
};

// A button that tints further graphics with its state, or swaps its own sprite when disabled.
class ButtonCustom : public GuiButton {
 public:
  static void Describe(Schema<ButtonCustom>& schema);

 private:
  void ShowState(GuiState state) override;

  Shared<const SpriteDef> Normal, Disabled;
  std::vector<Ref<GuiGraphic>> AddedGraphics;
};

// A button and its first label.
class UITextButton : public Component {
 public:
  Ref<GuiButton> GetButton() const { return GetNode().Get<GuiButton>(); }
  Ref<GuiLabel> GetText() const { return GetNode().GetBelow<GuiLabel>(Among::All); }
  void SetText(std::string value);
};

// Reports the press and the release of a control: `OnPress: OnPress(true)`, `OnRelease: OnPress(false)`.
class UIButtonPressed : public Component {
 public:
  static void Describe(Schema<UIButtonPressed>& schema);
  void OnPress(bool pressed);

  Callback<bool> _OnPress;
  bool pressedState = false;
};
