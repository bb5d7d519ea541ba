/*
 * Converts between screen pixels, design pixels, banner units and world space. One factor, the
 * smaller of the two screen-to-design ratios, drives the virtual pixel size, the used area and its
 * margins, so these agree with one another. World sizes come from the orthographic size, which is
 * half of the visible height.
 */
#include "foundation/Util.Screen.h"

#include "engine/render/Camera.h"
#include "engine/render/Screen.h"

namespace {

constexpr float BannerDpi = 160;

// Screen pixels to the design pixel.
float DesignScale() {
  // A 2400 x 1080 screen gives 1.875 and 1.5. With the smaller, the used area is 1920 x 1080, the
  // margins are 240 and 0, and GetScreenPixel returns 1600 x 720.
  const Vec2 scale = Screen::Size() / Util::DesignSize;
  return std::min(scale.x, scale.y);
}

}  // namespace

namespace Util {

Vec2 GetScreenSize() { return Screen::Size(); }

Vec2i GetScreenPixel() {
  const Vec2 size = Screen::Size() / DesignScale();
  return {Math::RoundToInt(size.x), Math::RoundToInt(size.y)};
}

Vec2 GetUsedResolution() { return DesignSize * DesignScale(); }
Vec2 GetScreenOffset() { return (Screen::Size() - GetUsedResolution()) / 2.0f; }
// At 320 dpi a size of 50 becomes 100 pixels; at 160 dpi both units are equal.
int bannerSizeToPixels(int size) { return Math::RoundToInt(static_cast<float>(size) * Screen::Dpi() / BannerDpi); }
int pixelsToBannerSize(int size) { return Math::RoundToInt(static_cast<float>(size) / (Screen::Dpi() / BannerDpi)); }

Vec3 ScreenToWorldPoint(Vec3 screenPos) { return Camera::Main() ? Camera::Main()->ScreenToWorld(screenPos) : Vec3(); }
Vec3 WorldToScreenPoint(Vec3 worldPos) { return WorldToScreenPoint(Camera::Main(), worldPos); }

Vec3 WorldToScreenPoint(Ref<Camera> camera, Vec3 worldPos) {
  return camera ? ToVec3(camera->WorldToScreen(worldPos)) : Vec3();
}

Box3 GetCameraBounds(Ref<Camera> camera, float scaleX, float scaleY) {
  if (!camera) return {};
  const float height = 2 * camera->OrthographicSize, aspect = Screen::Size().x / Screen::Size().y;
  // The centre is moved along world z to midway between the clip planes, so the box fits an
  // unrotated camera.
  return {camera->GetNode().Position() + Vec3(0, 0, (camera->FarClip + camera->NearClip) / 2),
          {aspect * height * scaleX, height * scaleY, camera->FarClip - camera->NearClip}};
}

Box3 GetCameraBounds(Ref<Camera> camera, Vec2 scale) { return GetCameraBounds(camera, scale.x, scale.y); }

Rect2 GetCameraRect(Ref<Camera> camera, float scale, bool adjustCenter) {
  if (!camera) return {};
  const Vec2 size = Vec2(camera->Aspect(), 1) * (2 * camera->OrthographicSize * scale);
  // Moving the centre back by half the size puts the end on the camera: a 4 x 2 view at the origin
  // is centred on (-2, -1).
  return Rect2::Around(Vec2(camera->GetNode().Position()) - (adjustCenter ? size / 2.0f : Vec2()), size);
}

void SetCameraOrthographicSize(Ref<Camera> camera, float orthographicSize, bool child) {
  if (!camera) return;
  camera->OrthographicSize = orthographicSize;
  if (!child) return;
  // The children get the same absolute size, not a proportional one.
  for (const auto& below : camera->GetNode().GetAllBelow<Camera>()) below->OrthographicSize = orthographicSize;
}

void SetCameraBlur(bool blur) {
  if (const Ref<Camera> camera = Camera::Main()) camera->Blur = blur;
}

bool IsCameraBlur() { return Camera::Main() && Camera::Main()->Blur; }

}  // namespace Util

// Each axis uses its own ratio, unlike DesignScale: on 2400 x 1080 a size of 100 x 100 becomes
// 187.5 x 150.
Vec3 Extension::GetSizeByScreen(Vec3 v) { return ToVec3(Vec2(v) / Util::DesignSize * Screen::Size()); }
