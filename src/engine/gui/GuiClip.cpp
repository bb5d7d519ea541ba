/*
 * Registers the clip and enters it in its rectangle when enabled.
 */
#include "engine/gui/GuiClip.h"

REGISTER_COMPONENT(GuiClip);

void GuiClip::WhenEnabled() {
  GuiElement::WhenEnabled();
  Rect()->Live.Clip = this;
}
