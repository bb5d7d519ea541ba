/*
 * Registers the button and adds its click signal to GuiControl's fields.
 */
#include "engine/gui/GuiButton.h"

REGISTER_COMPONENT(GuiButton);

void GuiButton::Describe(Schema<GuiButton>& schema) {
  schema.Inherit<GuiControl>();
  FIELDS(OnClick);
}
