#pragma once

#include "foundation/Singleton.h"

class Camera;
class RenderTexture;

// The camera that draws the minimap: the world round the leader from high above, into a small texture of its own.
class MinimapCamera : public Singleton<MinimapCamera> {
 public:
  static void Describe(Schema<MinimapCamera>& schema);

  void SetPlayer(Ref<SceneNode> player, bool force);
  // Onto the player at once, limits aside.
  static void ForceUpdate();
  // For the current map, at the size that the radar and the drone give.
  static void UpdateMinMax();
  static void UpdateMinMax(Rect2 rect, float orthographicSize);
  static float GetOrthographicSize();
  Shared<RenderTexture> GetRT();

  void AfterFrame() override;

  Ref<Camera> Cam;
  Ref<SceneNode> Player;
  Shared<RenderTexture> RT;
  Vec3 Offset;
  Vec3 Min, Max;
  float xSmooth = 5;

 protected:
  void OnDestroyed() override;
};
