/*
 * Drives the text and touch effects as coroutines on the node's own label or image. SetInfo must
 * come before the effect plays, since _UpdateEffect reads the text, times and scales that it
 * stores.
 */
#include "ui/widgets/ScreenEffects.h"

#include "foundation/Util.Tweens.h"

REGISTER_COMPONENT(UITextAlphaEffect);
REGISTER_COMPONENT(UITextStampEffect);
REGISTER_COMPONENT(UITouchEffect);

void UITextEffect::SetLabel(const std::string& text, int fontSize, Rgba color, bool outline, Rgba outlineColor) {
  Init();
  GuiLabel& label = *Label();
  label.Text = text;
  label.FontSize = static_cast<float>(fontSize);
  label.Color = color;
  label.Outline = outline ? 2 : 0;
  label.OutlineColor = outlineColor;
}

void UITextAlphaEffect::SetInfo(const std::string& text, int fontSize, Rgba color, bool outline, Rgba outlineColor,
                                float playTime) {
  SetLabel(text, fontSize, color, outline, outlineColor);
  // Stored after SetLabel, which calls Init, so nothing that Init does to PlayTime can replace it.
  PlayTime = playTime;
}

Routine UITextAlphaEffect::_UpdateEffect() {
  const float alphaTime = Math::Clamp(PlayTime * 0.2f, 0.2f, 0.5f);
  Util::PlayTweenAlpha(Label(), 0, 1, alphaTime);
  // The hold lasts a second even when PlayTime is short. A PlayTime of 2 gives fades of 0.4 s and
  // a hold of 1.2 s, 2 s in all; a PlayTime of 1 gives 0.2 s and 1 s, so 1.4 s.
  co_await Seconds{alphaTime + std::max(1.0f, PlayTime - 2 * alphaTime)};
  Util::PlayTweenAlpha(Label(), 1, 0, alphaTime);
  co_await Seconds{alphaTime};
}

void UITextStampEffect::SetInfo(const std::string& text, int fontSize, Rgba color, bool outline, Rgba outlineColor,
                                float scaleFrom, float scaleTo) {
  SetLabel(text, fontSize, color, outline, outlineColor);
  ScaleFrom = scaleFrom;
  ScaleTo = scaleTo;
}

Routine UITextStampEffect::_UpdateEffect() {
  co_await Snap(ScaleFrom, ScaleTo, 0.2f);
  co_await Seconds{0.3f};
  co_await FadeAway(0.3f, [this](float alpha) { Label()->Color.a = alpha; });
}

void UITouchEffect::Init() {
  BaseEffect::Init();
  PlayTime = 0.2f;
}

Routine UITouchEffect::_UpdateEffect() {
  // Started without being awaited, so the mark fades while it grows; both take PlayTime.
  StartRoutine(FadeAway(PlayTime, [image = MyImage()](float alpha) { image->Color.a = alpha; }));
  co_await Snap(1, 3, PlayTime);
}
