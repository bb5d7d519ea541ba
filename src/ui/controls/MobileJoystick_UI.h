#pragma once

#include "ui/framework/BaseUI.h"

class GuiImage;
class GuiRect;

// The on-screen stick of the field. The first finger that lands in its touch area owns it until lifted; the stick
// turns that finger's offset from its base into a unit Direction and a Power from 0 to 1, and moves its knob, base and
// arrows. It moves nothing in the world: the control window reads it each frame. Positions are screen pixels from the
// bottom left.
class MobileJoystick_UI : public BaseUI {
 public:
  // The parts of the stick, and the state of its touch.
  struct JoystickButton {
    static void Describe(Schema<JoystickButton>& schema);
    float radius() const;

    Ref<GuiImage> backgroundCircle;
    Ref<GuiImage> mainButton;
    Ref<GuiRect> touchRect;  // the touch area's size at 1280 x 720
    Ref<GuiImage> TL, TR, BL, BR;
    Rect2 defaultArea;
    Vec3 currentTouchPos;
    int touchID = -1;
    bool isActive = false;
    Rect2 touchArea;
    Vec2 StartAnchorPos;
    Vec3 StartPos;
    Vec3 TouchStartPos;
  };

  static void Describe(Schema<MobileJoystick_UI>& schema);

  // Drops the owning finger and puts the stick back.
  void ResetMoveTouch();
  void UpdateCurrentTouchPos(Vec3 pos) { moveTouch.currentTouchPos = pos; }
  bool IsPointerOverUIElement(Vec3 touchPos, int layer) const;

  void WhenStarted() override;
  void EachFrame() override;

  Vec2 Direction;
  float Power = 0;
  std::function<bool()> FixedFunc;  // true: the base stays at home; false: it jumps to where the finger lands
  JoystickButton moveTouch;
  bool isInit = false;
  int UILayer = 0;

 private:
  void Setup();
  void MobileButtonsCheck(Vec2 touchPos, int fingerId);
  void MobileButtonStop(int fingerId);
  void ResetPos();
  void EndMoveTouch();
  void ShowArrows(bool tl, bool tr, bool bl, bool br);
};
