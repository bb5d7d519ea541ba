/*
 * Sets the main camera's size in two separate ways. CameraZoom turns a range into a size, at once
 * or by a tween, has CameraFollow work out its limits again after each change, and refits the view
 * when the screen's size changes. CameraTouchMove fits the view to a fixed backdrop instead and
 * moves the camera against a dragging finger, within limits that InitMinMax must have set first.
 */
#include "world/CameraZoom.h"

#include "combat/CharManager.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "world/CameraFollow.h"
#include "world/CameraUtil.h"

REGISTER_COMPONENT(CameraZoom);
REGISTER_COMPONENT(CameraTouchMove);

namespace {

// Ranges come in hundredths of a unit, as the tables give them.
constexpr float kNearRange = 450, kFarRange = 800;
constexpr float kNarrowest = 4.f / 3;
constexpr float kTweenTime = 0.5f;  // seconds for the whole way from nearest to farthest

// The drag camera stays inside a 15 by 8 backdrop.
constexpr float kBackdropHalfW = 7.5f, kBackdropHalfH = 4;
constexpr float kWidest = 2;

float Aspect() { return static_cast<float>(Screen::Width()) / std::max(Screen::Height(), 1); }

}  // namespace

void CameraZoom::Describe(Schema<CameraZoom>& schema) {
  schema.Inherit<Component>();
  FIELDS(Min, Max);
}

float CameraZoom::GetRatio() {
  const float aspect = std::max(Aspect(), kNarrowest);
  // A 4:3 screen gives 4/3, and narrower ones no more, since the aspect is held there; 16:9 and
  // wider give 1.
  return std::max(1.f, CameraUtil::DEFAULT_ASPECT / aspect);
}

float CameraZoom::SizeFor(float range) const {
  const float lo = GetMin(), hi = GetMax();
  const float r = std::clamp(range, kNearRange, kFarRange);
  // At 16:9 with the default sizes, a range of 625 lies halfway and gives 4 + 0.5 * 2.3 = 5.15.
  return std::clamp(lo + (r - kNearRange) / (kFarRange - kNearRange) * (hi - lo), lo, hi);
}

void CameraZoom::Play(float range, bool doPlay) {
  if (IsValid()) Inst()->PlayOn(range, doPlay);
}

void CameraZoom::PlayOn(float range, bool doPlay) {
  const float target = SizeFor(range);
  // A tween still running would go on writing its own sizes over the new one.
  Actor.Kill();
  const Ref<Camera> camera = Cam ? Cam : CameraUtil::Main();
  if (!camera) return;
  if (!doPlay) {
    camera->OrthographicSize = target;
    CameraFollow::UpdateMinMax();
    return;
  }
  const float from = camera->OrthographicSize;
  if (from == target) return;
  // The time grows with the distance, so the speed stays the same: half of the whole way takes
  // 0.25 seconds. The floor avoids a division by zero when Min equals Max.
  const float seconds = std::abs(target - from) / std::max(Range(), 1e-6f) * kTweenTime;
  Actor = Tween::Value(this, 0, 1, seconds, [camera, from, target](float t) {
    if (!camera) return;
    camera->OrthographicSize = from + (target - from) * t;
    CameraFollow::UpdateMinMax();
  });
}

void CameraZoom::EachFrame() {
  // The remembered size starts at 0 by 0, so the first frame on a real screen fits the view too.
  if (Screen::Width() == LastScreenW && Screen::Height() == LastScreenH) return;
  LastScreenW = Screen::Width();
  LastScreenH = Screen::Height();
  const float range = CharManager::IsValid() ? CharManager::Inst()->SearchRadius * 100 : kNearRange;
  PlayOn(range, false);
}

void CameraTouchMove::Describe(Schema<CameraTouchMove>& schema) {
  schema.Inherit<Component>();
  FIELDS(xSmooth, StartPos, Offset, IsUpdate);
}

void CameraTouchMove::InitMinMax() {
  const Ref<Camera> camera = CameraUtil::Main();
  if (!camera) return;
  float aspect = camera->Aspect();
  if (aspect > kWidest) {
    // An aspect of 2.4 gives a size of 3 and a view 14.4 wide, which still fits the backdrop's 15.
    camera->OrthographicSize = kWidest / aspect * CameraUtil::DEFAULT_ORTHOGRAPHICSIZE;
  } else if (aspect < CameraUtil::DEFAULT_ASPECT) {
    camera->OrthographicSize =
        std::min(4.f, CameraUtil::DEFAULT_ASPECT / aspect * CameraUtil::DEFAULT_ORTHOGRAPHICSIZE);
  }
  aspect = camera->Aspect();
  const Vec2 view = CameraUtil::ViewSize(camera->OrthographicSize, aspect);
  Min = {view.x / 2 - kBackdropHalfW, view.y / 2 - kBackdropHalfH, 0};
  Max = {kBackdropHalfW - view.x / 2, kBackdropHalfH - view.y / 2, 0};
}

Vec3 CameraTouchMove::CheckMinMax(Vec3 target) const {
  Vec3 result = target;
  for (int axis = 0; axis < 2; ++axis) {
    // Both limits at 0 mean that the view just fills the backdrop on this axis, so the camera is
    // pinned to the middle.
    if (Min[axis] == 0 && Max[axis] == 0) {
      result[axis] = 0;
    } else if (Min[axis] != Max[axis]) {
      result[axis] = std::max(Min[axis], std::min(Max[axis], target[axis]));
    }
  }
  result.z = Offset.z;
  return result;
}

void CameraTouchMove::ResetCamera() {
  InitMinMax();
  CameraUtil::SetMainWorldPos(CheckMinMax(StartPos + Offset));
}

void CameraTouchMove::EachFrame() {
  if (IsUpdate) UpdatePosition();
}

void CameraTouchMove::UpdatePosition() {
  const Ref<Camera> camera = CameraUtil::Main();
  if (!camera) return;
  const auto& touches = Input::Touches();
  const bool pressed = !touches.empty() && !touches.back().IsOver();
  const Vec3 pointer = camera->ScreenToWorld(ToVec3(Input::PointerPosition()));
  // A drag starts only on the frame in which the latest touch begins, and remembers the world
  // point under the finger.
  if (pressed && touches.back().Phase == TouchPhase::Began) {
    IsTouch = true;
    TouchStartPos = pointer;
  }
  if (!IsTouch || !pressed) {
    IsTouch = false;
    return;
  }
  const Vec3 current = camera->GetNode().Position();
  // The camera goes the opposite way: a pointer 1 unit right of the start moves the target 1 unit
  // left, which brings the grabbed point back under the finger.
  const Vec3 target = current - Vec3(pointer.x - TouchStartPos.x, pointer.y - TouchStartPos.y, 0) + Offset;
  const float t = std::min(1.f, xSmooth * Clock::Delta());
  CameraUtil::SetMainWorldPos(CheckMinMax(current + (target - current) * t));
}
