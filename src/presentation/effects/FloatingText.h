#pragma once

#include "presentation/effects/BaseEffect.h"

class WorldText;

// What the texts that float over the battlefield share: a label, and the styles in which it moves and fades.
class FloatingText : public BaseEffect {
 public:
  enum class eStyle { None, FallingDown, UpDown, Up, Stamp, MoveDir };

  static void Describe(Schema<FloatingText>& schema);

  // On its sorting group if it has one, else on its label.
  void SetSortingLayer(int layer) override;
  void SetSortingOrder(int order) override;
  Rgba GetColor() const;
  void SetColor(Rgba c);

  bool IgnoreTimescale = false;

 protected:
  // Resets it and fills the label.
  void SetText(const std::string& text, float size, Rgba color);
  void PlayStyle(Vec3 ownerPos, Vec3 dir, eStyle style, bool offHud = false);
  // The HUD is drawn over the field: a text that would lie under a button, the stick, a card or the minimap, where it
  // starts or on its way, flies another way, or starts as far towards the middle of the screen as takes it clear.
  // Where nothing near is clear it stays as it was.
  void KeepOffHud();
  Routine _UpdateEffect() override;
  Routine _UpdateAlpha(float playTime);
  Routine _UpdateUpMove(float playTime, KeyCurve curve);
  float DeltaTime() const override { return IgnoreTimescale ? Clock::RealDelta() : Clock::Delta(); }

  Ref<WorldText> Label;
  Vec2 RandTime{0.4f, 0.6f};  // The range of the short styles' lifetimes.
  float FallReach = 1;        // How far beside the owner a falling text lands.

 private:
  Routine _Wait(float waitTime);
  // The styles. The short ones live a random time within RandTime, and move while they wait and fade.
  Routine _None();
  Routine _UpDown();
  Routine _Up();
  Routine _FallingDown();
  Routine _Stamp();
  Routine _MoveDir();
  // The motions, each over `playTime`.
  Routine _UpdateUpDownMove(float playTime);
  Routine _UpdateFallingDownMove(float playTime);
  Routine _UpdateStamp(float playTime);
  Routine _UpdateMoveDir(float playTime);
  // The life of a short style: `motion` over it, while it waits for half and fades for the other half.
  Routine ShortLife(Routine (FloatingText::*motion)(float));

  KeyCurve FallingDownCurve, UpDownCurve, UpCurve, MoveDirCurve;
  Vec3 OwnerPos, Dir;
  eStyle Style = eStyle::None;
};

// The floating combat text: damage numbers, "Block!", heals and experience. EffectCtrl is the way to it.
class TM_TextEffect : public FloatingText {
 public:
  static void Describe(Schema<TM_TextEffect>& schema);
  static Ref<TM_TextEffect> Create(Vec3 pos, Vec3 ownerPos, const std::string& text, float textSize, Rgba textColor,
                                   eStyle style);
  static Ref<TM_TextEffect> Create(Vec3 pos, Vec3 ownerPos, Vec3 dir, const std::string& text, float textSize,
                                   Rgba textColor, eStyle style);

  void Set(Vec3 ownerPos, Vec3 dir, const std::string& text, float textSize, Rgba textColor, eStyle style);

  float TextRatio = 1;
};

// Its slower twin, in the font of the player's language, among the world's objects rather than over them.
class TextEffect : public FloatingText {
 public:
  TextEffect();
  static Ref<TextEffect> Create(Vec3 pos, Vec3 ownerPos, const std::string& text, int textSize, Rgba textColor,
                                eStyle style);

  void Set(Vec3 ownerPos, const std::string& text, int textSize, Rgba textColor, eStyle style);
};

// A text that rises a little, and then fades.
class TextDelayEffect : public FloatingText {
 public:
  static Ref<TextDelayEffect> Create(Ref<SceneNode> parent, Vec3 pos, const std::string& text, int fontSize, Rgba color,
                                     int sortingOrder);

  void SetInfo(const std::string& text, int fontSize, Rgba color);
  // Tints the label over its own colour.
  void SetPropertyColor(Rgba c);

 private:
  Routine _UpdateEffect() override;
};

// A text that snaps from one size to another, holds and fades, once it is told to Play.
class TextStampEffect : public FloatingText {
 public:
  void SetInfo(const std::string& text, int fontSize, Rgba color, float scaleFrom, float scaleTo);
  // Tints the label over its own colour.
  void SetPropertyColor(Rgba c);

 private:
  Routine _UpdateEffect() override;

  float ScaleFrom = 1.5f, ScaleTo = 1;
};
