#pragma once

#include "engine/gui/GuiImage.h"
#include "engine/gui/GuiLabel.h"
#include "presentation/effects/BaseEffect.h"

// Pooled one-shot effects on the screen. Set one up, then call Play.

class UITextEffect : public BaseEffect {
 protected:
  Ref<GuiLabel> Label() const { return GetNode().Get<GuiLabel>(); }
  void SetLabel(const std::string& text, int fontSize, Rgba color, bool outline, Rgba outlineColor);
};

// A text that fades in, holds for at least a second, and fades out.
class UITextAlphaEffect : public UITextEffect {
 public:
  void SetInfo(const std::string& text, int fontSize, Rgba color, bool outline, Rgba outlineColor, float playTime);

 private:
  Routine _UpdateEffect() override;
};

// A text that is stamped down from a larger size.
class UITextStampEffect : public UITextEffect {
 public:
  void SetInfo(const std::string& text, int fontSize, Rgba color, bool outline, Rgba outlineColor, float scaleFrom,
               float scaleTo);

 private:
  Routine _UpdateEffect() override;

  float ScaleFrom = 1.5f, ScaleTo = 1;
};

// A mark that grows and fades where the screen was touched.
class UITouchEffect : public BaseEffect {
 public:
  void Init() override;

 private:
  Ref<GuiImage> MyImage() const { return GetNode().Get<GuiImage>(); }
  Routine _UpdateEffect() override;
};
