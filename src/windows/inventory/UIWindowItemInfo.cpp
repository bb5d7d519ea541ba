/*
 * Shows an item on the main card, the gear now worn in its place on a second card, and the buttons
 * that apply to it. Showing an item remembers the previous one if asked, resets the panel, picks
 * the team tab, fills the card, then compares and places the buttons. That order matters, because
 * CurChar and CurWeapon answer from the inventory window or the tabs set up just before. PrevDatas
 * is a stack of earlier items, and Close walks back through it before the window really shuts.
 */
#include "windows/inventory/UIWindowItemInfo.h"

#include "combat/CharManager.h"
#include "combat/GameUtil.Feedback.h"
#include "combat/TeamChar.h"
#include "combat/previews/CharRTManager.h"
#include "data/items/ItemInfo.h"
#include "data/weapons/WeaponInfo.h"
#include "engine/gui/GuiButton.h"
#include "engine/gui/GuiLabel.h"
#include "engine/gui/GuiToggle.h"
#include "foundation/GameColor.h"
#include "foundation/GameType.h"
#include "foundation/Util.Scene.h"
#include "player/GameUtil.Inventory.h"
#include "player/GameUtil.Items.h"
#include "player/USER.h"
#include "player/UserData.h"
#include "player/inventory/UserInventory.h"
#include "player/squad/UserChar.h"
#include "windows/inventory/UIWindowInventory.h"
#include "windows/items/UIItemInventoryWeapon.h"
#include "windows/items/UIItemItemInfo.h"
#include "windows/items/UIItemItemInfoTeam.h"
#include "windows/widgets/UIItemInventoryChar.h"

REGISTER_COMPONENT(UIWindowItemInfo);

namespace {

bool IsBullet(const Shared<const ItemInfo>& row) { return row && row->ItemSubType == eItemSubType::Bullet; }

void MoveUnder(const Ref<SceneNode>& node, const Ref<SceneNode>& parent) {
  if (node && parent) node->SetParent(parent, Keep::Local);
}

}  // namespace

// An owned item is remembered as the object itself, so Close can check whether the inventory still
// holds it.
UIWindowItemInfo::PrevData UIWindowItemInfo::PrevData::Create(Shared<UserItemData> userData) {
  PrevData data;
  data.UserData = std::move(userData);
  return data;
}

UIWindowItemInfo::PrevData UIWindowItemInfo::PrevData::Create(std::string itemID, int count, int quality, bool showBtn,
                                                              bool showCompare) {
  // Without an owned item, the ID, the amounts and both display flags are all that is left to
  // rebuild the same card from.
  return {.UserData = nullptr,
          .ItemID = std::move(itemID),
          .Count = count,
          .Quality = quality,
          .ShowBtn = showBtn,
          .ShowCompare = showCompare};
}

void UIWindowItemInfo::Describe(Schema<UIWindowItemInfo>& schema) {
  schema.Inherit<UIWindow>();
  FIELDS(MainItemInfo, CompareItemInfo, BtnNode, BtnDisableNode, Lines, Equip, Unequip, Repair, Disassemble, Trash, Eat,
         EatTeam, RepairValue, EatTeamValue);
  schema.Operation("OnTeam", static_cast<void (UIWindowItemInfo::*)(Ref<GuiToggle>)>(&UIWindowItemInfo::OnTeam));
  OPERATIONS(OnEquip, OnUnequip, OnRepair, OnDisassemble, OnTrash, OnEat, OnEatTeam);
}

Shared<const ItemInfo> UIWindowItemInfo::ItemData() const { return MainItemInfo->ItemData; }
Shared<UserItemData> UIWindowItemInfo::UserData() const { return MainItemInfo->UserData; }
int UIWindowItemInfo::Quality() const { return UserData() ? UserData()->Quality() : 0; }
// The inventory window can be found while it is closed, so it counts only if it is also on show.
bool UIWindowItemInfo::IsInventoryMode() const { return InventoryWin && InventoryWin->IsShow(); }
bool UIWindowItemInfo::HasTeams() const { return !Teams.empty(); }

// The open inventory window decides first, then the team tab that is on, then the squad leader. A
// tab without a character is passed over. The result can be null, so callers must test it.
Shared<UserChar> UIWindowItemInfo::CurChar() const {
  if (IsInventoryMode()) return InventoryWin->Char ? InventoryWin->Char->Data : nullptr;
  for (const auto& team : Teams) {
    if (team && team->MyToggle && team->MyToggle->IsOn() && team->MyChar) return team->MyChar->UserCharData;
  }
  const Ref<TeamChar> leader = CharManager::LeaderInst();
  return leader ? leader->UserCharData : nullptr;
}

