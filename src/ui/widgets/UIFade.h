#pragma once

#include "engine/anim/Tween.h"
#include "foundation/Singleton.h"

class GuiGroup;
class GuiImage;

// In lifts the cover; Out brings it down.
enum class eFadeType { In, Out };

// The scene's full-screen cover, with an optional caption and icon. It runs on real time, and stops touches from the
// start of a fade out to the end of the next fade in.
class UIFade : public Singleton<UIFade> {
 public:
  static void Describe(Schema<UIFade>& schema);

  static Ref<UIFade> Set(eFadeType type, float duration, Callback<> callback = {});
  // At once. Running fades stop, and their callbacks never run.
  static void Set(float a);

  void FadeIn(float duration, Callback<> callback = {});
  void FadeOut(float duration, Callback<> callback = {});
  void ResetResource();
  Ref<UIFade> SetResource(const std::string& text, const std::string& icon, float delay);
  bool Playing() const;

 private:
  Ref<GuiGroup> Group;
  Ref<GuiImage> Screen, Icon;
  Ref<GuiLabel> Label;
  Tween TweenerGroup, TweenerLabel, TweenerIcon;
};
