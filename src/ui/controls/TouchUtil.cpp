/*
 * Answers each query by scanning the engine's current touch list, keeping nothing between calls.
 */
#include "ui/controls/TouchUtil.h"

#include "engine/input/Input.h"

namespace {

// Infinity marks a missing touch because (0, 0) is a real screen corner.
constexpr Vec2 kNowhere{Math::Infinity, Math::Infinity};

}  // namespace

bool TouchUtil::GetCur(Vec2& touchPos, int& fingerId) {
  // Cleared before the scan, so a miss leaves zeros; only the return value tells a miss from a
  // touch in the corner.
  touchPos = {};
  fingerId = 0;
  for (const TouchPoint& touch : Input::Touches()) {
    if (touch.Phase != TouchPhase::Began) continue;
    touchPos = touch.Position;
    fingerId = touch.FingerId;
    return true;
  }
  return false;
}

bool TouchUtil::GetCur(const Rect2& touchRect, Vec2& touchPos, int& fingerId) {
  touchPos = {};
  fingerId = 0;
  for (const TouchPoint& touch : Input::Touches()) {
    if (touch.Phase != TouchPhase::Began || !touchRect.Contains(touch.Position)) continue;
    touchPos = touch.Position;
    fingerId = touch.FingerId;
    return true;
  }
  return false;
}

Vec2 TouchUtil::GetTouchPos(int touchID) {
  const auto& touches = Input::Touches();
  // The argument is an index into the list, not a finger id, so both ends are checked before the
  // cast to size_t.
  if (touchID < 0 || touchID >= static_cast<int>(touches.size())) return kNowhere;
  return touches[static_cast<size_t>(touchID)].Position;
}

Vec2 TouchUtil::GetFingerPos(int fingerId) {
  for (const TouchPoint& touch : Input::Touches()) {
    if (touch.FingerId == fingerId && !touch.IsOver()) return touch.Position;
  }
  return kNowhere;
}
