/*
 * Keeps item count labels in step with the inventory through a shared list. A label joins the list
 * when it starts and leaves when destroyed; Refresh then recounts those that show the given item.
 * Each recount also asks for a layout rebuild.
 */
#include "windows/items/UIItemCountText.h"

#include "data/items/ItemInfo.h"
#include "engine/gui/GuiLabel.h"
#include "engine/gui/GuiRect.h"
#include "player/USER.h"
#include "player/inventory/UserInventory.h"

REGISTER_COMPONENT(UIItemCountText);

PerRun<std::vector<Ref<UIItemCountText>>> UIItemCountText::List;

void UIItemCountText::Describe(Schema<UIItemCountText>& schema) { FIELDS(Format, ItemID, Layouts); }

void UIItemCountText::WhenStarted() {
  MyText = GetNode().Get<GuiLabel>();
  // Must be settled before UpdateCount, which does nothing for an invalid item.
  Valid = ITEM_INFO::Valid(ItemID);
  UpdateCount();
  if (std::find(List->begin(), List->end(), this) == List->end()) List->push_back(this);
}

// A rebuild is skipped while the label is inactive, so a text changed in that time gets its layout
// here.
void UIItemCountText::WhenEnabled() { UpdateLayout(); }

void UIItemCountText::WhenDestroyed() { std::erase(*List, this); }

void UIItemCountText::UpdateCount() {
  if (!Valid) return;
  Count = USER::Inventory()->GetTotalCount(ItemID, eStorageType::All);
  if (MyText) MyText->Text = Format.empty() ? std::to_string(Count) : ::Format(Format, Count);
  UpdateLayout();
}

void UIItemCountText::UpdateLayout() {
  if (GetNode().IsActiveInTree()) StartRoutine(RebuildLater());
}

Routine UIItemCountText::RebuildLater() {
  // The rebuild waits for the end of the frame, when the new text is in place.
  co_await EndOfFrame{};
  for (const Ref<GuiRect>& layout : Layouts) {
    if (layout) layout->RebuildLayout();
  }
}

void UIItemCountText::Refresh(const std::string& itemID) {
  // Walks a copy, so labels may join or leave the list during the updates.
  for (const Ref<UIItemCountText>& text : std::vector(*List)) {
    if (text && text->ItemID == itemID) text->UpdateCount();
  }
}

void UIItemCountText::Clear() { List->clear(); }
