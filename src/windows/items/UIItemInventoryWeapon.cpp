/*
 * Shows a squad member's two weapon slots as tabs, with the chosen weapon's picture, mastery and
 * durability. Set stores the member, items and callback, then selects the tab of the slot in use.
 * OnTab is the centre of the refresh: it switches the member's weapon when needed, fills or clears
 * the panel, and ends with the callback. The item shown is looked up from the selected toggle each
 * time, so the toggle has to be on before OnTab runs.
 */
#include "windows/items/UIItemInventoryWeapon.h"

#include "combat/TeamChar.h"
#include "combat/previews/CharRTManager.h"
#include "data/items/ItemInfo.h"
#include "data/texts/TextData.h"
#include "data/weapons/WeaponInfo.h"
#include "data/weapons/WeaponLvInfo.h"
#include "engine/gui/GuiImage.h"
#include "engine/gui/GuiLabel.h"
#include "engine/gui/GuiToggle.h"
#include "foundation/Extension.Gui.h"
#include "foundation/Extension.Text.h"
#include "foundation/GameColor.h"
#include "player/GameUtil.Inventory.h"
#include "player/GameUtil.Story.h"
#include "player/inventory/UserItemData.h"
#include "player/squad/UserChar.h"
#include "presentation/FontManager.h"
#include "windows/items/UIItemWeapon.h"

REGISTER_COMPONENT(UIItemInventoryWeapon);

void UIItemInventoryWeapon::Describe(Schema<UIItemInventoryWeapon>& schema) {
  FIELDS(Tabs, Weapon, Name, Lv, ExpRate, Desc, Durability);
  // OnTab is overloaded, so the cast picks the version that takes a toggle.
  schema.Operation("OnTab",
                   static_cast<void (UIItemInventoryWeapon::*)(Ref<GuiToggle>)>(&UIItemInventoryWeapon::OnTab));
  OPERATIONS(OnWeaponClick);
}

void UIItemInventoryWeapon::WhenStarted() { UpdateLineSpacing(); }

// Korean sets its lines further apart in the font itself.
void UIItemInventoryWeapon::UpdateLineSpacing() {
  if (Desc) Desc->LineSpacing = Desc->Font == FontManager::Inst()->GetFont(eLanguage::KOR) ? 1 : 0.7f;
}

int UIItemInventoryWeapon::CurTab() const { return Extension::SelectedIndex(Tabs); }

// Null both for an empty slot and for a tab without an entry in Items.
Shared<UserItemData> UIItemInventoryWeapon::CurItem() const {
  const auto found = Items.find(CurTab());
  return found == Items.end() ? nullptr : found->second;
}

void UIItemInventoryWeapon::Set(Ref<TeamChar> teamChar, const std::vector<Shared<UserItemData>>& userItems,
                                ::Callback<> updateCallback) {
  MyChar = teamChar;
  Items.clear();
  // Both slots get an entry, null when nothing is worn there. If several items claim one slot, the
  // first in the list wins.
  for (const int slot : {0, 1}) {
    const auto found = std::find_if(userItems.begin(), userItems.end(),
                                    [slot](const auto& item) { return item && item->Slot() == slot; });
    Items[slot] = found == userItems.end() ? nullptr : *found;
  }
  UpdateCallback = std::move(updateCallback);
  const int active = MyChar && MyChar->UserCharData ? MyChar->UserCharData->WeaponSlot : 0;
  // The toggle is moved only when it differs, and OnTab follows in either case, so the panel
  // refreshes even when the slot stays the same. Items and the callback are set before this
  // because OnTab uses them.
  if (CurTab() != active) Extension::SetOn(Tabs, active);
  OnTab(active);
}

void UIItemInventoryWeapon::OnTab(Ref<GuiToggle> toggle) {
  // The toggle being switched off is ignored; only the one switched on refreshes the panel.
  if (!toggle || !toggle->IsOn()) return;
  const auto found = std::find(Tabs.begin(), Tabs.end(), toggle);
  if (found != Tabs.end()) OnTab(static_cast<int>(found - Tabs.begin()));
}

