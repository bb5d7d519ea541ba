/*
 * Shows the stored items beside the backpack and moves items between the two, with further pages
 * for the storage's upgrade and its extension. ShowPage switches between the three pages and opens
 * or closes the backpack window to match. A move in either direction ends in UpdateList, which
 * rebuilds this list, the slot count and the backpack's list. The tab and the sort option are
 * shared state that Sort reads on each call, so handlers change them first and refresh afterwards.
 */
#include "windows/camp/UIWindowNPC_Storage.h"

#include "combat/PlayData.h"
#include "data/items/ItemInfo.h"
#include "data/npcs/NPCInfo.h"
#include "data/npcs/NPCUpgradeInfo.h"
#include "data/texts/TextData.h"
#include "engine/gui/GuiLabel.h"
#include "engine/gui/GuiRect.h"
#include "engine/gui/GuiScroll.h"
#include "engine/gui/GuiToggle.h"
#include "foundation/GameType.h"
#include "foundation/Util.Scene.h"
#include "player/GameUtil.Camp.h"
#include "player/GameUtil.Inventory.h"
#include "player/USER.h"
#include "player/UserNPC.h"
#include "player/UserOption.h"
#include "player/inventory/UserInventory.h"
#include "presentation/sound/SoundManager.h"
#include "ui/NOTICE.h"
#include "windows/camp/UIItemNpcInfo.h"
#include "windows/camp/UIItemStorageAdd.h"
#include "windows/inventory/UIWindowInventory_Overlay.h"

REGISTER_COMPONENT(UIWindowNPC_Storage);

void UIWindowNPC_Storage::Describe(Schema<UIWindowNPC_Storage>& schema) {
  schema.Inherit<UIWindowView>();
  FIELDS(Frame, Storage, InfoNPC, ItemNPC, ItemUpgrade, ItemStorageAdd, StorageAdd, Tabs, InventoryCount, SortingText,
         SortingIcon);
  // The cast picks the overload that takes a toggle; the bare name would be ambiguous.
  schema.Operation("OnTab", static_cast<void (UIWindowNPC_Storage::*)(Ref<GuiToggle>)>(&UIWindowNPC_Storage::OnTab));
  OPERATIONS(OnSorting);
}

int UIWindowNPC_Storage::StorageSlotMax() const { return GameUtil::StorageSlotMax(); }

int UIWindowNPC_Storage::StorageSlotRemain() const {
  // Clamped, so 52 items in 50 slots give 0 free slots rather than -2.
  return std::max(0, StorageSlotMax() - USER::Inventory()->ShowStorageCount());
}

std::string UIWindowNPC_Storage::NPCName() const {
  return UserNPCData && UserNPCData->Data ? STRING::Get(UserNPCData->Data->NPCName) : std::string();
}

void UIWindowNPC_Storage::Show(Shared<UserNPC> npc) {
  if (!npc) return;
  UserNPCData = std::move(npc);
  // The extension has an NPC record of its own, separate from the storage's; this window only
  // hands it to the extension page.
  UserAddNPCData = USER::GetNPC(GameType::StorageAdd_NPCID, true);
  UIWindow::Show();
  Sort(true);
  UpdateSorting();
  UpdateCount();
  RebuildLayoutGroups();
  InventoryWin = UIWindowManager::Find<UIWindowInventory_Overlay>();
  // Opened before a page is chosen; if the upgrade or extension page is the current one, ShowPage
  // closes it again.
  if (InventoryWin) InventoryWin->Show({this, &UIWindowNPC_Storage::OnInventoryItemClick});
  UpdateMenuNPC();
  UpdateMenuUpgrade();
  UpdateMenuStorageAdd();
  if (ItemNPC->IsOn()) {
    OnMenuNPC({});
  } else if (ItemUpgrade->IsOn()) {
    OnMenuUpgrade({});
  } else if (ItemStorageAdd->IsOn()) {
    OnMenuStorageAdd({});
  }
}

void UIWindowNPC_Storage::Close() {
  UIWindow::Close();
  // The backpack was opened by this window, so it goes away with it.
  if (InventoryWin) InventoryWin->Close();
}

void UIWindowNPC_Storage::UpdateNoList() {
  if (!NoList) return;
  // The notice depends on filled cells, not on the number of cells, because free slots are cells
  // too.
  NoList->SetActive(std::ranges::none_of(LayoutItemList, [](const auto& cell) { return cell && !cell->IsEmpty(); }));
}

void UIWindowNPC_Storage::OnTab(eInventoryTab tab) {
  CurTab = tab;
  UpdateItemList(true);
}

