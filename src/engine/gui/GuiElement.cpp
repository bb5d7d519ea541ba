/*
 * Keeps the enabled elements in one list, which RefreshAll and SettleAll walk around the layout.
 */
#include "engine/gui/GuiElement.h"

namespace {
PerRun<ActiveList<GuiElement>> Enabled;
}

Ref<GuiRect> GuiElement::Rect() const {
  // Looked up once and then held; a node without a GuiRect gets one here.
  if (!OwnRect) OwnRect = GetNode().GetOrAdd<GuiRect>();
  return OwnRect;
}

void GuiElement::RefreshAll() {
  Enabled->ForEach([](GuiElement& element) { Guard(&element, "a refresh", [&] { element.Refresh(); }); });
}

void GuiElement::SettleAll() {
  Enabled->ForEach([](GuiElement& element) { Guard(&element, "settling", [&] { element.Settle(); }); });
}

void GuiElement::WhenEnabled() {
  Rect();
  Enabled->Add(*this, Slot);
}

void GuiElement::WhenDisabled() { Enabled->Remove(Slot); }
