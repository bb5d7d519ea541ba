#pragma once

#include "engine/gui/GuiGraphic.h"
#include "engine/render/SpriteDef.h"

// The way in which an image grows with its fill amount. The radial ones start at the top.
NAMED_ENUM(GuiFill, None, Rightward, Leftward, Upward, Downward, Clockwise, Anticlockwise);

// A sprite stretched over its rectangle. One that has nine-slice borders keeps them at their size.
class GuiImage : public GuiGraphic {
 public:
  static void Describe(Schema<GuiImage>& schema);

  float FillAmount() const { return Math::Clamp01(Amount); }
  void SetFillAmount(float amount) { Amount = amount; }

  Vec2 PreferredSize() override;
  void Draw(DrawList& list, const Affine& place, const Rect2& box, Rgba tint) override;
  bool IsSolidAt(Vec2 point, const Rect2& box) const override;

  Shared<const SpriteDef> Sprite;       // "<sheet>/<sprite>" in a template; with none nothing is drawn, unless Solid
  Shared<const SpriteDef> StateSprite;  // drawn in its place while a control swaps it
  bool Solid = false;                   // with no sprite, a plain fill: a cover, a rule
  bool KeepAspect = false;
  bool Tiled = false;
  GuiFill Fill = GuiFill::None;
  float PixelsPerUnit = 1;   // 2 draws borders and tiles at half their size
  float AlphaThreshold = 0;  // touches pass through where the sprite is less opaque than this

 protected:
  void Refresh() override;

 private:
  Rect2 Frame(const Rect2& box) const;
  Rect2 FilledPart(const Rect2& frame) const;
  void DrawCut(DrawList& list, const Affine& place, const SpriteDef& sprite, const Rect2& frame, Rgba color) const;

  float Amount = 1;
  Vec2 LastPreferred{0};
};

// A whole texture over its rectangle: the minimap, a character preview.
class GuiRawImage : public GuiGraphic {
 public:
  static void Describe(Schema<GuiRawImage>& schema);

  Vec2 PreferredSize() override;
  void Draw(DrawList& list, const Affine& place, const Rect2& box, Rgba tint) override;

  Shared<::Texture> Texture;  // with none nothing is drawn
  Rect2 Part{0, 0, 1, 1};     // what is shown of it, in fractions from its bottom left
  bool Round = false;         // cut to the ellipse in its rectangle
};

// Paints the world drawables at and below its node (lines, sprites) among the widgets. One of their units
// is one canvas unit, so sprites need a scale of 100.
class GuiDrawables : public GuiGraphic {
 public:
  // Moves them to the "UI" layer, which the world's cameras leave out.
  void WhenEnabled() override;
  void Draw(DrawList& list, const Affine& place, const Rect2& box, Rgba tint) override;
};
