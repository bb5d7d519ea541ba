/*
 * Enters itself in its rectangle's Live record, and drops its picture when disabled.
 */
#include "engine/gui/GuiKept.h"

REGISTER_COMPONENT(GuiKept);

void GuiKept::WhenEnabled() {
  GuiElement::WhenEnabled();
  Rect()->Live.Kept = this;
}

void GuiKept::WhenDisabled() {
  GuiElement::WhenDisabled();
  Picture.Forget();
}
