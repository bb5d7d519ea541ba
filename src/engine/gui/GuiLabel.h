#pragma once

#include "engine/gui/GuiGraphic.h"
#include "engine/text/TextBlock.h"

// A text in its rectangle; TextBlock has the text and its style. A text that does not fit is drawn smaller, since
// translations differ so much in length. All measures are at the full FontSize, and are up to date at once.
class GuiLabel : public GuiGraphic, public TextBlock {
 public:
  static void Describe(Schema<GuiLabel>& schema);

  // The longest line if nothing wrapped.
  float PreferredWidth();
  // Of the lines at the present width.
  float PreferredHeight();
  Vec2 PreferredSize() override { return {PreferredWidth(), PreferredHeight()}; }
  int LineCount();
  // Of the lines as drawn, at the size it is drawn at.
  int ShownLineCount();
  // For each line, the byte of Text at which it starts.
  std::vector<int> LineStarts();

  // The font size at which it is drawn.
  float ShownSize();
  // True when even that is too large for the rectangle.
  bool Overflows();

  void Draw(DrawList& list, const Affine& place, const Rect2& box, Rgba tint) override;

  bool Wrap = true;
  float MinScale = 0.6f;  // how far it may shrink; 1 never does

 protected:
  void Refresh() override;

 private:
  struct Inputs {
    int Revision = -1;
    float FontSize = 0, LinePitch = 0, MinScale = 0;
    bool Wrap = false;
    bool operator==(const Inputs&) const = default;
  };
  struct Fitting {
    Inputs From;
    Vec2 Room{0};
    Lines Shown;
    float Size = 0;
    bool Overflows = false;
  };

  Inputs CurrentInputs() const { return {Revision(), FontSize, LinePitch(), MinScale, Wrap}; }
  Lines LinesAt(float size, float width) const;
  const Fitting& FitInto(Vec2 room);

  Inputs Announced;
  Fitting Fitted;
};
