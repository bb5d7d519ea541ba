#include "engine/gui/GuiElement.h"

REGISTER_COMPONENT(GuiGroup);
REGISTER_COMPONENT(GuiClip);

namespace {
PerRun<ActiveList<GuiElement>> Enabled;
}

Ref<GuiRect> GuiElement::Rect() const {
  if (!OwnRect) OwnRect = GetNode().GetOrAdd<GuiRect>();
  return OwnRect;
}

void GuiElement::RefreshAll() {
  Enabled->ForEach([](GuiElement& element) { Guard(&element, "a refresh", [&] { element.Refresh(); }); });
}

void GuiElement::WhenEnabled() {
  Rect();
  Enabled->Add(*this, Slot);
}

void GuiElement::WhenDisabled() { Enabled->Remove(Slot); }

void GuiGroup::Describe(Schema<GuiGroup>& schema) {
  schema.Inherit<GuiElement>();
  FIELDS(Alpha, Interactable, BlocksTouches);
}

void GuiGroup::WhenEnabled() {
  GuiElement::WhenEnabled();
  Rect()->Live.Group = this;
}

void GuiClip::WhenEnabled() {
  GuiElement::WhenEnabled();
  Rect()->Live.Clip = this;
}
