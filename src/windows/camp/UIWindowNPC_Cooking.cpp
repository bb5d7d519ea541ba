/*
 * Lists the dishes a fire can cook, shows the selected one, cooks it and handles the fire's
 * upgrade. The NPC's grade, read through Condition, decides both which recipes are listed and the
 * quality of the dish. OnMenu caches the recipes, Sort filters them into DataList and selects the
 * first, and SelectItem passes the choice to SetInfo, which sets the SelectedData that OnCooking
 * works on. The upgrade page shares the InfoCooking panel, so it clears that selection before it
 * shows its own contents.
 */
#include "windows/camp/UIWindowNPC_Cooking.h"

#include "data/crafting/CookingInfo.h"
#include "data/items/ItemInfo.h"
#include "data/npcs/NPCInfo.h"
#include "data/npcs/NPCUpgradeInfo.h"
#include "data/texts/TextData.h"
#include "engine/gui/GuiButton.h"
#include "engine/gui/GuiLabel.h"
#include "engine/gui/GuiScroll.h"
#include "engine/gui/GuiToggle.h"
#include "foundation/Util.Scene.h"
#include "player/GameUtil.Camp.h"
#include "player/GameUtil.Inventory.h"
#include "player/GameUtil.Items.h"
#include "player/USER.h"
#include "player/UserNPC.h"
#include "player/UserOption.h"
#include "player/inventory/UserInventory.h"
#include "player/story/MissionManager.h"
#include "presentation/sound/SoundManager.h"
#include "ui/NOTICE.h"
#include "windows/camp/UIItemNpcInfo.h"
#include "windows/items/UIItemIcon.h"

REGISTER_COMPONENT(LayoutItemCooking);
REGISTER_COMPONENT(UIWindowNPC_Cooking);

void LayoutItemCooking::Describe(Schema<LayoutItemCooking>& schema) {
  schema.Inherit<LayoutItemRecipe>();
  OPERATIONS(OnItemInfo);
}

void LayoutItemCooking::Init(Ref<UIWindow> parentWin, Ref<SceneNode> parent, int index,
                             Shared<const CookingInfo> data) {
  // The base gets the row before the move below empties the parameter.
  BaseLayoutItem::Init(parentWin, parent, index, data);
  // Must be set before UpdateInfo, which asks the window for the fire's grade; a row without this
  // window shows quality 0.
  CookingWin = parentWin.As<UIWindowNPC_Cooking>();
  Data = std::move(data);
  SetSelect(false);
  UpdateInfo();
  UpdateCount();
}

void LayoutItemCooking::UpdateInfo() {
  const auto row = Data ? ITEM_INFO::Get(Data->CookingItemID) : nullptr;
  if (!row) return;
  const int quality = CookingWin ? COOKING_INFO::GetQuality(Data, CookingWin->Condition()) : 0;
  std::string name = ITEM_INFO::GetName(row, quality, true);
  // The count is part of the name for stackable items only: a recipe yielding 3 reads "name x3".
  if (row->IsStack) name = Format("{0} x{1}", name, Data->CookingItemCount);
  if (Name) Name->Text = name;
  if (ItemIcon) ItemIcon->Set(row, Data->CookingItemCount, true, 50, 64);
}

void LayoutItemCooking::UpdateCount() {
  if (!Data) return;
  ShowBatches(COOKING_INFO::GetMakeCount(Data), Data->CookingItemID);
}

void LayoutItemCooking::OnItemClick() {
  // A click on the row already selected does nothing, so the panel isn't filled again.
  if (!Selected() && CookingWin) CookingWin->SelectItem(Index);
}

void LayoutItemCooking::OnItemInfo() {
  if (Data) GameUtil::ShowItemInfo(Data->CookingItemID, Data->CookingItemCount, 0, false, true, true);
}

void UIWindowNPC_Cooking::Describe(Schema<UIWindowNPC_Cooking>& schema) {
  schema.Inherit<UIWindowView>();
  FIELDS(InfoCooking, MenuNPC, MenuUpgrade, SubTitle, RectShowLackMaterial, CheckLackMaterial, ItemUpgrade);
  OPERATIONS(OnShowLackMaterial, OnItemInfo);
}

bool UIWindowNPC_Cooking::ShowLackMaterial() const { return USER::Option()->ShowLackMaterial_Cooking; }

void UIWindowNPC_Cooking::SetShowLackMaterial(bool show) {
  USER::Option()->ShowLackMaterial_Cooking = show;
  Util::SetActive(CheckLackMaterial, show);
}

std::string UIWindowNPC_Cooking::NPCName() {
  return UserNPCData && UserNPCData->Data ? STRING::Get(UserNPCData->Data->NPCName) : std::string();
}

int UIWindowNPC_Cooking::Condition() const { return UserNPCData ? UserNPCData->Grade : 0; }

