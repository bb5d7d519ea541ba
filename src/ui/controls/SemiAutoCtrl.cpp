/*
 * Tracks a drag from OnInitDrag to OnEndDrag and, each frame between, writes a direction and a
 * power that all instances share through static members. The leader's mobility rate sets both the
 * longest line and its colour.
 */
#include "ui/controls/SemiAutoCtrl.h"

#include "combat/CharManager.h"
#include "combat/TeamChar.h"
#include "engine/gui/GuiImage.h"
#include "engine/input/Input.h"
#include "engine/render/LineView.h"
#include "foundation/GameColor.h"
#include "foundation/Util.Screen.h"
#include "ui/controls/TouchUtil.h"

REGISTER_COMPONENT(SemiAutoCtrl);

void SemiAutoCtrl::Describe(Schema<SemiAutoCtrl>& schema) {
  FIELDS(TouchArea, Center, Line, IsEnabled);
  OPERATIONS(OnInitDrag, OnEndDrag);
}

// Without a leader the rate counts as 1, which gives the full length of 1.5.
float SemiAutoCtrl::MobilityRate() {
  const Ref<TeamChar> leader = CharManager::LeaderInst();
  return leader ? leader->GetMobilityRate() : 1;
}

Rgba SemiAutoCtrl::Color() {
  if (!CharManager::LeaderInst()) return Rgba::White;
  const float r = MobilityRate();
  // Tested from the top down: a rate of 0.85 misses 0.9 and gives yellow.
  if (r >= 0.9f) return Rgba::White;
  if (r >= 0.8f) return GameColor::Yellow;
  if (r >= 0.7f) return GameColor::Orange;
  return GameColor::Red;
}

void SemiAutoCtrl::SetEnabled(bool enabled) {
  IsEnabled = enabled;
  if (!enabled) End();
}

void SemiAutoCtrl::End() {
  Direction = {};
  SavedTouchId = NoTouch;
  DefaultCenter = {};
  if (Line) Line->GetNode().SetActive(false);
  if (Center) Center->GetNode().SetActive(false);
}

void SemiAutoCtrl::OnInitDrag() {
  Vec2 touchPos;
  int fingerId = 0;
  if (!IsEnabled || !TouchUtil::GetCur(touchPos, fingerId)) return;
  DefaultCenter = touchPos;
  SavedTouchId = fingerId;
}

void SemiAutoCtrl::EachFrame() {
  if (!IsActive()) return;
  const Rgba color = Color();
  if (Center) {
    Center->Rect()->SetAnchoredPosition(DefaultCenter);
    Center->Color = color;
    Center->GetNode().SetActive(true);
  }
  const Vec3 s = Util::ScreenToWorldPoint(ToVec3(DefaultCenter));
  const Vec3 e = Util::ScreenToWorldPoint(ToVec3(Input::PointerPosition()));
  Vec2 v{e.x - s.x, e.y - s.y};
  const float maxLen = MaxLen();
  // Cuts the drag to the allowed length but keeps its direction: a rate of 0.6 allows 0.9.
  if (Math::Length(v) > maxLen) v = Math::Normalize(v) * maxLen;
  const float len = Math::Length(v);
  Direction = Math::Normalize(v);
  // From a length of 1 the power is full; below that it is the length / 1.5, so 0.9 gives 0.6.
  Power = len >= 1 ? 1 : std::min(1.0f, len / 1.5f);
  if (!Line) return;
  Line->GetNode().SetActive(len > 0);
  if (len <= 0) return;
  Line->Points = {s, s + ToVec3(v)};
  Line->StartColor = Line->EndColor = color;
}
