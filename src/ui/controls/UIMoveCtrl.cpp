/*
 * Turns one held finger into Direction and a Power from 0 to 1. OnInitDrag records the finger and
 * where it landed, EachFrame measures the finger's offset from that point, and End clears it all
 * and puts the pad back. WhenStarted must run first, since it works out the touch area, the
 * resting place and the radius.
 */
#include "ui/controls/UIMoveCtrl.h"

#include "engine/gui/GuiImage.h"
#include "foundation/Util.Screen.h"
#include "ui/controls/TouchUtil.h"

REGISTER_COMPONENT(UIMoveCtrl);

namespace {

void Light(const Ref<GuiImage>& image, bool on) {
  if (image) image->GetNode().SetActive(on);
}

}  // namespace

void UIMoveCtrl::Describe(Schema<UIMoveCtrl>& schema) {
  FIELDS(Back, Btn, TL, TR, BL, BR, TouchRect, BtnOffset, IsEnabled);
  OPERATIONS(OnInitDrag, OnEndDrag);
}

void UIMoveCtrl::WhenStarted() {
  const Vec2 screen = Util::GetScreenSize();
  const Vec2 area = TouchRect ? TouchRect->Size() : GuiRect::ReferenceSize;
  // Scales the area from reference units to screen pixels: on a screen twice the reference width,
  // 400 units become 800.
  TouchArea = {0, 0, screen.x / GuiRect::ReferenceSize.x * area.x, screen.y / GuiRect::ReferenceSize.y * area.y};
  if (Back) StartPos = Back->Rect()->AnchoredPosition();
  // How far the knob can travel before its edge meets the pad's: widths of 200 and 80 give 60.
  if (Back && Btn) Radius = (Back->Rect()->Size().x - Btn->Rect()->Size().x) * 0.5f;
  ResetCtrl();
}

void UIMoveCtrl::ResetCtrl() {
  if (Back) Back->Rect()->SetAnchoredPosition(StartPos);
  if (Btn) Btn->Rect()->SetAnchoredPosition(BtnOffset);
  SetDirUI(false, false, false, false);
}

void UIMoveCtrl::SetEnabled(bool enabled) {
  IsEnabled = enabled;
  if (!enabled) End();
}

void UIMoveCtrl::End() {
  Direction = {};
  SavedTouchID = NoTouch;
  DefaultCenter = {};
  Power = 0;
  ResetCtrl();
}

void UIMoveCtrl::SetDirUI(bool tl, bool tr, bool bl, bool br) {
  Light(TL, tl);
  Light(TR, tr);
  Light(BL, bl);
  Light(BR, br);
}

void UIMoveCtrl::OnInitDrag() {
  Vec2 touchPos;
  int fingerId = 0;
  if (!IsEnabled || !TouchUtil::GetCur(TouchArea, touchPos, fingerId)) return;
  DefaultCenter = touchPos;
  SavedTouchID = fingerId;
}

void UIMoveCtrl::EachFrame() {
  if (!IsActive()) return;
  // The held touch is found by its finger, not by its place in this frame's list; once it is gone the pad lets go.
  const Vec2 p = TouchUtil::GetFingerPos(SavedTouchID);
  // A position that isn't finite means the finger is gone.
  if (!std::isfinite(p.x) || !std::isfinite(p.y)) return End();
  const Vec2 d = p - DefaultCenter;
  const float length = Math::Length(d);
  Direction = Math::Normalize(d);
  // At a radius of 60, a 30 pixel drag gives 0.5, and 60 or more gives 1, so the knob stays inside
  // the pad.
  Power = Radius > 0 ? std::min(1.0f, length / Radius) : 0;
  if (Back) Back->GetNode().SetPosition(ToVec3(DefaultCenter));
  if (Btn) Btn->Rect()->SetAnchoredPosition(BtnOffset + Direction * Power * Radius);
  // With x and y both 0, all four tests below would hold and light every quadrant.
  if (length <= 0) return SetDirUI(false, false, false, false);
  const float x = Direction.x, y = Direction.y;
  // The bounds are inclusive, so a drag straight up lights both top quadrants.
  SetDirUI(y >= 0 && x <= 0, x >= 0 && y >= 0, y <= 0 && x <= 0, x >= 0 && y <= 0);
}
