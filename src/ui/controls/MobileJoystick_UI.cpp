/*
 * Turns one finger's touch into a direction and a power. Setup runs once and records the base's
 * home and the touch area in screen pixels. EachFrame then passes new touches to
 * MobileButtonsCheck, which may give the stick to a finger, and ended ones to MobileButtonStop,
 * which takes it away. The outputs are computed only after that, so when the owning finger lifts
 * they are zero in the same frame.
 */
#include "ui/controls/MobileJoystick_UI.h"

#include "engine/gui/GuiCanvas.h"
#include "engine/gui/GuiImage.h"
#include "engine/input/Input.h"
#include "foundation/Util.Screen.h"

REGISTER_COMPONENT(MobileJoystick_UI);

namespace {

// Where the knob sits on its base; it matches the art.
constexpr Vec3 kKnobOffset{0.5f, -2, 0};

void Show(const Ref<GuiImage>& image, bool show) {
  if (image) image->GetNode().SetActive(show);
}

}  // namespace

void MobileJoystick_UI::JoystickButton::Describe(Schema<JoystickButton>& schema) {
  FIELDS(backgroundCircle, mainButton, touchRect, TL, TR, BL, BR);
}

float MobileJoystick_UI::JoystickButton::radius() const {
  return backgroundCircle ? backgroundCircle->Rect()->Size().x * 0.5f * GuiCanvas::ScreenScale() : 0;
}

void MobileJoystick_UI::Describe(Schema<MobileJoystick_UI>& schema) { FIELDS(moveTouch); }

void MobileJoystick_UI::WhenStarted() { Setup(); }

void MobileJoystick_UI::Setup() {
  if (isInit) return;
  GuiCanvas::UpdateLayouts();
  UILayer = Layers::Id("UI");
  JoystickButton& stick = moveTouch;
  if (stick.mainButton) {
    const Rect2 knob = stick.mainButton->Rect()->ScreenBounds();
    stick.defaultArea = {knob.Center().x, knob.Center().y, knob.width, knob.height};
  }
  const Vec2 screen = Util::GetScreenSize();
  const Vec2 area = stick.touchRect ? stick.touchRect->Size() : GuiRect::ReferenceSize;
  // The area starts at the bottom left and scales each axis separately: 640 x 720 on a 1920 x 1080
  // screen becomes 960 x 1080.
  stick.touchArea = {0, 0, screen.x / GuiRect::ReferenceSize.x * area.x, screen.y / GuiRect::ReferenceSize.y * area.y};
  ShowArrows(false, false, false, false);
  stick.StartPos = {stick.defaultArea.x, stick.defaultArea.y, 0};
  if (stick.backgroundCircle) {
    stick.backgroundCircle->GetNode().SetPosition(stick.StartPos);
    // Read only after the base has moved to the knob's centre, since ResetPos returns it to this
    // spot.
    stick.StartAnchorPos = stick.backgroundCircle->Rect()->AnchoredPosition();
  }
  isInit = true;
}

void MobileJoystick_UI::EachFrame() {
  Setup();
  JoystickButton& stick = moveTouch;
  for (const TouchPoint& touch : Input::Touches()) {
    switch (touch.Phase) {
      case TouchPhase::Began:
        MobileButtonsCheck(touch.Position, touch.FingerId);
        break;
      case TouchPhase::Moved:
        if (stick.isActive && stick.touchID == touch.FingerId) stick.currentTouchPos = ToVec3(touch.Position);
        break;
      case TouchPhase::Ended:
      case TouchPhase::Cancelled:
        MobileButtonStop(touch.FingerId);
        break;
      case TouchPhase::Still:
        break;
    }
  }
  if (!stick.isActive) return EndMoveTouch();

  if (stick.mainButton) stick.mainButton->GetNode().SetPosition(stick.currentTouchPos + kKnobOffset);
  const Vec3 offset = stick.currentTouchPos - stick.TouchStartPos;
  const Vec2 d{offset.x, offset.y};
  const float radius = stick.radius();
  // An offset of 75 with a radius of 150 gives 0.5; beyond the rim it stays 1, though the knob
  // follows the finger without limit.
  Power = radius > 0 ? Math::Clamp01(Math::Length(d) / radius) : 0;
  Direction = Math::Normalize(d);
  if (Direction == Vec2()) return ShowArrows(false, false, false, false);
  const float x = Direction.x, y = Direction.y;
  // Each arrow covers a quadrant with its edges, so a push straight up lights both TL and TR.
  ShowArrows(x <= 0 && y >= 0, x >= 0 && y >= 0, x <= 0 && y <= 0, x >= 0 && y <= 0);
}

bool MobileJoystick_UI::IsPointerOverUIElement(Vec3 touchPos, int layer) const {
  const auto hits = GuiCanvas::HitsAt({touchPos.x, touchPos.y});
  return std::any_of(hits.begin(), hits.end(), [layer](const Ref<SceneNode>& hit) { return hit->Layer() == layer; });
}

void MobileJoystick_UI::MobileButtonsCheck(Vec2 touchPos, int fingerId) {
  JoystickButton& stick = moveTouch;
  if (IsPointerOverUIElement(ToVec3(touchPos), UILayer)) return;
  if (!stick.touchArea.Contains(touchPos) || stick.isActive) return;
  stick.isActive = true;
  stick.currentTouchPos = ToVec3(touchPos);
  stick.touchID = fingerId;
  // With a fixed base the offset counts from home, so the first touch can already steer; otherwise
  // it begins at zero under the finger.
  stick.TouchStartPos = FixedFunc && FixedFunc() ? stick.StartPos : stick.currentTouchPos;
  if (stick.backgroundCircle) stick.backgroundCircle->GetNode().SetPosition(stick.TouchStartPos);
}

void MobileJoystick_UI::MobileButtonStop(int fingerId) {
  JoystickButton& stick = moveTouch;
  if (!stick.isActive || stick.touchID != fingerId) return;
  stick.isActive = false;
  stick.touchID = -1;
  ResetPos();
}

void MobileJoystick_UI::ResetPos() {
  JoystickButton& stick = moveTouch;
  if (stick.backgroundCircle) {
    stick.backgroundCircle->Rect()->SetAnchoredPosition(stick.StartAnchorPos);
    if (stick.mainButton) stick.mainButton->GetNode().SetLocalPosition(kKnobOffset);
  }
}

void MobileJoystick_UI::EndMoveTouch() {
  ResetPos();
  Direction = {};
  Power = 0;
  ShowArrows(false, false, false, false);
}

void MobileJoystick_UI::ResetMoveTouch() {
  // Before Setup there is no recorded home to put the base back to.
  if (!isInit) return;
  moveTouch.isActive = false;
  moveTouch.touchID = -1;
  EndMoveTouch();
}

void MobileJoystick_UI::ShowArrows(bool tl, bool tr, bool bl, bool br) {
  Show(moveTouch.TL, tl);
  Show(moveTouch.TR, tr);
  Show(moveTouch.BL, bl);
  Show(moveTouch.BR, br);
}
