/*
 * Carries out the buttons of the item info window: equip, unequip, repair, take apart, throw away
 * and eat. A handler reads the item from the card and, for equipping, the character from the
 * inventory window, and keeps them in locals. It then changes the inventory and the squad member,
 * repaints the inventory window and closes. Close can bring an earlier item back onto the card, so
 * whatever is needed later has to be read before it.
 */
#include "windows/inventory/UIWindowItemInfo.h"

#include "combat/CharManager.h"
#include "combat/GameUtil.Feedback.h"
#include "combat/TeamChar.h"
#include "combat/previews/CharRTManager.h"
#include "data/common/CommonInfo.h"
#include "data/items/ItemInfo.h"
#include "data/texts/TextData.h"
#include "data/weapons/WeaponInfo.h"
#include "foundation/GameType.h"
#include "player/GameUtil.Inventory.h"
#include "player/GameUtil.Items.h"
#include "player/GameUtil.Story.h"
#include "player/USER.h"
#include "player/UserData.h"
#include "player/inventory/UserInventory.h"
#include "player/online/Server.h"
#include "player/squad/UserChar.h"
#include "presentation/sound/SoundManager.h"
#include "ui/MESSAGE.h"
#include "ui/NOTICE.h"
#include "windows/inventory/UIWindowInventory.h"
#include "windows/items/UIItemInventoryWeapon.h"
#include "windows/items/UIItemItemInfo.h"
#include "windows/items/UIItemItemInfoTeam.h"
#include "windows/widgets/UIItemInventoryChar.h"
#include "world/BgManager.h"

namespace {

void Toast(std::string_view key) { NOTICE::Show(STRING::ToStringData(key), 0, 0, 4); }
void Sound(const std::string& clip) { SoundManager::PlaySound(clip, 1); }

bool IsBullet(const Shared<const ItemInfo>& row) { return row && row->ItemSubType == eItemSubType::Bullet; }

}  // namespace

// Writes the change twice: into the inventory, which records owner and slot, and onto the squad
// member. Callers must have checked InventoryWin, its SelectedChar and the item, because none of
// them is tested here.
void UIWindowItemInfo::EquipIn(const Shared<UserItemData>& item, int slot) {
  const Ref<TeamChar> member = InventoryWin->SelectedChar;
  USER::Inventory()->Equip(item->Key(), member->CharID(), slot);
  member->EquipItem(item, slot);
}

void UIWindowItemInfo::EndEquip(const std::string& charID) { EndChange(charID, "S_UI_BT_EQUIP"); }

void UIWindowItemInfo::EndUnequip(const std::string& charID) { EndChange(charID, "S_UI_BT_UNEQUIP"); }

void UIWindowItemInfo::EndChange(const std::string& charID, const std::string& sound) {
  // Taken before closing, because Close can run ResetUI, which looks InventoryWin up again.
  const Ref<TeamChar> member = InventoryWin ? InventoryWin->SelectedChar : nullptr;
  CloseChain();
  Sound(sound);
  if (CharRTManager::IsValid()) CharRTManager::Inst()->UpdateRT(charID);
  if (member) member->ReloadItemSprite();
}

// Goes through Close, so when an earlier item is remembered the window shows that one and stays
// open.
void UIWindowItemInfo::CloseChain() { Close(); }

