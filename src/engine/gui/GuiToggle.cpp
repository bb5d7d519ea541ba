/*
 * Holds an on or off state with its marks, and lets a group keep at most one toggle on. State
 * changes run through Change, which updates the marks, turns off the rest of the group and signals
 * last, so a handler finds the others already off.
 */
#include "engine/gui/GuiToggle.h"

REGISTER_COMPONENT(GuiToggle);
REGISTER_COMPONENT(GuiToggleGroup);

void GuiToggleGroup::Describe(Schema<GuiToggleGroup>& schema) {
  schema.Inherit<Component>();
  FIELDS(AllowAllOff);
}

std::vector<Ref<GuiToggle>> GuiToggleGroup::Toggles() const {
  auto toggles = GetNode().GetAllBelow<GuiToggle>(Among::All);
  // Being below the node is not enough: a toggle's own Group may name another, and without one
  // only its direct parent is asked.
  std::erase_if(toggles, [this](const Ref<GuiToggle>& toggle) { return toggle->EffectiveGroup() != this; });
  return toggles;
}

void GuiToggle::Describe(Schema<GuiToggle>& schema) {
  schema.Inherit<GuiControl>();
  FIELDS(On, Group, Check, Uncheck, OnChanged);
}

Ref<GuiToggleGroup> GuiToggle::EffectiveGroup() const {
  const SceneNode* parent = GetNode().PeekParent();
  return Group || !parent ? Group : parent->Get<GuiToggleGroup>();
}

void GuiToggle::SetOn(bool on) { Change(on, /*signals=*/true); }

void GuiToggle::SetOnSilently(bool on) { Change(on, /*signals=*/false); }

void GuiToggle::Change(bool on, bool signals) {
  // The state is set before anything is signalled, so a handler that sets the same state again
  // ends here.
  if (std::exchange(On, on) == on) return;
  ShowMarks();
  if (const Ref<GuiToggleGroup> group = EffectiveGroup(); group && on) {
    for (const Ref<GuiToggle>& other : group->Toggles()) {
      if (other && other != this) other->Change(false, signals);
    }
  }
  if (signals) OnChanged(on);
}

void GuiToggle::ShowMarks() {
  if (Check) Check->SetActive(On);
  if (Uncheck) Uncheck->SetActive(!On);
}

void GuiToggle::WhenEnabled() {
  GuiControl::WhenEnabled();
  ShowMarks();
}

void GuiToggle::WhenTapped() {
  const Ref<GuiToggleGroup> group = EffectiveGroup();
  // A tap on the toggle that is on does nothing in a group that must keep one on.
  if (!On || !group || group->AllowAllOff) SetOn(!On);
}