void UIItemInventoryWeapon::OnTab(int weaponSlot) {
  // An empty slot only clears the panel: the member keeps the weapon in hand, as the swap happens
  // inside this branch.
  if (const Shared<UserItemData> item = CurItem()) {
    // Swaps only when the tab differs from the slot in use, so the refresh from Set does not swap.
    // The swap comes before UpdateInfo, which reads weapon data from the same character.
    if (MyChar && MyChar->UserCharData && weaponSlot != MyChar->UserCharData->WeaponSlot) {
      MyChar->SwapWeapon(0);
      if (CharRTManager::IsValid()) CharRTManager::Inst()->UpdateRT(MyChar->CharID());
    }
    UpdateInfo(item);
    UpdateWeapon(item);
    UpdateDurability();
  } else {
    Clear();
  }
  // Runs for an empty slot as well, so the owner hears of each tab change.
  UpdateCallback();
}

void UIItemInventoryWeapon::OnTabMainWeapon() { Extension::SetOn(Tabs, 0); }

void UIItemInventoryWeapon::UpdateInfo(Shared<UserItemData> item) {
  UpdateLineSpacing();
  if (!item) return;
  const Shared<UserChar> member = MyChar ? MyChar->UserCharData : nullptr;
  // A member without mastery of this weapon type counts as level 0 with no experience.
  const auto mastery = member ? member->GetWM(WEAPON_INFO::GetMasteryID(item->ID), false) : nullptr;
  const int level = mastery ? mastery->Level : 0;
  const int exp = mastery ? mastery->Exp : 0;
  const int maxExp = WEAPON_LV_INFO::GetMaxExp(level);
  Name->Text =
      Format("{0} {1}", ITEM_INFO::GetName(item->Data, item->Quality(), true), STRING::GetFormat("TXT_LV", level));
  Desc->Text = MyChar && MyChar->WeaponLvData ? WEAPON_LV_INFO::GetOptionString(MyChar->WeaponLvData) : std::string();
  if (level < WEAPON_LV_INFO::MAX_LEVEL()) {
    // A level that needs nothing has nothing to show yet.
    const float fill = maxExp > 0 ? static_cast<float>(exp) / static_cast<float>(maxExp) : 0;
    Lv->SetFillAmount(fill);
    // Rounded down, so 45 of 120 reads 37% and 100% is not shown before the level is full.
    ExpRate->Text = GameUtil::ConvertCulture(Format("{0}%", Math::FloorToInt(fill * 100)));
  } else {
    Lv->SetFillAmount(1);
    ExpRate->Text = STRING::Get("TXT_MAX");
  }
}

void UIItemInventoryWeapon::UpdateWeapon(Shared<UserItemData> item) {
  CurWeaponData = item ? WEAPON_INFO::Get(item->ID) : nullptr;
  if (Weapon) Weapon->Set(item);
}

void UIItemInventoryWeapon::UpdateDurability() {
  const Shared<UserItemData> item = CurItem();
  if (!item) return;
  const float rate = item->DurabilityRate();
  // Rounded up, so a weapon with 0.4% left reads 1% and not 0%. The colour follows the unrounded
  // rate.
  Durability->Text =
      " " + Extension::GetColorText(STRING::GetFormat("TXT_DURABILITY_PER", static_cast<int>(std::ceil(rate * 100))),
                                    GameColor::GetDurability(rate));
}

// An empty hand says so, rather than showing a dash that reads as a stray mark.
void UIItemInventoryWeapon::Clear() {
  Name->Text = STRING::Get("TXT_INVENTORY_NO_WEAPON");
  Lv->SetFillAmount(0);
  ExpRate->Text.clear();
  Desc->Text.clear();
  Durability->Text.clear();
  if (Weapon) Weapon->Clear();
}

void UIItemInventoryWeapon::OnWeaponClick() {
  // Tapping an empty slot does nothing.
  if (const Shared<UserItemData> item = CurItem()) GameUtil::ShowItemInfo(item, true);
}
