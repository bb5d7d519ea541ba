#pragma once

#include "engine/gui/GuiLabel.h"

// A number that counts, in whole steps, from what it shows to a new value.
class UICountText : public Component {
 public:
  // The format; minutes and seconds; the short form with K, M or B.
  enum class Type { Normal, Timer, Symbol };

  static void Describe(Schema<UICountText>& schema);

  Ref<UICountText> Init(double count, const std::string& format = "{0}");
  // Whether it also pops while it counts.
  Ref<UICountText> SetScaleEffect(bool isScaleEffect);
  Ref<UICountText> SetType(Type type);
  virtual void Set(double count, float playTime);
  // Stops counting where it is.
  void ResetLabel();
  void UpdateValue() { Value->Text = GetCurValue(); }
  virtual std::string GetCurValue() const;

  Ref<GuiLabel> Value;
  bool IgnoreTimeScale = false;
  bool IsScaleEffect = false;
  KeyCurve ScaleCurve;
  double Cur = 0, Next = 0;
  std::string Format = "{0}";
  Type MyType = Type::Normal;

 private:
  float DeltaTime() const { return IgnoreTimeScale ? Clock::RealDelta() : Clock::Delta(); }
  Routine _Play(float playTime);
  Routine _Scaling(float playTime);
};

// One for large whole numbers, which always pops and runs on real time.
class UICountLabel : public UICountText {
 public:
  UICountLabel() { IgnoreTimeScale = IsScaleEffect = true; }
  std::string GetCurValue() const override { return ::Format(Format, Math::ToInt64(Cur)); }
};
