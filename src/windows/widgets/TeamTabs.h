#pragma once

#include <vector>

#include "engine/Core.h"
#include "engine/gui/GuiToggle.h"

class TeamChar;

// The row of squad tabs atop the inventory and skill windows: a tab for each member, the rest hidden.
namespace TeamTabs {

template <class Tab>
Ref<GuiToggle> Toggle(const std::vector<Ref<Tab>>& tabs, int index) {
  return index >= 0 && index < std::ssize(tabs) && tabs[index] ? tabs[index]->GetNode().template Get<GuiToggle>()
                                                               : nullptr;
}

// Puts each member on its tab and hides the tabs left over; the index of the tab that is on.
template <class Tab>
int Show(const std::vector<Ref<Tab>>& tabs, const std::vector<Ref<TeamChar>>& squad) {
  int selected = 0;
  for (int i = 0; i < std::ssize(tabs); ++i) {
    if (i < std::ssize(squad)) {
      tabs[i]->Set(squad[i]);
      if (const Ref<GuiToggle> toggle = Toggle(tabs, i); toggle && toggle->IsOn()) selected = i;
    } else {
      tabs[i]->GetNode().SetActive(false);
    }
  }
  return selected;
}

}  // namespace TeamTabs
