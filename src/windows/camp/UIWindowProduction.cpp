/*
 * Runs the crafting screen: a tab for each product type, a filtered list of recipes, a detail
 * panel and a tab that upgrades the facility. A product tab puts its recipes in CachedDataList,
 * Sort filters them into DataList and builds the rows, and SelectItem fills the panel and sets
 * SelectedData, which OnProduct then makes. The upgrade page uses the same panel but leaves
 * SelectedData null. UserNPCData must be set before the menus are updated, since its grade decides
 * the upgrade and feeds the product's quality. While IsShowHud is set, nothing can be made and the
 * upgrade tab is hidden.
 */
#include "windows/camp/UIWindowProduction.h"

#include "data/crafting/ProductionInfo.h"
#include "data/crafting/ProductionTypeInfo.h"
#include "data/items/ItemInfo.h"
#include "data/items/QualityRandInfo.h"
#include "data/npcs/NPCInfo.h"
#include "data/npcs/NPCUpgradeInfo.h"
#include "data/texts/TextData.h"
#include "engine/gui/GuiButton.h"
#include "engine/gui/GuiLabel.h"
#include "engine/gui/GuiScroll.h"
#include "engine/gui/GuiToggle.h"
#include "foundation/GameType.h"
#include "foundation/ObjectPool.h"
#include "foundation/Util.Scene.h"
#include "player/GameUtil.Camp.h"
#include "player/GameUtil.Inventory.h"
#include "player/GameUtil.Items.h"
#include "player/GameUtil.Story.h"
#include "player/USER.h"
#include "player/UserNPC.h"
#include "player/UserOption.h"
#include "player/inventory/UserInventory.h"
#include "player/story/MissionManager.h"
#include "player/story/UserTutorial.h"
#include "presentation/sound/SoundManager.h"
#include "ui/NOTICE.h"
#include "ui/notices/UIItemNotice.h"
#include "windows/camp/UIItemNpcInfo.h"
#include "windows/items/UIItemIcon.h"

REGISTER_COMPONENT(LayoutItemProduction);
REGISTER_COMPONENT(UIWindowProduction);

namespace {

constexpr const char* kWorkshopID = "2004";

// A recipe that asks for condition 2 is available once GetProductCondition gives 2 or more, and
// left out at 1.
bool IsAvailable(const ProductionInfo& recipe) { return recipe.ProductCondition <= GameUtil::GetProductCondition(); }

// The product's name, with the batch for stackable ones.
std::string ProductName(const ProductionInfo& recipe, int quality) {
  const auto item = ITEM_INFO::Get(recipe.ProductItemID);
  if (!item) return {};
  const std::string name = ITEM_INFO::GetName(item, quality, true);
  return item->IsStack ? Format("{0} x{1}", name, recipe.ProductItemCount) : name;
}

}  // namespace

void LayoutItemProduction::Describe(Schema<LayoutItemProduction>& schema) {
  schema.Inherit<LayoutItemRecipe>();
  OPERATIONS(OnItemInfo);
}

void LayoutItemProduction::Init(Ref<UIWindow> parentWin, Ref<SceneNode> parent, int index,
                                Shared<const ProductionInfo> data) {
  // The base gets the recipe before std::move empties `data`. The row starts unselected;
  // SelectItem marks it later.
  BaseLayoutItem::Init(parentWin, parent, index, data);
  ProductionWin = parentWin.As<UIWindowProduction>();
  Data = std::move(data);
  SetSelect(false);
  UpdateInfo();
  UpdateCount();
}

void LayoutItemProduction::UpdateInfo() {
  const auto row = Data ? ITEM_INFO::Get(Data->ProductItemID) : nullptr;
  if (!row) return;
  if (ItemIcon) ItemIcon->Set(row, Data->ProductItemCount, true, 50, 64);
  // Quality 0 gives the plain name, since the real quality is only drawn in OnProduct.
  if (Name) Name->Text = ProductName(*Data, 0);
}

void LayoutItemProduction::UpdateCount() {
  if (!Data) return;
  // Spending materials changes this count but not the name or icon, so UpdateItem repeats this
  // step alone.
  ShowBatches(PRODUCTION_INFO::GetMakeCount(Data), Data->ProductItemID);
}

