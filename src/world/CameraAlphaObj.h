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

  // A house's box is the upper part of what it draws, where the leader stands when it hides her; a shed is too low
  // for that, and hides her wherever she stands behind it, so its box is the whole picture but a thin rim.
  enum class Fit { House, Shed };
  // The box covers what the renderers draw.
  void Init(const std::vector<Ref<Drawable>>& renderers, std::function<void(float)> changeAlpha, Fit fit = Fit::House);
  void Play();
  void End();
  void SetAlpha(float a);

  // One culled or pooled while faded comes back whole.
  void WhenDisabled() override;

  Ref<BoxTrigger> Collider;
  float Cur = 1;
  bool IsPlay = false;
  std::function<void(float)> ChangeAlphaAction;

 private:
  Routine Fade(float from, float to);
  Routine WaitEnd();
};
