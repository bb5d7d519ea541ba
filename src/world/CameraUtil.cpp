/*
 * Finds and caches the main camera and reads or sets its position and size; without a camera the
 * getters give defaults and the setters do nothing.
 */
#include "world/CameraUtil.h"

#include "engine/render/Camera.h"

Ref<Camera> CameraUtil::Main() {
  if (!*main) main = Camera::Main();
  return *main;
}

Vec3 CameraUtil::MainWorldPos() { return Main() ? Main()->GetNode().Position() : Vec3(); }

void CameraUtil::SetMainWorldPos(Vec3 pos) {
  if (Main()) Main()->GetNode().SetPosition(pos);
}

float CameraUtil::MainOrthographicSize() { return Main() ? Main()->OrthographicSize : DEFAULT_ORTHOGRAPHICSIZE; }

void CameraUtil::SetMainOrthographicSize(float size) {
  if (Main()) Main()->OrthographicSize = size;
}

void CameraUtil::UpdateMainOrthographicSize(float newAspect) {
  // An aspect of 4:3 gives 3.6 * 4 / 3 = 4.8, and a view 12.8 wide, the same as at 16:9.
  SetMainOrthographicSize(newAspect < DEFAULT_ASPECT ? DEFAULT_ORTHOGRAPHICSIZE * DEFAULT_ASPECT / newAspect
                                                     : DEFAULT_ORTHOGRAPHICSIZE);
}

Vec2 CameraUtil::ViewSize(float orthographicSize, float aspect) {
  // The orthographic size is half the view's height.
  return {aspect * 2 * orthographicSize, 2 * orthographicSize};
}
