/*
 * Draws one slot from its stored fields: whether it can be used, the item row, and the owned item
 * if there is one. The setters store what they are given and end in UpdateSlot, so code that
 * writes the fields directly has to call UpdateSlot itself. A click prefers the owned item's info
 * and falls back to that of the bare row.
 */
#include "windows/items/UIItemSlot.h"

#include "data/common/SpriteInfo.h"
#include "data/items/ItemInfo.h"
#include "engine/gui/GuiButton.h"
#include "engine/gui/GuiImage.h"
#include "engine/gui/GuiLabel.h"
#include "foundation/GameColor.h"
#include "foundation/Util.Scene.h"
#include "foundation/Util.Widgets.h"
#include "player/GameUtil.Inventory.h"
#include "player/GameUtil.Story.h"
#include "player/inventory/UserItemData.h"

REGISTER_COMPONENT(UIItemSlot);

void UIItemSlot::Describe(Schema<UIItemSlot>& schema) {
  FIELDS(Btn, Bg, Icon, Grade, Empty, NotUse, Durability, IsUse, IsEquip);
  OPERATIONS(OnClick);
}

// The row is taken from the owned item, so a null item also empties the slot. IsEquip keeps its
// value.
void UIItemSlot::Set(bool isUse, Shared<UserItemData> item) {
  Item = std::move(item);
  IsUse = isUse;
  Data = Item ? Item->Data : nullptr;
  UpdateSlot();
}

void UIItemSlot::SetData(bool isUse, Shared<const ItemInfo> data, bool isEquip) {
  IsUse = isUse;
  Data = std::move(data);
  IsEquip = isEquip;
  UpdateSlot();
}

void UIItemSlot::SetUse(bool use) {
  IsUse = use;
  UpdateSlot();
}

void UIItemSlot::SetBtnEnable(bool enabled) { Util::SetEnable(Btn, enabled); }

void UIItemSlot::UpdateSlot() {
  const bool hasData = static_cast<bool>(Data);
  // Bullets are kept out of the grade mark even where they count as tuning parts.
  const bool isPart = ITEM_INFO::IsTuningParts(Data) && !ITEM_INFO::IsBullet(Data);
  // The button depends on the row alone, so a filled slot can be clicked even while IsUse is
  // false.
  SetBtnEnable(hasData);
  Util::SetActive(Icon, IsUse && hasData);
  Util::SetActive(Grade, IsUse && isPart);
  Util::SetActive(Empty, IsUse && !hasData);
  Util::SetActive(Durability, IsUse && ITEM_INFO::UseDurability(Data));
  // Bg is switched only in slots that have a NotUse picture, where one takes the place of the
  // other; elsewhere the background stays as it is.
  if (NotUse) {
    if (Bg) Bg->SetComponentEnabled(IsUse);
    Util::SetActive(NotUse, !IsUse);
  }
  if (!hasData) return;
  if (Util::IsActive(Icon)) SPRITE_INFO::SetSprite(Icon, ITEM_INFO::GetIcon(Data));
  if (Util::IsActive(Grade)) Grade->Color = GameColor::GetGrade(Data->ItemGrade, true);
  if (Item && Util::IsActive(Durability)) {
    const float rate = Item->DurabilityRate();
    // Rounded up, so that anything left shows as at least 1 %.
    Durability->Text = GameUtil::ConvertCulture(Format("{0}%", static_cast<int>(std::ceil(rate * 100))));
    Durability->Color = GameColor::GetDurability(rate);
  }
}

void UIItemSlot::OnClick() {
  if (Item) return GameUtil::ShowItemInfo(Item, true);
  if (Data) GameUtil::ShowItemInfo(Data->ItemID, 0, 0, IsEquip, true, true);
}

int UIItemSlot::TuningPartsGrade() const { return Data ? Data->TuningPartsGrade : -1; }

int UIItemSlot::Quality() const { return Item ? Item->Quality() : 0; }
