#pragma once

#include "engine/gui/GuiElement.h"

class DrawList;
struct Affine;
struct Material;

// A widget that is drawn. A node has at most one, painted before the node's children.
class GuiGraphic : public GuiElement {
 public:
  static void Describe(Schema<GuiGraphic>& schema);

  // The size at which its picture or text is shown whole.
  virtual Vec2 PreferredSize() { return {0, 0}; }
  // For a label: as wide as its longest line, and as high as its lines then are.
  void SetNativeSize();

  // `tint` is all that multiplies its own colour.
  virtual void Draw(DrawList& list, const Affine& place, const Rect2& box, Rgba tint) = 0;
  // Whether a touch at this point of `box` meets it.
  virtual bool IsSolidAt(Vec2 /*point*/, const Rect2& /*box*/) const { return true; }

  void WhenEnabled() override;

  Rgba Color;
  float RenderAlpha = 1;  // on top of the colour's alpha
  Rgba StateTint;         // likewise, set by the control whose state it shows
  // A target stops touches, and hands them to the nearest control at or above it. Controls need no target of their own.
  bool IsTarget = false;
  Shared<::Material> Material;  // empty is the default material

 protected:
  // Call when the preferred size has changed.
  void ContentChanged();
};
