/*
 * Fades the scene's cover by tweening the alpha of its group, with separate tweens for the caption
 * and icon. SetResource fills these two, a later FadeIn fades them away before lifting the cover,
 * and the static Set puts the cover at a given alpha.
 */
#include "ui/widgets/UIFade.h"

#include "data/common/SpriteInfo.h"
#include "engine/gui/GuiGroup.h"
#include "engine/gui/GuiImage.h"
#include "engine/gui/GuiLabel.h"
#include "foundation/Util.Tweens.h"

REGISTER_COMPONENT(UIFade);

void UIFade::Describe(Schema<UIFade>& schema) { FIELDS(Group, Screen, Label, Icon); }

// True for as long as the cover shows at all, also when it is fully down and no tween runs.
bool UIFade::Playing() const { return Group->Alpha > 0; }

Ref<UIFade> UIFade::Set(eFadeType type, float duration, Callback<> callback) {
  type == eFadeType::Out ? Inst()->FadeOut(duration, callback) : Inst()->FadeIn(duration, callback);
  return Inst();
}

void UIFade::Set(float a) {
  UIFade& fade = *Inst();
  // Killed first, or a running tween would overwrite the alpha set below.
  for (const Tween& tween : {fade.TweenerGroup, fade.TweenerLabel, fade.TweenerIcon}) tween.Kill();
  fade.ResetResource();
  fade.Group->Alpha = a;
  fade.Screen->IsTarget = a > 0;
}

void UIFade::FadeOut(float duration, Callback<> callback) {
  Screen->IsTarget = true;
  TweenerGroup = Tween::Alpha(Group, 1, duration).Unscaled().Then(std::move(callback));
}

void UIFade::FadeIn(float duration, Callback<> callback) {
  constexpr float CaptionFade = 0.3f;
  const bool hasCaption = !Label->Text.empty(), hasIcon = static_cast<bool>(Icon->Sprite);
  if (hasCaption) TweenerLabel = Util::PlayTweenAlpha(Label, 1, 0, CaptionFade, 0, true);
  if (hasIcon) TweenerIcon = Util::PlayTweenAlpha(Icon, 1, 0, CaptionFade, 0, true);
  const auto lifted = [this, callback] {
    callback();
    Screen->IsTarget = false;
  };
  // The cover waits until the caption and icon have gone: with either of them, a duration of 0.5
  // ends after 0.8 s.
  TweenerGroup =
      Tween::Alpha(Group, 0, duration).Delay(hasCaption || hasIcon ? CaptionFade : 0).Unscaled().Then({this, lifted});
}

void UIFade::ResetResource() {
  Label->Text.clear();
  Icon->Sprite = nullptr;
  // Left clear so that a caption with a delay stays unseen until its own tween starts.
  Label->Color.a = Icon->Color.a = 0;
}

Ref<UIFade> UIFade::SetResource(const std::string& text, const std::string& icon, float delay) {
  constexpr float Appear = 0.4f;
  ResetResource();
  Label->Text = text;
  SPRITE_INFO::SetSprite(Icon, icon, true);
  if (!text.empty()) TweenerLabel = Util::PlayTweenAlpha(Label, 0, 1, Appear, delay, true);
  if (!icon.empty()) TweenerIcon = Util::PlayTweenAlpha(Icon, 0, 1, Appear, delay, true);
  return this;
}
