/*
 * Fills the backpack list and, beside it, the gear panels of one squad character, then repaints
 * whatever a change has touched. Sort arranges DataList for the current tab and order and rebuilds
 * the cells from it; the single-item update edits DataList and LayoutItemList together instead, so
 * that both stay in step. SelectedChar is the other shared state: SetChar stores it first, then
 * the character, buff and weapon panels are filled from it. Repairing the whole squad ends in one
 * private routine, whether tools or a watched ad paid for it.
 */
#include "windows/inventory/UIWindowInventory.h"

#include "combat/CharManager.h"
#include "combat/PlayData.h"
#include "combat/TeamChar.h"
#include "data/items/ItemInfo.h"
#include "data/texts/TextData.h"
#include "engine/gui/GuiButton.h"
#include "engine/gui/GuiLabel.h"
#include "engine/gui/GuiToggle.h"
#include "foundation/Extension.Text.h"
#include "foundation/GameColor.h"
#include "foundation/GameType.h"
#include "player/GameUtil.Inventory.h"
#include "player/GameUtil.Items.h"
#include "player/GameUtil.Shop.h"
#include "player/USER.h"
#include "player/inventory/UserInventory.h"
#include "presentation/sound/SoundManager.h"
#include "ui/MESSAGE.h"
#include "ui/NOTICE.h"
#include "windows/items/UIItemBuff.h"
#include "windows/items/UIItemIcon.h"
#include "windows/items/UIItemInventoryWeapon.h"
#include "windows/widgets/TeamTabs.h"
#include "windows/widgets/UIChar.h"
#include "windows/widgets/UIItemInventoryChar.h"
#include "windows/widgets/UIItemInventoryTeam.h"

REGISTER_COMPONENT(LayoutItemInventory);
REGISTER_COMPONENT(UIWindowBackpackList);
REGISTER_COMPONENT(UIWindowInventory);

namespace {

void Toast(std::string_view key) { NOTICE::Show(STRING::ToStringData(key), 0, 0, 4); }

}  // namespace

void LayoutItemInventory::Describe(Schema<LayoutItemInventory>& schema) {
  schema.Inherit<BaseLayoutItem>();
  FIELDS(Test, ItemIcon);
}

void LayoutItemInventory::OnAwake() {
  BaseLayoutItem::OnAwake();
  // The button is looked up on the cell's own node and is not among the described fields, so
  // UpdateInfo tests it before use.
  Btn = GetNode().Get<GuiButton>();
}

void LayoutItemInventory::Init(Ref<UIWindow> parentWin, Ref<SceneNode> parent, int index, Shared<UserItemData> data) {
  BaseLayoutItem::Init(parentWin, parent, index, data);
  // The base call takes its copy of the pointer first; after this move the parameter is empty.
  SetData(std::move(data));
}

void LayoutItemInventory::SetData(Shared<UserItemData> data) {
  Data = std::move(data);
  UpdateInfo();
}

void LayoutItemInventory::UpdateInfo() {
  if (Test) Test->Text.clear();
  if (Btn) Btn->Interactable = !IsEmpty();
  // A free slot has no Data, so it must leave here before the count is read.
  if (IsEmpty()) return ItemIcon->SetEmpty();
  ItemIcon->Set(Data->Data, Data->Count(), false, 0, 0);
}

void UIWindowBackpackList::Describe(Schema<UIWindowBackpackList>& schema) {
  schema.Inherit<UIWindowView>();
  FIELDS(Tabs, InventoryCount, SortingText, SortingIcon, BulletCounts, GrenadeCount, Desending);
  schema.Operation("OnTab", static_cast<void (UIWindowBackpackList::*)(Ref<GuiToggle>)>(&UIWindowBackpackList::OnTab));
  OPERATIONS(OnSorting);
}

