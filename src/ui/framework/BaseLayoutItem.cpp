/*
 * Handles a list cell's selected look and its tap. The selected state is not stored: Selected
 * reads it back from SelectedBG, so a cell without one always reports false.
 */
#include "ui/framework/BaseLayoutItem.h"

#include "engine/gui/GuiButton.h"
#include "ui/framework/UIWindow.h"

void BaseLayoutItem::Describe(Schema<BaseLayoutItem>& schema) {
  FIELDS(SelectedBG);
  OPERATIONS(Click);
}

void BaseLayoutItem::SetSelect(bool selected) {
  if (const auto button = GetNode().Get<GuiButton>()) button->Interactable = !selected;
  if (SelectedBG) SelectedBG->SetActive(selected);
}

bool BaseLayoutItem::Selected() const { return SelectedBG && SelectedBG->IsActiveSelf(); }

void BaseLayoutItem::Click() {
  // The cell's own reaction comes before the list's callback.
  OnItemClick();
  Action(Index);
}

void BaseLayoutItem::UpdateParentWin() {
  if (ParentWin()) ParentWin()->UpdateWin();
}