void UIWindowItemInfo::OnEquip() {
  if (!InventoryWin || !InventoryWin->SelectedChar) return;
  const Ref<UIWindowInventory> inventory = InventoryWin;
  const Ref<TeamChar> member = inventory->SelectedChar;
  const auto row = ItemData();
  if (!row) return;
  const std::string owner = member->CharID();
  const Shared<UserItemData> weapon = inventory->Weapon->CurItem();
  // The key is -1 when the open weapon tab is empty. It is read before anything is equipped, so
  // the cases below can still tell what the tab held.
  const int64_t weaponKey = weapon ? weapon->Key() : -1;
  const auto weaponData = inventory->Weapon->CurWeaponData;
  const int weaponSlot = inventory->Weapon->CurTab();
  const Shared<UserItemData> item = UserData();

  switch (row->ItemType) {
    case eItemType::Weapon: {
      if (!item) return;
      // A shield goes only with a handgun in the main slot. Putting any other weapon there takes
      // the shield off first and tells the player; a weapon for the sidearm slot leaves it on.
      if (weaponSlot == 0 && row->ItemSubType != eItemSubType::HG) {
        if (const auto shield = member->GetItem(eItemType::Shield, 0)) {
          member->UnequipItem(shield, true);
          Toast("TXT_E_EQUIP_01");
        }
        inventory->Char->UpdateSlots();
      }
      EquipIn(item, weaponSlot);
      // True only if the sidearm slot was empty until now; the member is then switched to the main
      // weapon.
      if (weaponSlot == 1 && weaponKey == -1) member->SwapWeapon(0);
      inventory->UpdateItemList(true);
      inventory->SetWeapon();
      inventory->UpdateRepair();
      return EndEquip(owner);
    }
    case eItemType::Shield: {
      if (!item) return;
      // The tab is checked before the weapon type, so a shield tried on the sidearm tab gets the
      // message about the tab even if a handgun is there.
      if (weaponSlot != 0) return NOTICE::Fail(STRING::ToStringData("TXT_E_EQUIP_04"), true);
      if (!weaponData || weaponData->WeaponType != eWeaponType::HG) {
        return NOTICE::Fail(STRING::ToStringData("TXT_E_EQUIP_03"), true);
      }
      EquipIn(item, 0);
      inventory->UpdateCharSlot(item);
      inventory->UpdateRepair();
      // These are the steps of EndEquip written out, with the block warning and the help page
      // placed between the sound and the preview update.
      CloseChain();
      Sound("S_UI_BT_EQUIP");
      if (member->GetBlockPoint() < 1) Toast("TXT_E_EQUIP_05");
      GameUtil::CheckHelp("HELP004");
      if (CharRTManager::IsValid()) CharRTManager::Inst()->UpdateRT(owner);
      member->ReloadItemSprite();
      return;
    }
    case eItemType::Head: {
      if (!item) return;
      EquipIn(item, 0);
      // The leader's headgear bears on the day and night look of the scene, so that is refreshed
      // once the item is on.
      if (member->IsLeader()) BgManager::UpdateDayNight();
      inventory->UpdateCharSlot(item);
      inventory->UpdateRepair();
      return EndEquip(owner);
    }
    case eItemType::TuningParts: {
      // Parts and rounds go onto a weapon and not onto the character, so without a weapon in the
      // open tab there is nothing to do.
      if (weaponKey < 0) return;
      if (!WEAPON_INFO::IsPossibleTuning(weaponData, row->ItemSubType)) {
        return NOTICE::Fail(STRING::GetFormat("TXT_E_EQUIP_02", ITEM_INFO::GetName(row, Quality(), true)), true);
      }
      if (IsBullet(row)) {
        // A weapon stores only the ID of its round. The default round needs no stock: with none
        // held it is set as an empty ID, which Compare reads back as the default.
        if (USER::Inventory()->GetTotalBullet(row->ItemID, false) > 0) {
          USER::Inventory()->SetBullet(weaponKey, row->ItemID);
        } else if (row->ItemID == GameType::DefaultBulletID) {
          USER::Inventory()->SetBullet(weaponKey, {});
        }
        GameUtil::UpdateTeam(owner);
      } else {
        // Tested only here, because a round can be on the card by its ID alone, without an owned
        // item.
        if (!item) return;
        const eWeaponType weaponType = weaponData ? weaponData->WeaponType : eWeaponType::None;
        if (weaponType == eWeaponType::HG &&
            GameUtil::GetSlot(row->ItemSubType, weaponType) == eTuningPartSlot::Laser) {
          // On a handgun the pointer and the light share one place.
          const bool isPointer = row->ItemSubType == eItemSubType::LaserPointer;
          // Fitting a light looks for a fitted pointer, and fitting a pointer looks for a light.
          // The one found leaves both the member and the weapon's record before the new part goes
          // on.
          const eTuningPartSlot other = isPointer ? eTuningPartSlot::Light : eTuningPartSlot::Laser;
          if (const auto part = member->GetPart(other, weaponSlot)) {
            member->UnequipPart(part, weaponSlot, true);
            USER::Inventory()->Unequip(weaponKey, isPointer ? eItemSubType::Light : eItemSubType::LaserPointer);
          }
        }
        // Here the weapon's key takes the place of the character as the owner of the part.
        USER::Inventory()->Equip(item->Key(), weaponKey);
        member->EquipPart(item, weaponSlot);
      }
      inventory->UpdateItemList(true);
      inventory->SetWeapon();
      return EndEquip(owner);
    }
    default: {
      // The remaining kinds of gear have one place each, so the slot is 0.
      if (!item) return;
      EquipIn(item, 0);
      inventory->UpdateCharSlot(item);
      inventory->UpdateRepair();
      return EndEquip(owner);
    }
  }
}