void UIWindowBackpackList::UpdateNoList() {
  if (!NoList) return;
  // Free slots have cells too, so the number of cells says nothing; one cell with an item in it is
  // enough to hide the notice.
  NoList->SetActive(std::ranges::none_of(LayoutItemList, [](const auto& cell) { return cell && !cell->IsEmpty(); }));
}

void UIWindowBackpackList::Sort(bool reload) {
  // The free slots count the whole backpack, whatever the tab shows.
  InventorySort::Arrange(DataList, reload, &ItemData::IsShowInventory, CurTab, USER::Option()->InventorySorting,
                         Desending, PlayData::SquadInst()->InvenSlotRemain());
  // The cells are made from DataList, so it has to be arranged before this call. A caller that
  // wants to keep the scroll position saves and restores it around Sort, as UpdateItemList does.
  InitList(0, true, false);
}

void UIWindowBackpackList::UpdateSorting() {
  InventorySort::ShowSorting(SortingText, SortingIcon, USER::Option()->InventorySorting, Desending);
}

void UIWindowBackpackList::OnSorting() {
  const Shared<UserOption> option = USER::Option();
  // The order lives in the user's options and not in the window, so each window built on this list
  // reads the same one. Desending stays as it is.
  option->InventorySorting = InventorySort::Flip(option->InventorySorting);
  UpdateSorting();
  Sort(true);
}

void UIWindowBackpackList::UpdateCount() { InventorySort::ShowCount(InventoryCount); }

void UIWindowBackpackList::UpdateBullets() { InventorySort::ShowAmmunition(BulletCounts, GrenadeCount); }

void UIWindowBackpackList::OnTab(eInventoryTab tab) {
  CurTab = tab;
  Sort(true);
}

void UIWindowBackpackList::OnTab(Ref<GuiToggle> toggle) {
  if (const std::optional<eInventoryTab> tab = InventorySort::TabOf(Tabs, toggle)) OnTab(*tab);
}

void UIWindowInventory::Describe(Schema<UIWindowInventory>& schema) {
  schema.Inherit<UIWindowBackpackList>();
  FIELDS(Teams, Char, Buff, Weapon, AllRepairValue, AllRepairBtn);
  schema.Operation("OnTeam", static_cast<void (UIWindowInventory::*)(Ref<GuiToggle>)>(&UIWindowInventory::OnTeam));
  OPERATIONS(OnRepair, OnBulletInfo, OnTrash);
}

void UIWindowInventory::Show() {
  UIWindow::Show();
  // Only the first opening picks the All tab; later ones keep the tab the player left.
  if (!std::exchange(IsInit, true)) CurTab = eInventoryTab::All;
  // Every opening reloads: stacks also vanish while the window is closed without anybody saying so (a repair, a
  // charge, a paid reset), and a cell left on such a stack would still offer it.
  UpdateItemList(true);
  ForceUpdate = false;
  UpdateSorting();
  const int index = UpdateTeams();
  UpdateRepair();
  OnTeam(index);
  // Tab indexes start at 0 and team slots at 1, so tab 0 selects slot 1. SetChar is called
  // directly as well as through the toggle, so the panels are filled even if that toggle was
  // already on and reports no change.
  SetChar(index + 1);
  RebuildLayoutGroups();
}

void UIWindowInventory::Close() {
  UIWindow::Close();
  if (Char && Char->Char) Char->Char->DisableRT();
}

void UIWindowInventory::OnItemAction(int index) {
  if (const Shared<UserItemData> row = GetData(index)) GameUtil::ShowItemInfo(row, true);
}

void UIWindowInventory::UpdateItemList(bool reload) {
  // Sort rebuilds the list from its start, so the scroll position is read before it and put back
  // after it.
  const float drag = GetDragAmount();
  Sort(reload);
  SetDragAmount(drag);
  UpdateCount();
  UpdateBullets();
}

