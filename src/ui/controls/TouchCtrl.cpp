/*
 * Turns each new touch into a ray through the field and hands the callback the nodes it hit that
 * carry Tag. EachFrame filters the touches, OnTouch does the picking, and Init must come first to
 * supply the callback and the interface layer.
 */
#include "ui/controls/TouchCtrl.h"

#include "engine/gui/GuiCanvas.h"
#include "engine/input/Input.h"
#include "engine/physics/TriggerWorld.h"
#include "foundation/Util.Screen.h"

REGISTER_COMPONENT(TouchCtrl);

namespace {

// The field is seen from straight above, so a ray through a screen point runs along z.
constexpr float kRayStart = -1000;

}  // namespace

void TouchCtrl::Describe(Schema<TouchCtrl>& schema) { FIELDS(IsUpdate, Tag); }

void TouchCtrl::Init(const std::string& tag, ::Callback<std::optional<std::vector<Ref<SceneNode>>>> callback) {
  Tag = tag;
  CallbackTouch = std::move(callback);
  UILayer = Layers::Id("UI");
}

void TouchCtrl::EachFrame() {
  // A paused game, with its clock scale at 0, picks nothing.
  if (!IsUpdate || Clock::Scale() == 0) return;
  for (const TouchPoint& touch : Input::Touches()) {
    if (touch.Phase != TouchPhase::Began) continue;
    OnTouch(touch.Position, GuiCanvas::ControlAt(touch.Position) != nullptr);
  }
}

void TouchCtrl::OnTouch(Vec2 touchPos, bool isOverUI) {
  if (IsPointerOverUIElement(touchPos, UILayer)) return;
  Vec3 origin = Util::ScreenToWorldPoint(ToVec3(touchPos));
  origin.z = kRayStart;
  const auto hits = TriggerWorld::RaycastAll(origin, {0, 0, 1}, Math::Infinity);
  // Called through a copy, so a handler that calls Init again does not replace the function while
  // it runs.
  const auto callback = CallbackTouch;
  if (hits.empty()) {
    // Empty ground is reported only when no control lies under the finger.
    if (!isOverUI) callback(std::nullopt);
    return;
  }
  std::vector<Ref<SceneNode>> picked;
  for (const TriggerHit& hit : hits) {
    if (hit.Shape && hit.Shape->GetNode().Tag == Tag) picked.push_back(hit.Shape->NodeRef());
  }
  callback(std::move(picked));
}

bool TouchCtrl::IsPointerOverUIElement(Vec2 touchPos, int layer) {
  return IsPointerOverUIElement(GetEventSystemRaycastResults(touchPos), layer);
}

std::vector<Ref<SceneNode>> TouchCtrl::GetEventSystemRaycastResults(Vec2 touchPos) {
  return GuiCanvas::HitsAt(touchPos);
}

// Empty references among the hits count as no match.
bool TouchCtrl::IsPointerOverUIElement(const std::vector<Ref<SceneNode>>& results, int layer) {
  return std::any_of(results.begin(), results.end(), [layer](const auto& hit) { return hit && hit->Layer() == layer; });
}