void LayoutItemProduction::OnItemClick() {
  // A click on the selected row does nothing. Otherwise the window is told the index, as it must
  // also unmark the former row.
  if (!Selected() && ProductionWin) ProductionWin->SelectItem(Index);
}

void LayoutItemProduction::OnItemInfo() {
  if (Data) GameUtil::ShowItemInfo(Data->ProductItemID, Data->ProductItemCount, 0, false, true, true);
}

void UIWindowProduction::Describe(Schema<UIWindowProduction>& schema) {
  schema.Inherit<UIWindowView>();
  FIELDS(MenuNode, ProductTitle, ProductSubTitle, RectShowLackMaterial, CheckLackMaterial, ProductionInfo, ItemUpgrade);
  OPERATIONS(OnShowLackMaterial, OnItemInfo);
}

// The choice is kept in the user's options and not in the window, so Sort and the check mark read
// one value.
bool UIWindowProduction::ShowLackMaterial() const { return USER::Option()->ShowLackMaterial_Production; }

// This stores the choice and sets the check mark, but does not filter the list again;
// OnShowLackMaterial calls Sort for that.
void UIWindowProduction::SetShowLackMaterial(bool show) {
  USER::Option()->ShowLackMaterial_Production = show;
  Util::SetActive(CheckLackMaterial, show);
}

std::string UIWindowProduction::NPCName() {
  return UserNPCData && UserNPCData->Data ? STRING::Get(UserNPCData->Data->NPCName) : std::string();
}

void UIWindowProduction::Show(Shared<UserNPC> npc, const std::string& title) {
  if (!npc) return;
  UserNPCData = std::move(npc);
  if (ProductTitle) ProductTitle->Text = title.empty() ? STRING::Get("TXT_PRODUCT_TITLE") : title;
  UIWindow::Show();
  // InitMenu builds the tabs on the first showing only. The two updates run on every showing, and
  // UpdateMenuUpgrade must come before the test below, which asks whether the upgrade tab is still
  // visible.
  InitMenu();
  UpdateMenu();
  UpdateMenuUpgrade();
  // The tabs outlive a showing, so the upgrade tab may still be on from the last one. If it is
  // visible, its page is drawn afresh for this NPC.
  if (MenuUpgrade && MenuUpgrade->IsOn() && MenuUpgrade->GetNode().IsActiveSelf()) {
    OnMenuUpgrade({});
  } else if (MenuUpgrade && MenuUpgrade->IsOn() && !MenuItems.empty() && MenuItems.front() != MenuUpgrade) {
    // Left on the upgrade, which the field's plans do not show: they open on the first kind of product instead.
    MenuItems.front()->MyToggle->SetOnSilently(true);
    OnMenu(MenuItems.front()->Data);
  } else {
    // The cached recipes are filtered again, because materials and the product condition may have
    // changed since the last showing.
    Sort();
  }
  GameUtil::CheckTutorial(eTutorialType::Show_Production);
}

void UIWindowProduction::ShowHud() {
  // Set before Show, which reads it to hide the upgrade tab and to mark the panel as usable only
  // in the base camp.
  IsShowHud = true;
  Show(USER::GetNPC(kWorkshopID, true), STRING::Get("TXT_PRODUCT_TITLE_HUD"));
}

void UIWindowProduction::Close() {
  UIWindow::Close();
  // Cleared so that a later plain Show can make items and offer the upgrade again.
  IsShowHud = false;
}

void UIWindowProduction::WhenDestroyed() { ResetMenu(); }

void UIWindowProduction::ResetMenu() {
  // The list is emptied before its tabs are removed, so nothing called by Remove can find a
  // half-cleared list. The upgrade tab is in the list too, which is why only its reference is
  // cleared afterwards.
  for (const Ref<UIItemNpcMenu>& menu : std::exchange(MenuItems, {})) {
    if (menu) menu->Remove();
  }
  MenuUpgrade = nullptr;
}

