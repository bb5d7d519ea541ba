/*
 * Shows an item of one quality with its count and healing, and hands itself to OnUse when tapped.
 * It doesn't change the inventory or its own count, so UpdateCount must be called after a use.
 */
#include "ui/controls/UIItemUseSlot.h"

#include "data/common/SpriteInfo.h"
#include "data/items/ItemInfo.h"
#include "engine/gui/GuiImage.h"
#include "engine/gui/GuiLabel.h"
#include "foundation/ObjectPool.h"
#include "player/USER.h"
#include "player/inventory/UserInventory.h"

REGISTER_COMPONENT(UIItemUseSlot);

void UIItemUseSlot::Describe(Schema<UIItemUseSlot>& schema) {
  FIELDS(Icon, Count, Value);
  OPERATIONS(OnClick);
}

void UIItemUseSlot::Set(const std::string& itemID, int quality, ::Callback<Ref<UIItemUseSlot>> onUse) {
  const auto row = ITEM_INFO::Get(itemID);
  // An unknown item leaves the slot's former item, count and callback untouched.
  if (!row) return;
  _itemID = itemID;
  _quality = quality;
  OnUse = std::move(onUse);
  if (Icon) SPRITE_INFO::SetSprite(Icon, row->Icon);
  UpdateCount();
  UpdateValue(*row);
}

void UIItemUseSlot::UpdateCount() {
  CurCount = USER::Inventory()->GetTotalCount(_itemID, _quality);
  if (Count) Count->Text = std::to_string(CurCount);
}

void UIItemUseSlot::UpdateValue(const ItemInfo& row) {
  if (row.ItemType == eItemType::Recovery) {
    // The total over the whole recovery: 20 HP with a RecoveryTime of 5 shows "+100".
    _itemValue = ITEM_INFO::GetRecoveryHP(ITEM_INFO::Get(row.ItemID), _quality) * row.RecoveryTime;
    if (Value) Value->Text = Format("+{0}", _itemValue);
  } else {
    _itemValue = 0;
    if (Value) Value->Text.clear();
  }
}

void UIItemUseSlot::Remove() {
  BaseUI::Remove();
  ObjectPool::Despawn(this);
}

void UIItemUseSlot::OnClick() {
  if (CurCount <= 0) return;
  // A copy, so the call survives if the use clears or replaces OnUse.
  const auto onUse = OnUse;
  onUse(Ref<UIItemUseSlot>(this));
}
