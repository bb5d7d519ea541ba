#pragma once

#include <optional>

#include "data/Enums.h"
#include "ui/framework/UIWindow.h"

class GuiButton;
class GuiImage;
class GuiLabel;
class GuiRect;

// The choice of graphics level: the whole "Spec" scene at the first start, and later a popup over the options, where
// the level in use is marked and the note that it can be changed later is left out, the frame closing up round the
// levels.
class UIWindowSpec : public UIWindow {
 public:
  static void Describe(Schema<UIWindowSpec>& schema);

  void Show() override;
  void Close() override;
  // Saves the level and returns to "Load", which applies it.
  void SelectSpec(eSpec spec);
  // The buttons, one a level.
  void OnLow() { SelectSpec(eSpec::LOW); }
  void OnHigh() { SelectSpec(eSpec::HIGH); }
  void OnVeryHigh() { SelectSpec(eSpec::VERYHIGH); }

 private:
  // As tall as the template has it with the note; without it, short by all the body holds under the levels.
  void FitFrame();

  Ref<GuiRect> Frame, Body, Levels;
  std::optional<float> FullHeight;  // the template's, taken at the first showing
  Ref<GuiButton> CloseBtn;
  Ref<GuiImage> LowMark, HighMark, VeryHighMark;
  Ref<GuiLabel> Note;
};
