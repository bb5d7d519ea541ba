/*
 * Binds the tab to a squad member and draws the portrait by character ID; given null, it hides the
 * node and switches the toggle off, so a hidden tab is not left on.
 */
#include "windows/items/UIItemItemInfoTeam.h"

#include "combat/TeamChar.h"
#include "engine/gui/GuiToggle.h"
#include "windows/widgets/UIChar.h"

REGISTER_COMPONENT(UIItemItemInfoTeam);

void UIItemItemInfoTeam::Describe(Schema<UIItemItemInfoTeam>& schema) { FIELDS(Char, MyToggle); }

void UIItemItemInfoTeam::Set(Ref<TeamChar> c) {
  MyChar = c;
  if (!c) {
    GetNode().SetActive(false);
    if (MyToggle) MyToggle->SetOn(false);
    return;
  }
  GetNode().SetActive(true);
  if (Char) Char->SetPublic(c->CharID(), false);
}