// When a cell's item is gone (used up, or deleted from under the list), the cell turns into a free slot at the end.
void UIWindowInventory::UpdateItemOnly(const std::string& itemID) {
  // The keys are gathered first because the call for one key may erase from DataList, which would
  // break a loop still running over it. An item ID can match several stacks, each with its own
  // key.
  std::vector<int64_t> keys;
  for (const auto& row : DataList) {
    if (row && row->ID == itemID) keys.push_back(row->Key());
  }
  for (const int64_t key : keys) UpdateItemOnly(key);
  UpdateCount();
}

void UIWindowInventory::UpdateItemOnly(int64_t key) {
  const auto found =
      std::ranges::find_if(LayoutItemList, [key](const auto& cell) { return cell && cell->IsEquals(key); });
  if (found == LayoutItemList.end()) return;
  // Held as a copy, since erasing from LayoutItemList below makes the iterator useless. IsEquals
  // matched, so the cell's Data is not null.
  const Ref<LayoutItemInventory> cell = *found;
  const Shared<UserItemData> item = cell->Data;
  Log::Debug("UpdateItemOnly key={0}, id={1}, count={2}", key, item->ID, item->Count());
  // The inventory must still hold this very object under the key; another item found there counts
  // as gone, and so does a stack of 0.
  const bool owned = USER::Inventory()->GetItem(key) == item && item->Count() > 0;
  // An item that is still owned and does not stack has no count to redraw.
  if (owned && !(item->Data && item->Data->IsStack)) return;
  if (!owned) {
    // Both lists lose the entry and gain a free one at the end, which keeps their lengths. With A,
    // B, C and B used up, the data becomes A, C, empty, and B's old cell moves behind C's. The
    // indexes must be renumbered before GetData, or the cell would read the row of its former
    // place.
    std::erase(DataList, item);
    DataList.push_back(nullptr);
    LayoutItemList.erase(found);
    LayoutItemList.push_back(cell);
    cell->GetNode().MoveToLastSibling();
    UpdateAllItemIndex();
    cell->SetData(GetData(cell->Index));
  }
  // For a stack that is still owned, this is the step that shows its new count.
  cell->UpdateInfo();
  UpdateCount();
}

void UIWindowInventory::UpdateTeam(const std::string& charID) {
  for (const auto& team : Teams) {
    // Panels switched off are skipped, so only a visible team member is redrawn.
    if (team && team->GetNode().IsActiveSelf() && team->IsEqual(charID)) team->UpdateInfo();
  }
}

void UIWindowInventory::UpdateAll() {
  UpdateItemList(true);
  Char->UpdateSlots();
  SetWeapon();
  UpdateRepair();
}

void UIWindowInventory::UpdateCharSlot(Shared<UserItemData> item) {
  UpdateItemList(true);
  Char->UpdateSlot(std::move(item));
}

void UIWindowInventory::UpdateWeapon() {
  UpdateItemList(true);
  SetWeapon();
}

void UIWindowInventory::UpdateChar() {
  Char->UpdateSlots();
  Char->UpdateLevel();
  Buff->Set(SelectedChar);
}

void UIWindowInventory::UpdateCharAvatar() { Char->UpdateAvatar(); }

Ref<GuiToggle> UIWindowInventory::TeamToggle(int index) const { return TeamTabs::Toggle(Teams, index); }

int UIWindowInventory::UpdateTeams() { return TeamTabs::Show(Teams, CharManager::Inst()->Teams); }

void UIWindowInventory::OnTeam(Ref<GuiToggle> toggle) {
  // A tab that is going off is ignored, so that leaving a character does not select them again.
  if (!toggle || !toggle->IsOn()) return;
  for (int i = 0; i < std::ssize(Teams); ++i) {
    if (TeamToggle(i) == toggle) return SetChar(i + 1);
  }
}

void UIWindowInventory::OnTeam(int index) {
  if (const auto toggle = TeamToggle(index)) toggle->SetOn(true);
}