void UIWindowNPC_Storage::OnTab(Ref<GuiToggle> toggle) {
  // A toggle that belongs to no tab is ignored.
  if (const std::optional<eInventoryTab> tab = InventorySort::TabOf(Tabs, toggle)) OnTab(*tab);
}

void UIWindowNPC_Storage::OnSorting() {
  const Shared<UserOption> option = USER::Option();
  option->StorageSorting = InventorySort::Flip(option->StorageSorting);
  UpdateSorting();
  UpdateItemList(true);
}

void UIWindowNPC_Storage::Sort(bool reload) {
  // The reload flag is passed through, and the free slots are counted anew, so the list follows a
  // storage that has just grown.
  InventorySort::Arrange(DataList, reload, &ItemData::IsShowStorage, CurTab, USER::Option()->StorageSorting, Desending,
                         StorageSlotRemain());
  InitList(0, true, false);
}

void UIWindowNPC_Storage::UpdateSorting() {
  InventorySort::ShowSorting(SortingText, SortingIcon, USER::Option()->StorageSorting, Desending);
}

void UIWindowNPC_Storage::UpdateCount() {
  if (InventoryCount) {
    InventoryCount->Text = Format("{0}/{1}", USER::Inventory()->ShowStorageCount(), StorageSlotMax());
  }
}

void UIWindowNPC_Storage::UpdateList() {
  GameUtil::UpdateInventory();
  // Read before Sort, which sets the list up again from index 0, and restored after it, so that
  // the player keeps their place while moving items one after another.
  const float drag = GetDragAmount();
  Sort(true);
  SetDragAmount(drag);
  UpdateCount();
  // An item that leaves one side arrives on the other, so both lists are refreshed together.
  if (InventoryWin && InventoryWin->IsShow()) InventoryWin->UpdateList();
}

void UIWindowNPC_Storage::UpdateItemList(bool reload) {
  Sort(reload);
  UpdateCount();
}

void UIWindowNPC_Storage::UpdateItemOnly(int64_t key) {
  const auto cell = std::ranges::find_if(LayoutItemList, [&](const auto& c) { return c && c->IsEquals(key); });
  if (cell == LayoutItemList.end()) return;
  const Shared<UserItemData> item = (*cell)->Data;
  // Only stacks change their count in place; other items have nothing to redraw here.
  if (!item || !ITEM_INFO::UseStack(item->Data)) return;
  Log::Debug("UpdateItemOnly key={0}, id={1}, count={2}", key, item->ID, item->Count());
  // A spent stack leaves the list and its place becomes a free slot: the whole list is rebuilt from the
  // inventory, so that no cell keeps the deleted item.
  if (item->Count() <= 0) return UpdateList();
  (*cell)->UpdateInfo();
}

void UIWindowNPC_Storage::OnItemAction(int index) {
  const Shared<UserItemData> item = GetData(index);
  if (!item) return;
  // Grenades have a limit of their own in the squad: with none remaining, the move is refused
  // before the inventory is asked, with the same notice as a failed move.
  if (item->ID == GameType::GrenadeID && PlayData::SquadInst()->GrenadeRemain() <= 0) {
    NOTICE::Show(STRING::Get("TXT_E_STORAGE_01"));
    return;
  }
  if (USER::Inventory()->StorageToInventory(item, PlayData::SquadInst()->InvenSlotMax)) {
    SoundManager::PlaySound("S_UI_MOVEITEM");
  } else {
    NOTICE::Show(STRING::Get("TXT_E_STORAGE_01"));
  }
  UpdateList();
}

// The backpack window calls this for a clicked item; it is the reverse of OnItemAction and is
// bounded by the storage's slots instead of the squad's.
void UIWindowNPC_Storage::OnInventoryItemClick(Shared<UserItemData> item) {
  if (!item) return;
  if (USER::Inventory()->InventoryToStorage(item, StorageSlotMax())) {
    SoundManager::PlaySound("S_UI_MOVEITEM");
  } else {
    NOTICE::Show(STRING::Get("TXT_E_STORAGE_02"));
  }
  UpdateList();
}

void UIWindowNPC_Storage::UpdateMenuNPC() {
  const std::string icon = UserNPCData->Data ? UserNPCData->Data->NPCIcon : std::string();
  ItemNPC->Set({}, icon, STRING::Get("TXT_STORAGE_TITLE"), false, {this, &UIWindowNPC_Storage::OnMenuNPC});
  ItemStorageAdd->Set({}, "ICON_SHOP_4", STRING::Get("TXT_STORAGE_ADD"), false,
                      {this, &UIWindowNPC_Storage::OnMenuStorageAdd});
}