void UIWindowNPC_Cooking::Show(Shared<UserNPC> npc) {
  if (!npc) return;
  UserNPCData = std::move(npc);
  UIWindow::Show();
  InitMenu();
  UpdateMenu();
  UpdateMenuUpgrade();
  // The page is chosen after the upgrade entry has been shown or hidden for this NPC; anything but
  // the upgrade page leads to the recipes.
  if (MenuUpgrade->IsOn()) {
    OnMenuUpgrade({});
  } else {
    OnMenu({});
  }
}

void UIWindowNPC_Cooking::InitMenu() {
  // exchange returns the old value, so the setup runs on the first showing only. The icon
  // therefore stays that of the NPC shown first, while counts and the upgrade entry are refreshed
  // on each Show.
  if (std::exchange(IsInit, true)) return;
  const std::string icon = UserNPCData->Data ? UserNPCData->Data->NPCIcon : std::string();
  MenuNPC->Set({}, icon, STRING::Get("TXT_COOK_TITLE"), true, {this, &UIWindowNPC_Cooking::OnMenu});
  MenuUpgrade->Set({}, "UI_Icon_Upgrade", STRING::Get("TXT_UPGRADE"), true,
                   {this, &UIWindowNPC_Cooking::OnMenuUpgrade});
  // Writes the stored option back unchanged, to bring the check mark in line with it.
  SetShowLackMaterial(ShowLackMaterial());
}

void UIWindowNPC_Cooking::UpdateMenu() { MenuNPC->SetItemCount(COOKING_INFO::GetMakeCount()).UpdateInfo(); }

void UIWindowNPC_Cooking::UpdateMenuUpgrade() {
  MenuUpgrade->SetShown(!UserNPCData->IsUpgradeMax(), {});
  if (UserNPCData->IsUpgradeMax()) return;
  UpgradeData = NPC_UPGRADE_INFO::Get(UserNPCData->ID, UserNPCData->Grade);
  const bool affordable = UpgradeData && GameUtil::CanAfford(NPC_UPGRADE_INFO::GetMaterials(UpgradeData));
  MenuUpgrade->SetItemCount(affordable ? 1 : 0).UpdateInfo();
}

void UIWindowNPC_Cooking::OnMenu(std::any) {
  if (SubTitle) SubTitle->Text = STRING::GetFormat("TXT_COOK_SUB_TITLE", Condition());
  Util::SetActive(ItemUpgrade, false);
  Util::SetActive(RectShowLackMaterial, true);
  Util::SetActive(scrollRect()->NodeRef(), true);
  // Kept apart from DataList, so that toggling the filter can bring hidden recipes back without
  // fetching the list again.
  CachedDataList = COOKING_INFO::GetList();
  Sort();
}

void UIWindowNPC_Cooking::Sort() {
  DataList.clear();
  for (const auto& row : CachedDataList) {
    // A fire of grade 2 lists recipes with condition 2 or lower and skips those with 3.
    if (row->CookingCondition > Condition()) continue;
    // Recipes that can't be made even once appear only while the option is on.
    if (!ShowLackMaterial() && COOKING_INFO::GetMakeCount(row) <= 0) continue;
    DataList.push_back(row);
  }
  InitList(0, true);
  SelectItem(0);
}

void UIWindowNPC_Cooking::OnShowLackMaterial() {
  SetShowLackMaterial(!ShowLackMaterial());
  Sort();
}

void UIWindowNPC_Cooking::SelectItem(int index) {
  // An empty list is normal when the filter hides all recipes. Clearing SelectedData makes
  // OnCooking and OnItemInfo return at once, so neither acts on a dish that is no longer listed.
  if (DataList.empty()) {
    Util::SetActive(InfoCooking, false);
    SelectedData = nullptr;
    return;
  }
  Util::SetActive(InfoCooking, true);
  // Deselect first, then select: Sort often picks row 0 again, and in the reverse order that row
  // would end up unselected. SelectedIndex starts at -1 and may outlast its list, hence the test.
  if (const auto previous = GetLayoutItem(SelectedIndex)) previous->SetSelect(false);
  const auto cell = GetLayoutItem(index);
  if (!cell || index >= static_cast<int>(LayoutItemList.size())) return;
  cell->SetSelect(true);
  SelectedIndex = index;
  if (const auto row = GetData(index)) SetInfo(*row);
}

void UIWindowNPC_Cooking::SetInfo(const CookingInfo& data) {
  const auto item = ITEM_INFO::Get(data.CookingItemID);
  if (!item) return;
  const int quality = COOKING_INFO::GetQuality(COOKING_INFO::Get(data.CookingID), Condition());
  InfoCooking->Set(Format("{0} x{1}", ITEM_INFO::GetName(item, quality, true), data.CookingItemCount),
                   GameUtil::GetItemSubTypeText(item->ItemSubType), item->Icon, data.CookingItemCount);
  InfoCooking->SetDesc(ITEM_INFO::GetDesc(item, quality));
  // Looked up again by ID, because the parameter is a plain reference and SelectedData needs a
  // shared handle.
  const auto row = COOKING_INFO::Get(data.CookingID);
  InfoCooking->SetMaterial(COOKING_INFO::GetMaterials(row));
  InfoCooking->SetAction(true, {this, &UIWindowNPC_Cooking::OnCooking}, "UI_Icon_W_Cooking",
                         STRING::Get("TXT_NOT_ENOUGHT_MAT"));
  SelectedData = row;
}