void UIWindowProduction::InitMenu() {
  if (std::exchange(IsInit, true)) return;
  ResetMenu();
  const auto types = PRODUCTION_TYPE_INFO::GetList();
  for (const auto& type : types) {
    const auto menu = ObjectPool::Spawn<UIItemNpcMenu>("UIItemNpcMenu", MenuNode);
    if (!menu) continue;
    // The type row travels in the tab's data. UpdateMenu and OnMenu cast it back, and the upgrade
    // tab, which is given empty data, fails that cast and is passed over.
    menu->Set(type, type->Icon, STRING::Get(type->Name), true, {this, &UIWindowProduction::OnMenu});
    MenuItems.push_back(menu);
  }
  if (!MenuItems.empty()) {
    // Writes the stored choice back unchanged, to bring the check mark in line with it.
    SetShowLackMaterial(ShowLackMaterial());
    MenuItems.front()->MyToggle->SetOnSilently(true);
    // Called directly after the silent switch, so that the first tab's recipes are cached before
    // Show goes on to Sort.
    OnMenu(MenuItems.front()->Data);
  }
  MenuUpgrade = ObjectPool::Spawn<UIItemNpcMenu>("UIItemNpcMenu", MenuNode);
  if (!MenuUpgrade) return;
  MenuUpgrade->Set({}, "UI_Icon_Upgrade", STRING::Get("TXT_UPGRADE"), true, {this, &UIWindowProduction::OnMenuUpgrade});
  // Second among the buttons on screen, yet last in MenuItems. The front of MenuItems is therefore
  // a product tab, unless no product tab was made; hence the comparisons of front() with
  // MenuUpgrade elsewhere.
  MenuUpgrade->GetNode().SetSiblingIndex(1);
  MenuItems.push_back(MenuUpgrade);
}

void UIWindowProduction::UpdateMenu() {
  for (const Ref<UIItemNpcMenu>& menu : MenuItems) {
    const auto* type = std::any_cast<PRODUCTION_TYPE_INFO::Row>(&menu->Data);
    if (!type || !*type) continue;
    int count = 0;
    // The badge counts recipes, not batches: three available recipes good for 5, 1 and 0 batches
    // give 2. Recipes that serve only for taking apart are not counted.
    for (const auto& recipe : PRODUCTION_INFO::GetByType((*type)->ProductTypeID)) {
      if (!recipe->IsOnlyDisassemble && IsAvailable(*recipe) && PRODUCTION_INFO::GetMakeCount(recipe) > 0) ++count;
    }
    menu->SetItemCount(count).UpdateInfo();
  }
}

void UIWindowProduction::UpdateMenuUpgrade() {
  if (!MenuUpgrade) return;
  if (UserNPCData->IsUpgradeMax()) return MenuUpgrade->SetShown(false, {});
  // Set on each update, since the same tab serves both the workshop and the field's view.
  MenuUpgrade->GetNode().SetActive(!IsShowHud);
  // The row is looked up by the present grade and describes the step up from it. The badge shows 1
  // only if the story condition is met and the materials are at hand.
  UpgradeData = NPC_UPGRADE_INFO::Get(UserNPCData->ID, UserNPCData->Grade);
  const bool ready = UpgradeData && NPC_UPGRADE_INFO::ConfirmStory(UpgradeData) &&
                     GameUtil::CanAfford(NPC_UPGRADE_INFO::GetMaterials(UpgradeData));
  MenuUpgrade->SetItemCount(ready ? 1 : 0).UpdateInfo();
}

void UIWindowProduction::OnMenu(std::any data) {
  // These three lines undo what OnMenuUpgrade has shown or hidden, as both pages share the window.
  Util::SetActive(ItemUpgrade, false);
  Util::SetActive(RectShowLackMaterial, true);
  Util::SetActive(scrollRect()->NodeRef(), true);
  if (const auto* type = std::any_cast<PRODUCTION_TYPE_INFO::Row>(&data); type && *type) {
    CachedDataList = PRODUCTION_INFO::GetByType((*type)->ProductTypeID);
    if (ProductSubTitle) ProductSubTitle->Text = STRING::Get((*type)->Name);
    Sort();
  }
}