std::string UIWindowItemInfo::CurCharID() const {
  const Shared<UserChar> member = CurChar();
  return member ? member->CharID : std::string();
}

// Beside the inventory window this is the weapon of its open tab, which may be the sidearm.
// Elsewhere it is the weapon in the slot the character has in hand.
Shared<UserItemData> UIWindowItemInfo::CurWeapon() const {
  if (IsInventoryMode()) return InventoryWin->Weapon ? InventoryWin->Weapon->CurItem() : nullptr;
  const Shared<UserChar> member = CurChar();
  if (!member) return nullptr;
  for (const auto& item : USER::Inventory()->GetItems(member->CharID)) {
    if (item->Type() == eItemType::Weapon && item->Slot() == member->WeaponSlot) return item;
  }
  return nullptr;
}

bool UIWindowItemInfo::IsEquiped() const {
  if (const auto owned = UserData()) return owned->IsEquiped();
  const auto row = ItemData();
  const auto weapon = CurWeapon();
  // A round shown by ID has no owned item to ask, so it counts as equipped when the current weapon
  // is loaded with it.
  return IsBullet(row) && weapon && weapon->BulletID() == row->ItemID;
}

void UIWindowItemInfo::Show(Shared<UserItemData> item, bool rememberPrevious) {
  // Must come before ResetUI, which sets ShowBtn and ShowCompare back to true and would lose the
  // values that belong to the item being remembered.
  OnPushPrevData(rememberPrevious);
  ResetUI();
  // Runs before SetData so that CurChar already gives the character the card is filled for.
  UpdateTeams(item ? item->Data : nullptr);
  if (item && MainItemInfo->SetData(CurChar(), item)) {
    Compare(item->Data, item);
    UpdateBtn();
    UIWindow::Show();
    RebuildLayoutGroups();
  } else if (IsShow()) {
    Close();
  }
}

void UIWindowItemInfo::Show(const std::string& itemID, int count, int quality, bool showButtons, bool showCompare,
                            bool rememberPrevious) {
  OnPushPrevData(rememberPrevious);
  ResetUI();
  // Set after ResetUI, which has just turned both flags on.
  ShowBtn = showButtons;
  ShowCompare = showCompare;
  const auto row = ITEM_INFO::Get(itemID);
  UpdateTeams(row);
  if (MainItemInfo->SetData(CurChar(), itemID, count, quality)) {
    if (showCompare) Compare(row, nullptr);
    if (showButtons) UpdateBtn();
    UIWindow::Show();
    RebuildLayoutGroups();
  } else if (IsShow()) {
    Close();
  }
}

void UIWindowItemInfo::Show(Shared<const ShopItemInfo> offer) {
  // A shop offer is neither remembered nor compared, and it gets no buttons: the reset has hidden
  // the second card and emptied the button panel.
  ResetUI();
  MainItemInfo->SetShop(std::move(offer));
  UIWindow::Show();
  RebuildLayoutGroups();
}

void UIWindowItemInfo::OnPushPrevData(bool check) {
  // An empty card leaves nothing to come back to, so the first item shown starts the chain without
  // an entry.
  if (!check || !MainItemInfo->ItemData) return;
  if (const auto owned = UserData()) return PrevDatas.push_back(PrevData::Create(owned));
  PrevDatas.push_back(PrevData::Create(MainItemInfo->ItemData->ItemID, MainItemInfo->StackCount, MainItemInfo->Quality,
                                       ShowBtn, ShowCompare));
}

void UIWindowItemInfo::Close() {
  // An item of the chain that has since gone (used, thrown away, taken apart) is not shown again.
  while (!PrevDatas.empty() && PrevDatas.back().IsUser() &&
         USER::Inventory()->GetItem(PrevDatas.back().UserData->Key()) != PrevDatas.back().UserData) {
    PrevDatas.pop_back();
  }
  if (PrevDatas.empty()) {
    ResetUI();
    MainItemInfo->ResetUI();
    return UIWindow::Close();
  }
  // Copied off first: showing it again may push and pop the chain.
  const PrevData back = PrevDatas.back();
  // Say a weapon was opened, then one of its parts, then the part's round. Closing the round shows
  // the part and closing the part shows the weapon. If the part is gone by then, the first Close
  // goes straight to the weapon.
  PrevDatas.pop_back();
  if (back.IsUser()) {
    // Passing false keeps the item being left from being pushed again, which would make the two
    // show each other without end.
    Show(back.UserData, false);
  } else {
    Show(back.ItemID, back.Count, back.Quality, back.ShowBtn, back.ShowCompare, false);
  }
}

