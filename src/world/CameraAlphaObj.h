#pragma once

#include "engine/Core.h"

class BoxTrigger;
class Drawable;

// Lets an object fade to a fifth while it hides the leader, and come back once it no longer does.
class CameraAlphaObj : public Component {
 public:
  static constexpr float FadedAlpha = 0.2f;
  static constexpr float FadeTime = 0.2f;

  static void Describe(Schema<CameraAlphaObj>& schema);

  // The box covers what the renderers draw.
  void Init(const std::vector<Ref<Drawable>>& renderers, std::function<void(float)> changeAlpha);
  void Play();
  void End();
  void SetAlpha(float a);

  // One culled or pooled while faded comes back whole.
  void WhenDisabled() override;

  Ref<BoxTrigger> Collider;
  // Drawn over everything, as branches overhead are: it hides whoever stands under any part of it, whichever way the
  // picture is turned, and its box is the whole picture, down to a body's height below it.
  bool Overhead = false;
  float Cur = 1;
  bool IsPlay = false;
  std::function<void(float)> ChangeAlphaAction;

 private:
  Routine Fade(float from, float to);
  Routine WaitEnd();
};