void UIWindowNPC_Cooking::OnCooking() {
  if (!SelectedData) return;
  // Copied, since the refresh below may rebuild the rows.
  const Shared<const CookingInfo> recipe = SelectedData;
  const int quality = COOKING_INFO::GetQuality(recipe, Condition());
  // Room is checked before any material is spent. The whole yield must fit: if a recipe makes 3
  // and the result here is 2, the cooking is refused.
  if (GameUtil::ConfirmInventorySlot(recipe->CookingItemID, recipe->CookingItemCount, quality) <
      recipe->CookingItemCount) {
    NOTICE::Fail(STRING::Get("TXT_E_PRODUCT_01"));
    return;
  }
  // Spends the materials and is the last step that can refuse; the dish is added only after it
  // succeeds.
  if (!USER::UseStack(COOKING_INFO::GetMaterials(recipe), eStorageType::All)) return;
  GameUtil::AddItem(recipe->CookingItemID, recipe->CookingItemCount, quality);
  // Counted twice on purpose of the two mission forms: once for cooking in general, once for this
  // particular dish.
  MissionManager::Inst()->RecordMissionCount(eMissionType::Cooking);
  MissionManager::Inst()->RecordMissionCount(eMissionType::Cooking, recipe->CookingItemID);
  NOTICE::Show(STRING::GetFormat("TXT_PRODUCT_SUCCESS", InfoCooking->Title ? InfoCooking->Title->Text : ""), 0, 1);
  SoundManager::PlaySound("S_UI_BT_COOKING");
  USER::RecordGoalCount(eGoalType::Cooking, 1);

  // Only counts and the panel are refreshed. Calling Sort here would move the selection back to
  // the first row after each dish.
  UpdateMenu();
  UpdateItemAll();
  InfoCooking->UpdateMaterial();
  InfoCooking->UpdateAction();
  USER::SAVE(true);
}

void UIWindowNPC_Cooking::OnItemInfo() {
  if (!SelectedData || !ITEM_INFO::Get(SelectedData->CookingItemID)) return;
  GameUtil::ShowItemInfo(SelectedData->CookingItemID, SelectedData->CookingItemCount,
                         COOKING_INFO::GetQuality(SelectedData, Condition()), false, true, true);
}

void UIWindowNPC_Cooking::OnMenuUpgrade(std::any) {
  if (SubTitle) SubTitle->Text = STRING::Get("TXT_UPGRADE");
  Util::SetActive(RectShowLackMaterial, false);
  // The list is emptied, rows and all, so that no cell of it is read on this page.
  DataList.clear();
  InitList(0, false);
  Util::SetActive(scrollRect()->NodeRef(), false);
  // The panel now shows an upgrade, so the recipe handlers must find no dish to act on.
  SelectedData = nullptr;
  Util::SetActive(InfoCooking, true);
  // A false result ends the page here, before UpgradeData is read for its name below.
  if (!InfoCooking->ShowUpgrade(UpgradeData, NPCName())) return;
  InfoCooking->SetAction(true, {this, &UIWindowNPC_Cooking::OnUpgrade}, "UI_Icon_W_Prodection",
                         STRING::Get("TXT_NOT_ENOUGHT_MAT"));
  InfoCooking->EnableItemInfoBtn(false);
  if (ItemUpgrade) {
    Util::SetActive(ItemUpgrade, true);
    // This row is a recipe cell used to show the upgrade. With no recipe in Data, its UpdateInfo,
    // UpdateCount and OnItemInfo do nothing and can't overwrite that text.
    ItemUpgrade->Data = nullptr;
    ItemUpgrade->ShowUpgrade(STRING::Get(UpgradeData->Name),
                             GameUtil::CanAfford(NPC_UPGRADE_INFO::GetMaterials(UpgradeData)));
  }
}

void UIWindowNPC_Cooking::OnUpgrade() {
  if (!UserNPCData || UserNPCData->IsUpgradeMax() || !GameUtil::UpgradeNPC(UserNPCData, UpgradeData)) return;
  // Loads the row for the new grade, or hides the entry at the top grade; OnMenuUpgrade below
  // draws from it.
  UpdateMenuUpgrade();
  NOTICE::ShowFormat(STRING::Get("TXT_NPC_UPGRADE_SUCCESS"), NPCName());
  if (!UserNPCData->IsUpgradeMax()) return OnMenuUpgrade({});
  // The upgrade entry is gone at the top grade, so the cooking entry is marked as chosen and its
  // page is opened by the direct call.
  MenuNPC->MyToggle->SetOnSilently(true);
  OnMenu({});
}
