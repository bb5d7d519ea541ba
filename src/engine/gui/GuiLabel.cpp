/*
 * Fits shaped text into a rectangle and draws it. LinesAt breaks the text for a font size and a
 * width; FitInto tries ever smaller sizes with it and keeps the result, which Draw and the queries
 * about the shown text share. Refresh compares the inputs with those last announced, and reports a
 * change so that the layout measures the label again.
 */
#include "engine/gui/GuiLabel.h"

REGISTER_COMPONENT(GuiLabel);

void GuiLabel::Describe(Schema<GuiLabel>& schema) {
  schema.Inherit<GuiGraphic>();
  schema.Inherit<TextBlock>();
  FIELDS(Wrap, MinScale);
}

GuiLabel::Lines GuiLabel::LinesAt(float size, float width) const {
  // Shaped text is measured in ems: a width of 300 at size 30 wraps at 10.
  return Shaped().Wrap(Wrap && width > 0 ? width / size : Math::Infinity);
}

float GuiLabel::PreferredWidth() { return std::ceil(Extent(Shaped().Wrap(Math::Infinity)).x * FontSize); }

float GuiLabel::PreferredHeight() { return std::ceil(Extent(LinesAt(FontSize, Rect()->Size().x)).y * FontSize); }

int GuiLabel::LineCount() { return static_cast<int>(LinesAt(FontSize, Rect()->Size().x).size()); }

int GuiLabel::ShownLineCount() { return static_cast<int>(FitInto(Rect()->Size()).Shown.size()); }

std::vector<int> GuiLabel::LineStarts() {
  std::vector<int> starts;
  for (const TextLayout::Line& line : LinesAt(FontSize, Rect()->Size().x)) starts.push_back(line.Offset);
  return starts;
}

float GuiLabel::ShownSize() { return FitInto(Rect()->Size()).Size; }

bool GuiLabel::Overflows() { return FitInto(Rect()->Size()).Overflows; }

const GuiLabel::Fitting& GuiLabel::FitInto(Vec2 room) {
  constexpr float Step = 0.05f;
  constexpr Vec2 Leeway{0.05f, 0.25f};  // ems: the leading may stick out
  const Inputs inputs = CurrentInputs();
  // Callers get a reference to this one result, so a call with other room overwrites what they
  // hold.
  if (Fitted.From == inputs && Fitted.Room == room) return Fitted;

  Fitted.From = inputs;
  Fitted.Room = room;
  const float smallest = Math::Clamp(MinScale, Step, 1);
  // With MinScale 0.6 this tries 1, 0.95, 0.9 and so on; the max makes the last try exactly 0.6.
  for (float scale = 1;; scale = std::max(scale - Step, smallest)) {
    Fitted.Size = FontSize * scale;
    Fitted.Shown = LinesAt(Fitted.Size, room.x);
    const Vec2 needed = (Extent(Fitted.Shown) - Leeway) * Fitted.Size;
    // A side of no length is a mere point to align on.
    Fitted.Overflows = !Text.empty() && ((room.x > 0 && needed.x > room.x) || (room.y > 0 && needed.y > room.y));
    const bool splitsWord =
        std::any_of(Fitted.Shown.begin(), Fitted.Shown.end(), [](const auto& line) { return line.SplitsWord; });
    // The smallest try is kept even if it does not fit. A split word asks for a smaller size too.
    if (scale <= smallest || !(Fitted.Overflows || splitsWord)) return Fitted;
  }
}

void GuiLabel::Refresh() {
  const Inputs inputs = CurrentInputs();
  if (std::exchange(Announced, inputs) != inputs) ContentChanged();
}

void GuiLabel::Draw(DrawList& list, const Affine& place, const Rect2& box, Rgba tint) {
  const Fitting& fitting = FitInto(box.Size());
  Paint(list, place, box, fitting.Shown, fitting.Size, {Color, tint, /*SnapToPixels=*/true});
}