void UIWindowInventory::SetChar(int teamSlot) {
  // Stored before the panels are filled, because SetWeapon reads SelectedChar and not a parameter.
  // It may be null, in which case the weapon panel gets an empty list.
  SelectedChar = CharManager::Inst()->GetTeamChar(teamSlot);
  Char->Set(SelectedChar);
  Buff->Set(SelectedChar);
  SetWeapon();
}

void UIWindowInventory::SetWeapon() {
  UserItems weapons;
  if (SelectedChar) {
    for (const auto& item : USER::Inventory()->GetItems(SelectedChar->CharID())) {
      if (item->Type() == eItemType::Weapon) weapons.push_back(item);
    }
  }
  // The panel calls UpdateCharAvatar back, which redraws the avatar without rebuilding the list.
  Weapon->Set(SelectedChar, weapons, {this, &UIWindowInventory::UpdateCharAvatar});
}

void UIWindowInventory::UpdateRepair() {
  const int held = USER::Inventory()->GetTotalCount(GameType::RepairToolsID, eStorageType::All);
  const int need = GameUtil::CalRepairTools(CharManager::Inst()->GetTeamNeedRepairItems());
  AllRepairValue->Text = Format("{0}/{1}", held, need);
  // Holding 3 tools with 5 needed reads "3/5" in the warning colour; 5 of 5 is enough and stays
  // white.
  AllRepairValue->Color = held < need ? GameColor::NotEnough : Rgba::White;
  // With nothing worn that is worn down the button is dimmed, rather than a tap that does nothing.
  if (AllRepairBtn) AllRepairBtn->Interactable = need > 0;
}

void UIWindowInventory::OnRepair() {
  const UserItems items = CharManager::Inst()->GetTeamNeedRepairItems();
  if (items.empty()) return;
  const int held = USER::Inventory()->GetTotalCount(GameType::RepairToolsID, eStorageType::All);
  const int need = GameUtil::CalRepairTools(items);
  const std::string value =
      Extension::GetColorText(Format("{0}/{1}", held, need), held < need ? GameColor::NotEnough : Rgba::White);
  MESSAGE::Show(eMessageType::AdsRepair, STRING::ToStringData("TXT_TITLE_REPAIR"),
                STRING::ToStringData("TXT_MSG_REPAIR"), value,
                {this, [this, items, held, need](eMessageResultType answer) {
                   if (answer == eMessageResultType::Ads) {
                     // Watching the ad replaces the tools: none are taken, and an ad not watched
                     // repairs nothing.
                     GameUtil::ShowRewardAds({this, [this, items](bool watched) {
                                                if (watched) Repair(items);
                                              }});
                   } else if (answer == eMessageResultType::OK) {
                     // None at all and too few give different messages. Holding 2 of 5 stops here
                     // as well, since the squad repair is all or nothing, unlike the repair of a
                     // single item.
                     if (held <= 0) return Toast("TXT_E_REPAIR_02");
                     if (held < need) return Toast("TXT_E_REPAIR_01");
                     if (USER::UseStack(GameType::RepairToolsID, need, 0, eStorageType::All)) Repair(items);
                   }
                 }});
}

// Takes no tools itself, so the caller must have settled the price first. Each item goes up to the
// full durability of its item data; one without that data is passed over, as it has no upper limit
// to read.
void UIWindowInventory::Repair(const UserItems& items) {
  for (const auto& item : items) {
    if (item->Data) item->SetDurability(static_cast<float>(item->Data->Durability));
  }
  Toast("TXT_REPAIR_SUCCESS");
  SoundManager::PlaySound("S_UI_BT_REPAIR", 1);
  UpdateRepair();
  UpdateItemList(true);
  Char->UpdateSlots();
  Weapon->UpdateDurability();
}

void UIWindowInventory::OnBulletInfo(std::string itemID) {
  GameUtil::ShowItemInfo(itemID, USER::Inventory()->GetTotalBullet(itemID, false), 0, true, true, true);
}
