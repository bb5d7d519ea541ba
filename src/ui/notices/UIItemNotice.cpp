/*
 * Runs a pooled toast line from its text to its return to the pool, and a small count badge. Set
 * readies the line but leaves it transparent; its user then fades it in and moves it with
 * PlayAlpha and the Move methods. AfterFrame watches EndTime and starts the closing fade, at whose
 * end Remove tells the callback and despawns the line. All tweens run on unscaled time, so a
 * paused game does not hold a line up.
 */
#include "ui/notices/UIItemNotice.h"

#include "engine/anim/TweenPlayer.h"
#include "engine/gui/GuiCanvas.h"
#include "engine/gui/GuiGraphic.h"
#include "engine/gui/GuiGroup.h"
#include "engine/gui/GuiRect.h"
#include "foundation/ObjectPool.h"
#include "foundation/Util.Screen.h"
#include "foundation/Util.Tweens.h"
#include "foundation/Util.Widgets.h"

REGISTER_COMPONENT(UIItemNotice);
REGISTER_COMPONENT(UIItemNotification);

void UIItemNotice::Describe(Schema<UIItemNotice>& schema) {
  FIELDS(MyRect, Group, Note, EffectBG, EffectParicle, EffectFade, EffectScaleCurve);
}

void UIItemNotice::Set(const std::string& text, float duration, ::Callback<Ref<UIItemNotice>> callback) {
  // Between the HUD's columns of buttons on the left and the minimap's on the right; a longer line wraps. One only a
  // little too long is set smaller instead, for a second line would reach up over the monologue's plate at the top.
  constexpr float WidestText = 720;
  constexpr float LeastScale = 0.8f;
  ResetNotice();
  Callback = std::move(callback);
  EndTime = Clock::PreciseRealNow() + duration;
  if (Note) {
    // The template's size is noted once and put back for each text, or a reused line would start
    // from the size shrunk for an earlier one.
    if (FontSize <= 0) FontSize = Note->FontSize;
    Note->FontSize = FontSize;
    Note->Text = text;
    const float wide = Note->PreferredWidth();
    // A text 800 wide would need 640 at the least scale, so it is shrunk: size 30 becomes 27. One
    // 1000 wide would still need 800, so it keeps its size and wraps.
    if (wide > WidestText && wide * LeastScale <= WidestText) Note->FontSize = std::floor(FontSize * WidestText / wide);
  }
  Util::SetResizeFreelyLabel(Note, text, WidestText, true);
  MyRect->SetSize(Note->Rect()->Size() + Vec2(100, 12));
  // The line may come from the pool with the effects of its last use still on.
  Util::SetActive(EffectBG, false);
  Util::SetActive(EffectParicle, false);
}

void UIItemNotice::ResetNotice() {
  // The tweens go first, for a running fade would overwrite the alpha set here.
  TweenerAlpha.Kill();
  TweenerMove.Kill();
  Group->Alpha = 0;
}

void UIItemNotice::SetEffectBG(Rgba bgColor, float toScale) {
  Util::SetActive(EffectBG, true);
  EffectBG->Color = bgColor;
  EffectFade->Restart();
  // Ends the pulse of an earlier call; it loops endlessly and would go on beside the new one.
  Tween::KillAllOf(EffectBG->NodeRef());
  Util::PlayTweenScale(EffectBG, Vec3(toScale), Vec3(toScale * 0.9f), 1)
      .Unscaled()
      .Loops(Tween::Endless)
      .With(EffectScaleCurve);
}

void UIItemNotice::SetEffectParticle() { Util::SetActive(EffectParicle, true); }

void UIItemNotice::PlayAlpha(float to, float duration, ::Callback<> callback) {
  TweenerAlpha.Kill();
  TweenerAlpha = Tween::Alpha(Group, to, duration).Unscaled().Then(std::move(callback));
}

void UIItemNotice::Move(Vec2 from, Vec2 to) {
  constexpr float Speed = 60;
  TweenerMove.Kill();
  // The time follows from the distance, so the pace is the same for any path: 90 units take 1.5
  // seconds.
  TweenerMove = Util::PlayUITweenPosition(MyRect, from, to, Math::Distance(from, to) / Speed, true, Ease::Linear);
}

void UIItemNotice::Move(Vec2 to) { Move(MyRect->AnchoredPosition(), to); }

void UIItemNotice::MoveQuickly(Vec2 to) {
  constexpr float Time = 0.15f;
  TweenerMove.Kill();
  TweenerMove = Util::PlayUITweenPosition(MyRect, MyRect->AnchoredPosition(), to, Time, true, Ease::OutQuad);
}

std::optional<Rect2> UIItemNotice::ShownBox() const {
  constexpr float kFaintest = 0.05f;  // alpha below which it is not seen
  if (!GetNode().IsActiveInTree() || !Group || Group->Alpha < kFaintest) return std::nullopt;
  // The band behind the text reaches past the line's own rectangle.
  std::optional<Rect2> box;
  for (const Ref<GuiGraphic>& graphic : GetNode().GetAllBelow<GuiGraphic>()) {
    const Ref<GuiRect> rect = graphic->IsActiveAndEnabled() ? graphic->Rect() : nullptr;
    if (!rect) continue;
    const Rect2 part = rect->ScreenBounds();
    if (part.width <= 0 || part.height <= 0) continue;
    // Grows the box to hold each visible part: parts from 0 to 100 and from 80 to 150 give 0 to
    // 150. With no such part the result stays empty.
    box = box ? Rect2::Between(glm::min(box->Min(), part.Min()), glm::max(box->Max(), part.Max())) : part;
  }
  return box;
}

Rect2 UIItemNotice::BoxAt(Vec2 anchored) const {
  // The canvas is scaled alike both ways, by the shorter side's share of the design's screen.
  return MyRect->ScreenBounds().Moved((anchored - MyRect->AnchoredPosition()) * GuiCanvas::ScreenScale());
}

void UIItemNotice::AfterFrame() {
  if (IsUpdate() && EndTime < Clock::PreciseRealNow()) PlayClose(0.3f);
}

void UIItemNotice::PlayClose(float duration) {
  // Zero makes IsUpdate false, so AfterFrame does not start the fade again in each frame while it
  // runs.
  EndTime = 0;
  duration > 0 ? PlayAlpha(0, duration, {this, &UIItemNotice::Remove}) : Remove();
}

void UIItemNotice::Remove() {
  // The callback gets the line before it is reset and despawned, so it must not set the line up
  // anew: the steps below would undo that.
  Callback.Take()(this);
  ResetNotice();
  // The endless pulse has to be ended here, or it would go on with the line in the pool.
  Tween::KillAllOf(EffectBG->NodeRef());
  ObjectPool::Despawn(this);
}

void UIItemNotification::Describe(Schema<UIItemNotification>& schema) { FIELDS(Text); }

void UIItemNotification::SetCount(int count) {
  // A negative count hides the badge just as zero does.
  GetNode().SetActive(count > 0);
  Text->Text = std::to_string(count);
}
