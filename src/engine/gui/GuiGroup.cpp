/*
 * Enters itself in its rectangle's Live record as Group, once the base class is enabled.
 */
#include "engine/gui/GuiGroup.h"

REGISTER_COMPONENT(GuiGroup);

void GuiGroup::Describe(Schema<GuiGroup>& schema) {
  schema.Inherit<GuiElement>();
  FIELDS(Alpha, Interactable, BlocksTouches);
}

void GuiGroup::WhenEnabled() {
  GuiElement::WhenEnabled();
  Rect()->Live.Group = this;
}