// Each case that changes something breaks out to EndUnequip, which closes the window and plays the
// sound. A case that cannot go on returns instead and leaves the window as it is.
void UIWindowItemInfo::OnUnequip() {
  if (!InventoryWin || !InventoryWin->SelectedChar) return;
  const Ref<UIWindowInventory> inventory = InventoryWin;
  const Ref<TeamChar> member = inventory->SelectedChar;
  const auto row = ItemData();
  if (!row) return;
  const std::string owner = member->CharID();
  // This is the slot the character has in hand, taken from their saved data, and 0 when there is
  // none.
  const int weaponSlot = member->UserCharData ? member->UserCharData->WeaponSlot : 0;
  const Shared<UserItemData> item = UserData();

  switch (row->ItemType) {
    case eItemType::TuningParts:
      if (IsBullet(row)) {
        const Shared<UserItemData> weapon = inventory->Weapon->CurItem();
        // An empty ID puts the weapon back on its default round.
        USER::Inventory()->SetBullet(weapon ? weapon->Key() : -1, {});
        GameUtil::UpdateTeam(owner);
      } else {
        if (!item) return;
        USER::Inventory()->Unequip(item);
        member->UnequipPart(item, weaponSlot, true);
      }
      inventory->UpdateAll();
      break;
    case eItemType::Head:
      if (!item) return;
      member->UnequipItem(item, true);
      if (member->IsLeader()) {
        // With the leader's headgear gone, the scope state is updated before the scene's day and
        // night look.
        member->UpdateHeadScope();
        BgManager::UpdateDayNight();
      }
      inventory->UpdateAll();
      break;
    case eItemType::Weapon:
      // The main weapon is never taken off; choosing the sidearm's tab has already put it in hand.
      if (!item || item->Slot() != 1) return;
      member->UnequipItem(item, true);
      // The sidearm has just been taken off, so the main weapon must go back in hand, and the
      // panel returns to its tab.
      member->SwapWeapon(0);
      inventory->UpdateAll();
      inventory->Weapon->OnTabMainWeapon();
      break;
    default:
      if (!item) return;
      member->UnequipItem(item, true);
      inventory->UpdateAll();
      break;
  }
  EndUnequip(owner);
}

void UIWindowItemInfo::OnRepair() {
  const Shared<UserItemData> item = UserData();
  if (!item || !item->Data) return;
  const int need = GameUtil::CalRepairTools(item);
  if (need <= 0) return;
  const int held = USER::Inventory()->GetTotalCount(GameType::RepairToolsID, eStorageType::All);
  if (held <= 0) return Toast("TXT_E_REPAIR_02");
  // The durability that one tool restores.
  const float repairValue = COMMON_INFO::GetValue<float>("RepairValue");
  if (held < need) {
    if (!USER::UseStack(GameType::RepairToolsID, held, 0, eStorageType::All)) return;
    // With fewer tools than needed, all of them are used for a partial repair. At 40 of 100, with
    // 3 tools held and 10 restored by each, the item ends at 70. The minimum keeps the result from
    // passing the full value.
    item->SetDurability(std::min(static_cast<float>(item->Data->Durability), item->Durability() + held * repairValue));
    Toast("TXT_REPAIR_SOME");
  } else {
    // The stack is spent before the durability changes, so a failed payment leaves the item as it
    // was.
    if (!USER::UseStack(GameType::RepairToolsID, need, 0, eStorageType::All)) return;
    item->SetDurability(static_cast<float>(item->Data->Durability));
    Toast("TXT_REPAIR_SUCCESS");
  }
  Sound("S_UI_BT_REPAIR");
  MainItemInfo->UpdateTitle();
  if (InventoryWin) {
    // Only an item in use has a place in the weapon or character panel; for the rest the list
    // refresh below is enough.
    if (item->IsEquiped()) {
      if (item->Type() == eItemType::Weapon) {
        InventoryWin->Weapon->UpdateDurability();
      } else {
        InventoryWin->Char->UpdateSlot(item);
      }
    }
    // The need has changed, so the amount on the repair button and whether it can be pressed are
    // worked out again.
    UpdateBtn();
    InventoryWin->UpdateItemList(true);
    InventoryWin->UpdateRepair();
  }
}

std::string UIWindowItemInfo::GetDisassembleMsg() const {
  const Shared<UserItemData> item = UserData();
  if (!item) return {};
  std::string text = STRING::GetFormat("TXT_MSG_DISASSEMBLE", ITEM_INFO::GetName(item->Data, item->Quality(), true));
  if (item->Data && item->Data->IsAdPlus) {
    // The times are in milliseconds. With 1500 left this gives 1.5 seconds, shown as 2; at zero or
    // below the text says the ad is ready.
    const double seconds = static_cast<double>(USER::Data()->AdsEndTime - SERVER::UtcNow()) / 1000;
    text += "\n\n";
    text += seconds > 0 ? STRING::GetFormat("TXT_COOLTIME_ADS_DISABLE", Math::CeilToInt(static_cast<float>(seconds)))
                        : STRING::Get("TXT_COOLTIME_ADS_ENABLE");
  }
  return text;
}

