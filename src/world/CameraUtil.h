#pragma once

#include "engine/Core.h"

class Camera;

// The main camera, for everyone: where it stands and how much it shows.
class CameraUtil {
 public:
  static constexpr float DEFAULT_ASPECT = 16.f / 9.f;
  static constexpr float DEFAULT_ORTHOGRAPHICSIZE = 3.6f;

  // Looked up again once the cached one is gone.
  static Ref<Camera> Main();
  static Vec3 MainWorldPos();
  static void SetMainWorldPos(Vec3 pos);
  static float MainOrthographicSize();
  static void SetMainOrthographicSize(float size);
  // Narrower screens than 16:9 see more height, so that they see as much width.
  static void UpdateMainOrthographicSize(float newAspect);
  // What the main camera shows at a size and screen aspect.
  static Vec2 ViewSize(float orthographicSize, float aspect);

 private:
  inline static PerRun<Ref<Camera>> main;
};
