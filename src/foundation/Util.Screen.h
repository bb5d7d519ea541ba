#pragma once

#include "engine/Core.h"

class Camera;

// The screen and the cameras, against the 1280 x 720 for which everything is designed.
namespace Util {

inline const Vec2 DesignSize{1280, 720};

Vec2 GetScreenSize();
// The design size, stretched along one side to the screen's aspect.
Vec2i GetScreenPixel();
// The largest 16:9 area inside the screen, and the margins that it leaves.
Vec2 GetUsedResolution();
Vec2 GetScreenOffset();
int bannerSizeToPixels(int size);
int pixelsToBannerSize(int size);

// Through the main camera unless one is given.
Vec3 ScreenToWorldPoint(Vec3 screenPos);
Vec3 WorldToScreenPoint(Vec3 worldPos);
Vec3 WorldToScreenPoint(Ref<Camera> camera, Vec3 worldPos);
// What a camera with the screen's aspect sees, scaled about its centre; zero without a camera.
Box3 GetCameraBounds(Ref<Camera> camera, float scaleX = 1, float scaleY = 1);
Box3 GetCameraBounds(Ref<Camera> camera, Vec2 scale);
// The same by the camera's own aspect. With `adjustCenter` the rectangle ends at the camera.
Rect2 GetCameraRect(Ref<Camera> camera, float scale, bool adjustCenter);
void SetCameraOrthographicSize(Ref<Camera> camera, float orthographicSize, bool child);
void SetCameraBlur(bool blur);
bool IsCameraBlur();

}  // namespace Util

namespace Extension {

// A size on the design screen, in pixels of the real one.
Vec3 GetSizeByScreen(Vec3 v);

}  // namespace Extension
