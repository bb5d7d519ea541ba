#pragma once

#include "ui/framework/BaseUI.h"

class GuiImage;
class GuiRect;

// A movement pad that is placed where the finger lands inside its touch area, with a knob and four quadrant lights.
class UIMoveCtrl : public BaseUI {
 public:
  static constexpr int NoTouch = std::numeric_limits<int>::min();

  static void Describe(Schema<UIMoveCtrl>& schema);

  void ResetCtrl();
  void SetEnabled(bool enabled);
  void End();
  void SetDirUI(bool tl, bool tr, bool bl, bool br);
  void OnInitDrag();
  void OnEndDrag() { End(); }
  bool IsActive() const { return IsEnabled && SavedTouchID != NoTouch; }

  void WhenStarted() override;
  void EachFrame() override;

  Ref<GuiImage> Back, Btn, TL, TR, BL, BR;
  Ref<GuiRect> TouchRect;
  Vec2 Direction;
  float Power = 0;
  Rect2 TouchArea;
  float Radius = 100;
  Vec2 BtnOffset;
  Vec2 StartPos;
  Vec2 DefaultCenter;
  int SavedTouchID = NoTouch;
  bool IsEnabled = false;
};