void UIWindowNPC_Storage::UpdateMenuUpgrade() {
  ItemUpgrade->SetShown(!UserNPCData->IsUpgradeMax(), ItemNPC);
  // The top grade has no next step, so UpgradeData isn't looked up.
  if (UserNPCData->IsUpgradeMax()) return;
  UpgradeData = NPC_UPGRADE_INFO::Get(UserNPCData->ID, UserNPCData->Grade);
  ItemUpgrade->Set({}, "UI_Icon_Upgrade", STRING::Get("TXT_UPGRADE"), true,
                   {this, &UIWindowNPC_Storage::OnMenuUpgrade});
  const bool affordable = UpgradeData && GameUtil::CanAfford(NPC_UPGRADE_INFO::GetMaterials(UpgradeData));
  ItemUpgrade->SetItemCount(affordable ? 1 : 0).UpdateInfo();
}

// The extension is offered from grade 3 on: grade 2 hides the entry. OnUpgrade calls this as well,
// because an upgrade can cross that limit.
void UIWindowNPC_Storage::UpdateMenuStorageAdd() { ItemStorageAdd->SetShown(UserNPCData->Grade > 2, ItemNPC); }

void UIWindowNPC_Storage::ShowPage(bool list, bool info, bool extension) {
  PlaceFrame(list);
  Util::SetActive(Storage, list);
  if (InventoryWin) {
    // Opened or closed only when its state differs, so returning to the same page doesn't show the
    // backpack a second time.
    if (list && !InventoryWin->IsShow()) InventoryWin->Show({this, &UIWindowNPC_Storage::OnInventoryItemClick});
    if (!list && InventoryWin->IsShow()) InventoryWin->Close();
  }
  Util::SetActive(InfoNPC, info);
  Util::SetActive(StorageAdd, extension);
}

// The backpack opens only with the stored items; without it the frame would stand at the side of an empty screen.
void UIWindowNPC_Storage::PlaceFrame(bool besideBackpack) {
  if (!Frame) return;
  // Taken once, before the frame is first moved. Reading it on each call would, after a visit to
  // the upgrade page, record the middle of the screen as the place beside the backpack.
  if (!FrameBesideBackpack) {
    FrameBesideBackpack = Placement{Frame->AnchorMin(), Frame->AnchorMax(), Frame->Pivot(), Frame->AnchoredPosition()};
  }
  // Anchors and pivot at 0.5 with no offset put the frame's centre on its parent's centre.
  const Placement middle{Vec2(0.5f), Vec2(0.5f), Vec2(0.5f), Vec2(0)};
  const Placement& place = besideBackpack ? *FrameBesideBackpack : middle;
  Frame->SetAnchors(place.AnchorMin, place.AnchorMax);
  Frame->SetPivot(place.Pivot);
  Frame->SetAnchoredPosition(place.Position);
}

void UIWindowNPC_Storage::OnMenuNPC(std::any) { ShowPage(true, false, false); }

void UIWindowNPC_Storage::OnMenuUpgrade(std::any) {
  // The page is switched first, so the list and backpack are closed even if there is no upgrade to
  // show.
  ShowPage(false, true, false);
  if (!InfoNPC->ShowUpgrade(UpgradeData, NPCName())) return;
  InfoNPC->SetAction(true, {this, &UIWindowNPC_Storage::OnUpgrade}, "UI_Icon_W_Prodection",
                     STRING::Get("TXT_NOT_ENOUGHT_MAT"));
}

void UIWindowNPC_Storage::OnMenuStorageAdd(std::any) {
  ShowPage(false, false, true);
  // UpdateList serves as the upgrade callback: when it runs, the slot maximum is read again and
  // the list and count follow.
  StorageAdd->Set(UserAddNPCData, {this, &UIWindowNPC_Storage::UpdateList});
}

void UIWindowNPC_Storage::OnUpgrade() {
  if (!UserNPCData || UserNPCData->IsUpgradeMax() || !GameUtil::UpgradeNPC(UserNPCData, UpgradeData)) return;
  // The order matters: the list takes up the new slot maximum, then UpdateMenuUpgrade loads the
  // next step's row, which OnMenuUpgrade below displays.
  UpdateList();
  UpdateMenuUpgrade();
  UpdateMenuStorageAdd();
  NOTICE::ShowFormat(STRING::Get("TXT_NPC_UPGRADE_SUCCESS"), NPCName());
  if (!UserNPCData->IsUpgradeMax()) return OnMenuUpgrade({});
  // At the top grade the upgrade entry is hidden, so the storage entry is marked as chosen and its
  // page opened directly.
  ItemNPC->MyToggle->SetOnSilently(true);
  OnMenuNPC({});
}