void UIWindowItemInfo::OnDisassemble() {
  const Shared<UserItemData> item = UserData();
  // An item that is worn or fitted to something has an owner and must be taken off first.
  if (!item || item->HasOwner()) return;
  // A weapon that still carries parts is refused with a message, so the parts are not lost along
  // with it.
  if (!USER::Inventory()->GetParts(item->Key()).empty()) return Toast("TXT_E_DISASSEMBLE_01");
  MESSAGE::ShowCounter(eMessageType::OKCancel, STRING::Get("TXT_DISASSEMBLE"), GetDisassembleMsg(), 1, item->Count(),
                       {this, [this, item](eMessageResultType answer, int count) {
                          if (answer != eMessageResultType::OK || count <= 0) return;
                          // Taken before Close, which forgets the item shown. A second answer, or a stack that has
                          // shrunk since the box opened, must not take apart what is no longer there.
                          const Shared<const ItemInfo> row = item->Data;
                          const int quality = item->Quality();
                          const int64_t key = item->Key();
                          const auto inventory = USER::Inventory();
                          if (inventory->GetItem(key) != item || item->HasOwner() || count > item->Count()) return;
                          Close();
                          GameUtil::Disassemble(row, quality, count, false, true,
                                                {Unowned, [key, count] { USER::Inventory()->DelItem(key, count); }});
                        }});
  // The message is handed over as a function, not as finished text, so the seconds left can be
  // worked out anew.
  if (item->Data && item->Data->IsAdPlus) MESSAGE::UpdateContent([this] { return GetDisassembleMsg(); });
}

void UIWindowItemInfo::OnTrash() {
  const Shared<UserItemData> item = UserData();
  if (!item) return;
  const std::string name = ITEM_INFO::GetName(item->Data, item->Quality(), true);
  // A single item is shown as its name in brackets; from two on the count is added, as in "[name
  // x3]".
  const std::string what = item->Count() < 2 ? Format("[{0}]", name) : Format("[{0} x{1}]", name, item->Count());
  MESSAGE::Show(eMessageType::Trash, STRING::GetFormat("TXT_MSG_DESTROY_ITEM", what),
                {this, [this, item](eMessageResultType answer) {
                   if (answer != eMessageResultType::OK) return;
                   // The box can stay open while the inventory changes, so the key must still lead
                   // to the same item before it is destroyed.
                   if (USER::Inventory()->GetItem(item->Key()) != item) return;
                   GameUtil::DestroyItem(item);
                   if (InventoryWin) InventoryWin->UpdateItemList(true);
                   Close();
                 }});
}

void UIWindowItemInfo::OnEat() {
  const Shared<UserItemData> item = UserData();
  const Shared<UserChar> member = CurChar();
  if (!item || !member) return;
  // Copied before use, because eating the last one may remove the item, and the ID is still needed
  // to refresh the list.
  const std::string id = item->ID;
  // When the item could not be used, the window stays open and nothing is redrawn.
  if (!GameUtil::UseCharItem(CharManager::Inst()->GetTeamChar(member->TeamSlot), id, item->Quality(), false)) return;
  if (InventoryWin) {
    InventoryWin->UpdateTeam(member->CharID);
    // Refreshes by ID, so every stack of the item in the list is brought up to date, and one that
    // has run out becomes a free slot.
    InventoryWin->UpdateItemOnly(id);
  }
  Close();
}

void UIWindowItemInfo::OnEatTeam() {
  const Shared<UserItemData> item = UserData();
  if (!item) return;
  const std::string id = item->ID;
  // Taken once before eating, so the characters redrawn afterwards are the same ones the item was
  // used on.
  const auto teams = CharManager::Inst()->GetEatTeams();
  if (!GameUtil::UseCharItem(teams, id, item->Quality(), false)) {
    const auto& squad = CharManager::Inst()->Teams;
    // A squad place may be null, so the helper tests for that before it runs the given check.
    const auto any = [&](auto test) { return std::ranges::any_of(squad, [&](const auto& t) { return t && test(t); }); };
    // Only the first reason that fits is shown: recovery comes before ConfirmSturn, and injury
    // comes last. If none applies, the call ends without a message.
    if (any([](const Ref<TeamChar>& t) { return t->IsRecovery; })) {
      Toast("TXT_E_SQUAD_USEITEM_03");
    } else if (any([](const Ref<TeamChar>& t) { return GameUtil::ConfirmSturn(t); })) {
      Toast("TXT_E_SQUAD_USEITEM_01");
    } else if (any([](const Ref<TeamChar>& t) { return t->IsInjury(); })) {
      Toast("TXT_E_SQUAD_USEITEM_02");
    }
    return;
  }
  if (InventoryWin) {
    for (const auto& t : teams) InventoryWin->UpdateTeam(t->CharID());
    InventoryWin->UpdateItemOnly(id);
  }
  Close();
}
