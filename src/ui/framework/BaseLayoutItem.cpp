#include "ui/framework/BaseLayoutItem.h"

#include "ui/framework/UIWindow.h"

void BaseLayoutItem::Describe(Schema<BaseLayoutItem>& schema) { OPERATIONS(Click); }

void BaseLayoutItem::Click() {
  OnItemClick();
  Action(Index);
}

void BaseLayoutItem::UpdateParentWin() {
  if (ParentWin()) ParentWin()->UpdateWin();
}
