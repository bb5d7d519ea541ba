#pragma once

#include "engine/Core.h"

class Camera;
class GuiRawImage;
class GunSprite;
class RenderTexture;

// A picture of a gun with its parts, drawn by a camera of its own into a texture.
class UIGun : public Component {
 public:
  static constexpr float kViewHalfHeight = 3.6f;  // at the canvas's own scale

  static void Describe(Schema<UIGun>& schema);

  void Set(const std::string& itemID, const std::vector<std::string>& parts);
  // Only while there is no texture.
  void InitRT(int texSize);
  void ResetRT();
  void FollowScreen();
  void EachFrame() override { FollowScreen(); }

  Ref<GunSprite> Gun;
  Ref<GuiRawImage> Img;
  Ref<Camera> Cam;
  Shared<RenderTexture> RT;

  void WhenDestroyed() override { ResetRT(); }
};
