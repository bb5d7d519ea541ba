#pragma once

#include <optional>

#include "engine/anim/Tween.h"

class GuiGroup;
class GuiImage;
class GuiRect;
class TweenPlayer;

// One toast line. All its times are real seconds.
class UIItemNotice : public Component {
 public:
  static void Describe(Schema<UIItemNotice>& schema);

  // `callback` hears when the line is removed.
  void Set(const std::string& text, float duration, ::Callback<Ref<UIItemNotice>> callback);
  void ResetNotice();
  // A pulsing glow behind the line, and sparks.
  void SetEffectBG(Rgba bgColor, float toScale);
  void SetEffectParticle();
  void PlayAlpha(float to, float duration, ::Callback<> callback = {});
  void Move(Vec2 from, Vec2 to);
  void Move(Vec2 to);
  // To another place, in a moment rather than at the pace of its rise.
  void MoveQuickly(Vec2 to);
  void PlayClose(float duration);
  void Remove();
  bool IsUpdate() const { return EndTime > 0; }
  // While it is seen, its box on the screen (in screen pixels); nothing while it is faded out.
  std::optional<Rect2> ShownBox() const;
  // Its box on the screen were it to stand at `anchored` (in reference pixels, as Move takes them).
  Rect2 BoxAt(Vec2 anchored) const;

  void AfterFrame() override;

 private:
  Ref<GuiRect> MyRect, EffectParicle;
  Ref<GuiGroup> Group;
  Ref<GuiLabel> Note;
  Ref<GuiImage> EffectBG;
  Ref<TweenPlayer> EffectFade;
  KeyCurve EffectScaleCurve;

  Tween TweenerAlpha, TweenerMove;
  double EndTime = 0;  // 0 once it is closing.
  ::Callback<Ref<UIItemNotice>> Callback;
  float FontSize = 0;  // the note's own, from its template
};

// A badge with a count, hidden at zero.
class UIItemNotification : public Component {
 public:
  static void Describe(Schema<UIItemNotification>& schema);
  void SetCount(int count);

 private:
  Ref<GuiLabel> Text;
};