// Filters the cached recipes in their given order, without looking them up again. With the option
// off, a recipe good for 0 batches is dropped and one good for 1 stays. The rows must be built
// before SelectItem, which works on them.
void UIWindowProduction::Sort() {
  DataList.clear();
  for (const auto& recipe : CachedDataList) {
    if (!IsAvailable(*recipe)) continue;
    if (!ShowLackMaterial() && PRODUCTION_INFO::GetMakeCount(recipe) <= 0) continue;
    DataList.push_back(recipe);
  }
  InitList(0, true);
  SelectItem(0);
}

void UIWindowProduction::OnShowLackMaterial() {
  SetShowLackMaterial(!ShowLackMaterial());
  Sort();
}

void UIWindowProduction::SelectItem(int index) {
  // With no rows the panel is hidden and SelectedData cleared, so that OnProduct has nothing left
  // to make.
  if (DataList.empty()) {
    Util::SetActive(ProductionInfo, false);
    SelectedData = nullptr;
    return;
  }
  Util::SetActive(ProductionInfo, true);
  // The former index may be -1 or lie beyond a list that has since shrunk. The overload below
  // ignores such an index, so index 7 with three rows unmarks nothing and the new row is still
  // marked.
  SelectItem(SelectedIndex, false);
  SelectItem(index, true);
}

void UIWindowProduction::SelectItem(int index, bool selected) {
  if (index < 0 || index >= static_cast<int>(LayoutItemList.size())) return;
  const auto cell = LayoutItemList[index];
  if (!cell) return;
  cell->SetSelect(selected);
  if (!selected) return;
  SelectedIndex = index;
  if (cell->Data) SetInfo(*cell->Data);
}

void UIWindowProduction::SetInfo(const ::ProductionInfo& data) {
  const auto item = ITEM_INFO::Get(data.ProductItemID);
  if (!item) return;
  // Looked up again by its ID, because SelectedData needs a shared pointer and `data` is only a
  // reference.
  const auto recipe = PRODUCTION_INFO::Get(data.ProductID);
  ProductionInfo->Set(ProductName(data, 0), GameUtil::GetItemSubTypeText(item->ItemSubType), item->Icon,
                      data.ProductItemCount);
  ProductionInfo->SetMaterial(PRODUCTION_INFO::GetMaterials(recipe));
  ProductionInfo->SetUseOnlyBasecamp(IsShowHud);
  ProductionInfo->SetAction(true, {this, &UIWindowProduction::OnProduct}, "UI_Icon_W_Prodection",
                            STRING::Get("TXT_NOT_ENOUGHT_MAT"));
  SelectedData = recipe;
}

// Makes one batch in a fixed order: draw the quality, check the space, pay, then add the items. A
// failure at the space check or the payment returns before anything is added.
void UIWindowProduction::OnProduct() {
  if (!SelectedData || IsShowHud) return;
  // Copied, since the refresh below may rebuild the rows.
  const Shared<const ::ProductionInfo> recipe = SelectedData;
  // A reference into the recipe, valid because the shared pointer above holds the recipe until the
  // end.
  const std::string& itemID = recipe->ProductItemID;
  // Drawn before the space check, which takes the quality as well. The NPC's grade feeds the draw,
  // and items without quality get 0.
  const int quality = ITEM_INFO::UseQuality(itemID)
                          ? QUALITY_RAND_INFO::GetProductQuality(recipe->QuailtyRandID, UserNPCData->Grade)
                          : 0;
  // There must be room for the whole batch: with 30 to make and space for 20, nothing is made and
  // no material is used.
  if (GameUtil::ConfirmInventorySlot(itemID, recipe->ProductItemCount, quality) < recipe->ProductItemCount) {
    NOTICE::Fail(STRING::Get(itemID == GameType::GrenadeID ? "TXT_LACK_GRENADE_SLOT" : "TXT_E_PRODUCT_01"));
    return;
  }
  if (!USER::UseStack(PRODUCTION_INFO::GetMaterials(recipe), eStorageType::All)) return;
  GameUtil::AddItem(itemID, recipe->ProductItemCount, quality);
  const auto item = ITEM_INFO::Get(itemID);
  MissionManager::Inst()->RecordMissionCount(eMissionType::Making, itemID);
  if (item) MissionManager::Inst()->RecordMissionCount(eMissionType::MakingItemType, Format("{0}", item->ItemType));
  // Quality is captured by value, so the callback does not depend on this call's locals. Quality 2
  // gets a background and particles, 1 a background alone, and 0 stays plain.
  const auto decorate = [quality](Ref<UIItemNotice> notice) {
    if (!notice) return;
    if (quality == 2) {
      notice->SetEffectBG(Rgba::FromBytes(0xFF, 0xF2, 0x6B, 0x80), 1);
      notice->SetEffectParticle();
    } else if (quality == 1) {
      notice->SetEffectBG(Rgba::FromBytes(0xBF, 0xC7, 0xD6, 0x80), 0.8f);
    }
  };
  NOTICE::Show(STRING::GetFormat("TXT_PRODUCT_SUCCESS", ITEM_INFO::GetName(item, quality, true)), 0, 1,
               NOTICE::UsualDuration, {Unowned, decorate});
  SoundManager::PlaySound("S_UI_BT_PRODECTION");
  USER::RecordGoalCount(eGoalType::Production, 1);

  // All tabs are counted again, since different types may use the same materials. Sort is not
  // called, so a recipe that has just run out keeps its row and the selection stays put. Saving
  // comes last, to include the items and the recorded counts.
  UpdateMenu();
  UpdateItemAll();
  ProductionInfo->UpdateMaterial();
  ProductionInfo->UpdateAction();
  USER::SAVE(true);
}

