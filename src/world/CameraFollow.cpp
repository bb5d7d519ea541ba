/*
 * Eases the main camera toward the player plus Offset and holds it within limits taken from the
 * map's size and the current view. AfterFrame does this through CalPos, which CameraEffector
 * reaches through CurPos while a shake runs. The limits depend on how much the camera shows, so
 * they must be worked out again when its size changes, as CameraZoom does.
 */
#include "world/CameraFollow.h"

#include "engine/render/Camera.h"
#include "world/CameraEffector.h"
#include "world/CameraUtil.h"

REGISTER_COMPONENT(CameraFollow);

namespace {

float Ease(float current, float target, float t) { return current + (target - current) * t; }

// An axis whose limits cross shows more than the rectangle: it stays at their middle.
float Clamp(float value, float min, float max) {
  // Equal limits mean no limit, as on z, where the UpdateMinMax overloads leave both at 0. Crossed
  // limits of 1.4 and -1.4 give 0.
  if (min == max) return value;
  if (min > max) return (min + max) / 2;
  return value < min ? min : (value > max ? max : value);
}

Vec2 ViewSize() {
  const Ref<Camera> camera = CameraUtil::Main();
  return CameraUtil::ViewSize(CameraUtil::MainOrthographicSize(),
                              camera ? camera->Aspect() : CameraUtil::DEFAULT_ASPECT);
}

}  // namespace

void CameraFollow::Describe(Schema<CameraFollow>& schema) {
  schema.Inherit<Component>();
  FIELDS(xSmooth, Offset);
}

void CameraFollow::SetPlayer(Ref<SceneNode> player, bool force) {
  Player = player;
  if (force) ForceUpdate();
}

void CameraFollow::ForceUpdate() {
  if (!IsValid() || !Inst()->Player) return;
  CameraUtil::SetMainWorldPos(Inst()->Player->Position() + Inst()->Offset);
}

void CameraFollow::SetPos(Vec3 pos) {
  CameraUtil::SetMainWorldPos(pos);
  // CalPos eases from where the camera stands, which is why the camera is put at pos first; this
  // call then moves it part of the way to Offset and applies the limits.
  CameraUtil::SetMainWorldPos(CalPos(pos));
}

Vec3 CameraFollow::CurPos() const { return Player ? CalPos(Player->Position()) : CameraUtil::MainWorldPos(); }

Vec3 CameraFollow::CalPos(Vec3 pos) const {
  const Vec3 current = CameraUtil::MainWorldPos();
  const Vec3 target = pos + Offset;
  // Capped at 1 so that a long frame cannot overshoot: with xSmooth at 5, 0.02 seconds gives 0.1
  // and 0.3 seconds gives 1.
  const float t = std::min(1.f, xSmooth * Clock::Delta());
  Vec3 next(Ease(current.x, target.x, t), Ease(current.y, target.y, t), Ease(current.z, target.z, t));
  for (int axis = 0; axis < 3; ++axis) next[axis] = Clamp(next[axis], Min[axis], Max[axis]);
  return next;
}

void CameraFollow::ResetCamera(Vec3 pos) {
  CameraUtil::SetMainWorldPos(pos);
  MyState = State::None;
}

void CameraFollow::UpdateMinMax(Rect2 rect) {
  const Vec2 view = ViewSize();
  // The centre keeps half a view away from each edge: a rectangle from -10 to 10 and a view 12.8
  // wide allow x from -3.6 to 3.6.
  Min = {rect.x + view.x / 2, rect.y + view.y / 2, 0};
  Max = {rect.Right() - view.x / 2, rect.Top() - view.y / 2, 0};
  ForceUpdate();
  CachedRect = rect;
}

void CameraFollow::UpdateMinMax() {
  // Uses the last rectangle with the view's present size, and through ForceUpdate also puts the
  // camera straight onto the player.
  if (IsValid()) Inst()->UpdateMinMax(*CachedRect);
}

void CameraFollow::UpdateMinMax(float mapSize, float tileSizeX, float tileSizeY) {
  const Vec2 view = ViewSize();
  Max = {mapSize / 2 * tileSizeX - view.x / 2, mapSize / 2 * tileSizeY - view.y / 2, 0};
  Min = -Max;
}

void CameraFollow::UpdateMinMax(float mapW, float mapH, Vec3 offset) {
  const Vec2 view = ViewSize();
  const Vec3 half((mapW - view.x) / 2, (mapH - view.y) / 2, 0);
  Max = Vec3(offset.x, offset.y, 0) + half;
  Min = Vec3(offset.x, offset.y, 0) - half;
}

void CameraFollow::AfterFrame() {
  // A shake places the camera about where this would have, itself.
  if (CameraEffector::IsValid() && CameraEffector::Inst()->IsWorking) return;
  if (MyState == State::Track && Player) CameraUtil::SetMainWorldPos(CalPos(Player->Position()));
}
