#pragma once

#include "engine/Core.h"

class GuiControl;
class GuiLabel;

// Reads the screen as a player does. What is hidden, faded out, scrolled away or off the screen is not there, and a
// control that something covers cannot be touched.
//
// `what` is a label's whole shown text (without tags), a node's name, or names that lead down to a node with any
// steps left out: "UIWindowPause/Close".
namespace GuiProbe {

std::vector<Ref<GuiLabel>> VisibleLabels();
// Without their tags.
std::vector<std::string> VisibleTexts();
// Whether a visible text contains this.
bool Shows(std::string_view text);

// Where a label's letters stand on the screen, rather than the whole rectangle that they may use.
Rect2 InkOf(GuiLabel& label);

// One line for each visible label that overflows its rectangle or lacks a glyph.
std::vector<std::string> TextFaults();
// One line for each two things over the field that lie over each other: what stands over things in the world (plates,
// names and bubbles, the names of places) and toasts, against each other and against the field's HUD.
std::vector<std::string> FieldFaults();

// A point of the screen at which a touch goes to that control.
std::optional<Vec2> TouchPointOf(Ref<GuiControl> control);
// Of the first control so named that can be used; it scrolls lists as needed. Throws, saying why, when there is none.
Vec2 Locate(std::string_view what);

}  // namespace GuiProbe
