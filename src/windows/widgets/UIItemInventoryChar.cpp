/*
 * Shows one squad member in the inventory: level, experience, portrait and worn items. Set takes
 * the member's data from the TeamChar and refreshes each part in turn. DicSlot, built at the first
 * Set, maps an item's kind to its slot and serves both to fill the slots and to look up what they
 * hold.
 */
#include "windows/widgets/UIItemInventoryChar.h"

#include "combat/TeamChar.h"
#include "data/chars/CharLvInfo.h"
#include "data/texts/TextData.h"
#include "engine/gui/GuiImage.h"
#include "engine/gui/GuiLabel.h"
#include "player/USER.h"
#include "player/inventory/UserInventory.h"
#include "player/inventory/UserItemData.h"
#include "player/squad/UserChar.h"
#include "windows/items/UIItemSlot.h"
#include "windows/widgets/UIChar.h"

REGISTER_COMPONENT(UIItemInventoryChar);

void UIItemInventoryChar::Describe(Schema<UIItemInventoryChar>& schema) {
  FIELDS(Char, SlotHead, SlotBody, SlotArmor, SlotBackpack, SlotGloves, SlotShoes, SlotSkin, SlotShield, Level, Exp,
         ExpText);
}

void UIItemInventoryChar::InitSlots() {
  // The slots do not change after the first call, so the map is built once.
  if (!DicSlot.empty()) return;
  DicSlot.Add(eItemSubType::Head, SlotHead);
  DicSlot.Add(eItemSubType::Body, SlotBody);
  DicSlot.Add(eItemSubType::Armor, SlotArmor);
  DicSlot.Add(eItemSubType::Backpack, SlotBackpack);
  DicSlot.Add(eItemSubType::Gloves, SlotGloves);
  DicSlot.Add(eItemSubType::Shoes, SlotShoes);
  DicSlot.Add(eItemSubType::Skin, SlotSkin);
  DicSlot.Add(eItemSubType::Shield, SlotShield);
}

void UIItemInventoryChar::Set(Ref<TeamChar> teamChar) {
  // Has to come first, because UpdateSlots walks the map this fills.
  InitSlots();
  MyChar = teamChar;
  Data = teamChar ? teamChar->UserCharData : nullptr;
  UpdateLevel();
  UpdateSlots();
  UpdateAvatar();
}

void UIItemInventoryChar::UpdateLevel() {
  // Without a member the level and experience stay as they were; only the slots are cleared.
  if (!Data) return;
  Level->Text = STRING::GetFormat("TXT_LV", Data->Level);
  if (Data->Level < CHAR_LV_INFO::MAX_LEVEL()) {
    const int maxExp = CHAR_LV_INFO::GetMaxExp(Data->Level);
    // With 50 of 200 points the bar stands at 0.25. The casts keep the division from rounding down
    // to 0, and a maximum of 0 gives an empty bar instead of a division by zero.
    Exp->SetFillAmount(maxExp > 0 ? static_cast<float>(Data->Exp) / static_cast<float>(maxExp) : 0);
    ExpText->Text = Format("{0} / {1}", Data->Exp, maxExp);
  } else {
    // At the top level there is nothing more to earn, so the bar is full and a word replaces the
    // numbers.
    Exp->SetFillAmount(1);
    ExpText->Text = STRING::Get("TXT_MAX");
  }
}

void UIItemInventoryChar::UpdateSlots() {
  // All slots are emptied first, since the inventory lists only what is there and a removed item
  // would otherwise stay on show.
  for (const auto& [subType, slot] : DicSlot) {
    if (slot) slot->Set(true, nullptr);
  }
  if (!Data) return;
  for (const Shared<UserItemData>& item : USER::Inventory()->GetItems(Data->CharID)) UpdateSlot(item);
}

void UIItemInventoryChar::UpdateSlot(Shared<UserItemData> item) {
  if (!item) return;
  // An item whose kind has no slot here is passed over.
  const Ref<UIItemSlot>* slot = DicSlot.Find(item->SubType());
  if (slot && *slot) (*slot)->Set(true, item);
}

void UIItemInventoryChar::UpdateAvatar() {
  if (!Data) return;
  if (Char) Char->SetPublic(Data->CharID, true);
  // A shield goes only with the main weapon in hand.
  if (SlotShield) SlotShield->SetUse(Data->WeaponSlot == 0);
}

// Answers from what the slot shows, not from the inventory, so it is only as fresh as the last
// update; null for an empty slot or a kind without one.
Shared<UserItemData> UIItemInventoryChar::GetUserItem(eItemSubType itemSubType) const {
  const Ref<UIItemSlot>* slot = DicSlot.Find(itemSubType);
  return slot && *slot ? (*slot)->Item : nullptr;
}