void UIWindowItemInfo::ResetUI() {
  CompareItemInfo->GetNode().SetActive(false);
  // Looked up on every reset, since the inventory window may have opened or closed since the last
  // item.
  InventoryWin = UIWindowManager::Find<UIWindowInventory>();
  ShowBtn = ShowCompare = true;
  ResetBtn();
  ResetTeams();
}

void UIWindowItemInfo::ResetBtn() {
  // Unused lines and buttons are parked under another node. UpdateBtn counts the children of the
  // button panel, so anything left there would be taken for a button in use.
  for (const auto& line : Lines) MoveUnder(line, BtnDisableNode);
  for (const auto& button : {Equip, Unequip, Repair, Disassemble, Eat, EatTeam, Trash})
    MoveUnder(button, BtnDisableNode);
  // Their panel is as wide as they are: empty, it would stand as a sliver under the card.
  Util::SetActive(BtnNode, false);
}

void UIWindowItemInfo::ResetTeams() {
  // The tabs are searched for once and then kept.
  if (Teams.empty()) Teams = GetNode().GetAllBelow<UIItemItemInfoTeam>(Among::All);
  for (const auto& team : Teams) team->GetNode().SetActive(false);
}

void UIWindowItemInfo::UpdateTeams(const Shared<const ItemInfo>& itemData) {
  if (IsInventoryMode()) {
    // The inventory window already says which character is meant, so the tabs are emptied.
    for (const auto& team : Teams) team->Set(nullptr);
    return;
  }
  if (!itemData || Teams.empty()) return;
  std::vector<Ref<TeamChar>> candidates;
  for (const Ref<TeamChar>& member : CharManager::Inst()->Teams) {
    if (!member) continue;
    // Only characters who already wear something in this place get a tab. A part is looked for on
    // the weapon in hand, other items in slot 0.
    const bool has = itemData->ItemType == eItemType::TuningParts
                         ? member->IsEquipedPart(itemData->ItemSubType, member->CurWeaponSlot())
                         : member->IsEquiped(itemData->ItemType, 0);
    if (has) candidates.push_back(member);
  }
  int index = 0;
  for (int i = 0; i < std::ssize(Teams); ++i) {
    // Tabs beyond the candidates get no character. The tab of the character chosen last is picked
    // again if they are among them; otherwise index stays 0, the first tab.
    Teams[i]->Set(i < std::ssize(candidates) ? candidates[i] : nullptr);
    if (i < std::ssize(candidates) && candidates[i]->CharID() == LastSelectedTeamID) index = i;
  }
  OnTeam(index);
}

void UIWindowItemInfo::OnTeam(int index) {
  for (const auto& team : Teams) {
    // Switched silently, because the toggle's own handler would start a comparison before the main
    // card has been filled.
    if (team->MyToggle && team->MyToggle->IsOn()) team->MyToggle->SetOnSilently(false);
  }
  // An index outside the tabs leaves all of them off.
  if (index < 0 || index >= std::ssize(Teams)) return;
  const auto& team = Teams[index];
  if (team->MyToggle) team->MyToggle->SetOnSilently(true);
  if (team->MyChar) LastSelectedTeamID = team->MyChar->CharID();
}

void UIWindowItemInfo::OnTeam(Ref<GuiToggle> toggle) {
  // Visible means in the hierarchy: a tab turned on while the panel is being filled must not compare yet.
  if (Teams.empty() || !toggle || !toggle->IsOn() || !toggle->GetNode().IsActiveInTree()) return;
  const auto found = std::ranges::find_if(Teams, [&](const auto& team) { return team->MyToggle == toggle; });
  if (found == Teams.end()) return;
  // The tab is already on at this point, so CurChar inside Compare gives the newly chosen
  // character.
  if (MainItemInfo->ItemData) Compare(MainItemInfo->ItemData, nullptr);
  if ((*found)->MyChar) LastSelectedTeamID = (*found)->MyChar->CharID();
}