void UIWindowProduction::OnItemInfo() {
  if (!SelectedData || !ITEM_INFO::Get(SelectedData->ProductItemID)) return;
  GameUtil::ShowItemInfo(SelectedData->ProductItemID, SelectedData->ProductItemCount, 0, false, true, true);
}

void UIWindowProduction::OnMenuUpgrade(std::any) {
  if (ProductSubTitle) ProductSubTitle->Text = STRING::Get("TXT_UPGRADE");
  Util::SetActive(RectShowLackMaterial, false);
  Util::SetActive(ProductionInfo, true);
  // The list is emptied, rows and all, so that no cell of it is read on this page.
  DataList.clear();
  InitList(0, false);
  Util::SetActive(scrollRect()->NodeRef(), false);
  SelectedData = nullptr;
  // UpgradeData comes from UpdateMenuUpgrade, which must have run first. When the panel reports
  // false, the rest is skipped, including the lines that read UpgradeData.
  if (!ProductionInfo->ShowUpgrade(UpgradeData, NPCName())) return;
  ProductionInfo->EnableItemInfoBtn(false);
  // Until the story condition is met, the panel shows that condition and is given no upgrade
  // action.
  if (NPC_UPGRADE_INFO::ConfirmStory(UpgradeData)) {
    ProductionInfo->SetAction(true, {this, &UIWindowProduction::OnUpgrade}, "UI_Icon_W_Prodection",
                              STRING::Get("TXT_NOT_ENOUGHT_MAT"));
  } else {
    ProductionInfo->SetCondition(STRING::Get("TXT_PRODUCT_CONDITION_IRINA"));
  }
  if (ItemUpgrade) {
    Util::SetActive(ItemUpgrade, true);
    // This row stands for an upgrade and not a recipe. With Data null, its count update and item
    // info do nothing.
    ItemUpgrade->Data = nullptr;
    ItemUpgrade->ShowUpgrade(STRING::Get(UpgradeData->Name),
                             GameUtil::CanAfford(NPC_UPGRADE_INFO::GetMaterials(UpgradeData)));
  }
}

void UIWindowProduction::OnUpgrade() {
  if (!UserNPCData || UserNPCData->IsUpgradeMax() || !GameUtil::UpgradeNPC(UserNPCData, UpgradeData)) return;
  // Loads the row for the new grade before OnMenuUpgrade draws it. At the highest grade it hides
  // the tab instead, and the window moves on to the first product tab, if there is one.
  UpdateMenuUpgrade();
  NOTICE::ShowFormat(STRING::Get("TXT_NPC_UPGRADE_SUCCESS"), NPCName());
  if (!UserNPCData->IsUpgradeMax()) return OnMenuUpgrade({});
  if (MenuItems.empty() || MenuItems.front() == MenuUpgrade) return;
  MenuItems.front()->MyToggle->SetOnSilently(true);
  OnMenu(MenuItems.front()->Data);
}
