#pragma once

#include "engine/anim/Tween.h"

class GuiGroup;
class GuiImage;
class GuiLabel;
class GuiRect;

// One line that says a recipe can now be crafted. All its times are real seconds.
class UIItemProductAlarm : public Component {
 public:
  static void Describe(Schema<UIItemProductAlarm>& schema);

  // `callback` hears once, when the line is removed.
  void Set(const std::string& text, float duration, ::Callback<Ref<UIItemProductAlarm>> callback);
  void ResetNotice();
  void PlayAlpha(float to, float duration, ::Callback<> callback = {});
  void Move(Vec2 to);
  void Move(Vec2 from, Vec2 to);
  void PlayClose(float duration);
  void Remove();
  bool IsUpdate() const { return EndTime > 0; }

  void AfterFrame() override;

  Ref<GuiRect> MyRect;
  Ref<GuiGroup> Group;
  Ref<GuiLabel> Note;
  Tween TweenerAlpha, TweenerMove;
  double EndTime = 0;  // when it starts to close; 0 when it is not timed
  ::Callback<Ref<UIItemProductAlarm>> Callback;
};

// A stage of a results row: cleared or not, and the last one drawn on top with a glow.
class UIItemResultStage : public Component {
 public:
  static void Describe(Schema<UIItemResultStage>& schema);

  void Set(bool clear);
  void SetLast(bool last, float duration);

  Ref<GuiRect> MyRect;
  Ref<GuiImage> Bg;
  Ref<GuiImage> Focus;
};