void UIWindowItemInfo::Compare(const Shared<const ItemInfo>& itemData, const Shared<UserItemData>& userData) {
  if (!itemData) return;
  const Shared<UserChar> member = CurChar();
  const auto inventory = USER::Inventory();
  if (IsBullet(itemData)) {
    const auto weapon = CurWeapon();
    if (!weapon || weapon->BulletID() == itemData->ItemID) return;
    // An empty ID on the weapon stands for the default round. With the default round on the card,
    // both IDs are then equal and no second card appears.
    const std::string loaded = weapon->BulletID().empty() ? GameType::DefaultBulletID : weapon->BulletID();
    if (loaded == itemData->ItemID) return;
    CompareItemInfo->GetNode().SetActive(true);
    CompareItemInfo->SetData(member, loaded, 0, 0);
    MainItemInfo->SetCompare(member, itemData, 0);
    return;
  }
  if (!GameUtil::IsGear(itemData->ItemType)) return;
  Shared<UserItemData> candidate;
  const UserItems worn = member ? inventory->GetItems(member->CharID) : UserItems{};
  if (itemData->ItemType == eItemType::Weapon) {
    const auto weapon = CurWeapon();
    if (!weapon) return;
    for (const auto& item : worn) {
      // Compares within the same slot, so a weapon viewed on the sidearm tab is set against the
      // sidearm and not the main weapon.
      if (item->Type() == eItemType::Weapon && item->Slot() == weapon->Slot()) {
        candidate = item;
        break;
      }
    }
  } else if (itemData->ItemType == eItemType::TuningParts) {
    const auto weapon = CurWeapon();
    if (!weapon) return;
    const eTuningPartSlot slot = GameUtil::GetSlot(itemData->ItemSubType);
    for (const auto& part : inventory->GetItems(weapon->Key())) {
      // Matched by the place on the weapon and not by the exact kind, so two different parts that
      // fit the same place are compared.
      if (GameUtil::GetSlot(part->SubType()) == slot) {
        candidate = part;
        break;
      }
    }
  } else {
    for (const auto& item : worn) {
      if (item->Type() == itemData->ItemType) {
        candidate = item;
        break;
      }
    }
  }
  // The item worn now is not compared with itself.
  if (!candidate || candidate == userData) return;
  CompareItemInfo->GetNode().SetActive(true);
  CompareItemInfo->SetData(member, candidate);
  MainItemInfo->SetCompare(member, candidate->Data, candidate->Quality());
}

void UIWindowItemInfo::UpdateBtn() {
  ResetBtn();
  const auto row = ItemData();
  // Buttons appear only beside the open inventory window; elsewhere the panel stays empty.
  if (!row || !IsInventoryMode()) return;
  const auto owned = UserData();
  const bool equipped = IsEquiped();
  const bool gear = GameUtil::IsGear(row->ItemType);
  const bool bullet = IsBullet(row);
  const bool defaultBullet = row->ItemID == GameType::DefaultBulletID;

  bool showEquip = !equipped && gear;
  if (showEquip && bullet && !defaultBullet) {
    // A round other than the default must be in the backpack to be loaded. Stock kept elsewhere
    // does not count.
    showEquip = USER::Inventory()->GetTotalCount(row->ItemID, eStorageType::Inventory) > 0;
  }
  const int slot = owned ? owned->Slot() : 0;
  bool showUnequip = equipped && GameUtil::UseUnequip(row->ItemType, slot) && !defaultBullet;
  // The main weapon in slot 0 cannot be taken off, only replaced, so its button stays away
  // whatever UseUnequip says.
  if (owned && row->ItemType == eItemType::Weapon && slot == 0) showUnequip = false;
  const bool showRepair = owned && !row->IsStack && ITEM_INFO::UseDurability(row);
  const bool showDisassemble = !equipped && row->IsDisassemble;
  const bool showEat = row->ItemType == eItemType::Recovery;
  const bool showTrash = !equipped && row->IsDrop && !bullet && !ITEM_INFO::IsGrenade(row);

  if (showRepair) {
    const int need = GameUtil::CalRepairTools(owned);
    // The label shows the cost as a negative number: 3 tools needed reads "-3".
    RepairValue->Text = Format("{0}", -need);
    RepairValue->Color = need > 0 ? GameColor::NeedRepair : Rgba::White;
    // Whole, the item has nothing to repair: the button is dimmed rather than a tap that does nothing.
    if (const auto button = Repair->Get<GuiButton>()) button->Interactable = need > 0;
  }
  if (showEat) EatTeamValue->Text = Format("-{0}", CharManager::Inst()->GetEatTeams().size());

  // Each shown button goes to the end of the panel, so the order of this list is the order on
  // screen.
  for (const auto& [button, shown] :
       {std::pair{Equip, showEquip}, std::pair{Unequip, showUnequip}, std::pair{Repair, showRepair},
        std::pair{Disassemble, showDisassemble}, std::pair{Eat, showEat}, std::pair{EatTeam, showEat},
        std::pair{Trash, showTrash}}) {
    if (shown && button) {
      MoveUnder(button, BtnNode);
      button->MoveToLastSibling();
    }
  }
  // Counted before the lines are added, since they become children of the same panel.
  const int buttons = BtnNode->ChildCount();
  for (int i = 0; i + 1 < buttons && i < std::ssize(Lines); ++i) {
    MoveUnder(Lines[i], BtnNode);
    Lines[i]->SetSiblingIndex(2 * i + 1);
  }
  Util::SetActive(BtnNode, buttons > 0);
  RebuildLayoutGroups();
}
