/*
 * Times, fades and moves a notice line, and dresses the stages of a results row. Set leaves the
 * notice invisible, so PlayAlpha must follow to show it. Once EndTime passes, AfterFrame fades it
 * out, and the end of the fade removes it.
 */
#include "ui/UIItemProductAlarm.h"

#include "data/common/SpriteInfo.h"
#include "engine/gui/GuiGroup.h"
#include "engine/gui/GuiImage.h"
#include "engine/gui/GuiLabel.h"
#include "foundation/ObjectPool.h"
#include "foundation/Util.Scene.h"
#include "foundation/Util.Tweens.h"

REGISTER_COMPONENT(UIItemProductAlarm);
REGISTER_COMPONENT(UIItemResultStage);

void UIItemProductAlarm::Describe(Schema<UIItemProductAlarm>& schema) { FIELDS(MyRect, Group, Note); }

void UIItemProductAlarm::Set(const std::string& text, float duration, ::Callback<Ref<UIItemProductAlarm>> callback) {
  ResetNotice();
  Note->Text = text;
  Callback = std::move(callback);
  EndTime = Clock::PreciseRealNow() + duration;
}

void UIItemProductAlarm::ResetNotice() {
  TweenerAlpha.Kill();
  TweenerMove.Kill();
  Group->Alpha = 0;
}

void UIItemProductAlarm::PlayAlpha(float to, float duration, ::Callback<> callback) {
  TweenerAlpha.Kill();
  TweenerAlpha = Tween::Alpha(Group, to, duration).Unscaled().Then(std::move(callback));
}

void UIItemProductAlarm::Move(Vec2 from, Vec2 to) {
  constexpr float Speed = 72;  // units a second
  TweenerMove.Kill();
  // The time follows from the distance, so the speed stays the same: 144 units take 2 seconds.
  TweenerMove = Util::PlayUITweenPosition(MyRect, from, to, Math::Distance(from, to) / Speed, true, Ease::Linear);
}

void UIItemProductAlarm::Move(Vec2 to) { Move(MyRect->AnchoredPosition(), to); }

void UIItemProductAlarm::AfterFrame() {
  if (IsUpdate() && EndTime <= Clock::PreciseRealNow()) PlayClose(0.3f);
}

void UIItemProductAlarm::PlayClose(float duration) {
  // Clearing EndTime first makes IsUpdate false, so AfterFrame does not start the fade again on
  // the next frame.
  EndTime = 0;
  duration > 0 ? PlayAlpha(0, duration, {this, &UIItemProductAlarm::Remove}) : Remove();
}

void UIItemProductAlarm::Remove() {
  // The callback is taken out before it runs, and it runs before the despawn, while the line still
  // holds its text.
  Callback.Take()(this);
  ResetNotice();
  ObjectPool::Despawn(this);
}

void UIItemResultStage::Describe(Schema<UIItemResultStage>& schema) { FIELDS(MyRect, Bg, Focus); }

void UIItemResultStage::Set(bool clear) {
  SPRITE_INFO::SetSprite(Bg, clear ? "play_wave_bg_yellow" : "play_wave_bg_blue");
  Util::SetActive(Focus, false);
}

// Call it after Set, which hides Focus. The stage shrinks from five times its size in 0.3 seconds,
// and only then does the glow fade in over `duration`.
void UIItemResultStage::SetLast(bool last, float duration) {
  if (!last) return;
  GetNode().MoveToLastSibling();
  const Ref<GuiImage> focus = Focus;
  Util::PlayTweenScale(this, Vec3(5), Vec3(1), 0.3f, 0, Ease::InQuint)
      .Unscaled()
      .Then({focus, [focus, duration] {
               Util::SetActive(focus, true);
               Util::PlayTweenAlpha(focus, 0, 1, duration).Unscaled();
             }});
}
