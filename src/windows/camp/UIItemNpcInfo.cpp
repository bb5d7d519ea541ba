/*
 * Fills a facility window's page and its side menu. Set starts a page by clearing the previous one
 * through Init, so the description, materials and action have to follow it. SetMaterial keeps the
 * cost and draws its rows; SetAction keeps the callback and lets UpdateAction weigh that cost
 * against the inventory to choose what is shown. A menu entry carries its own data and hands it to
 * its callback when it is switched on.
 */
#include "windows/camp/UIItemNpcInfo.h"

#include "data/common/SpriteInfo.h"
#include "data/npcs/NPCUpgradeInfo.h"
#include "data/texts/TextData.h"
#include "engine/gui/GuiButton.h"
#include "engine/gui/GuiImage.h"
#include "engine/gui/GuiLabel.h"
#include "engine/gui/GuiToggle.h"
#include "foundation/ObjectPool.h"
#include "foundation/Util.Scene.h"
#include "player/USER.h"
#include "player/inventory/UserInventory.h"
#include "windows/items/UIItemIcon.h"

REGISTER_COMPONENT(UIItemNpcInfo);
REGISTER_COMPONENT(UIItemNpcMenu);

namespace {

constexpr float kIconMin = 70, kIconMax = 150, kDescLine = 24;

void SetText(const Ref<GuiLabel>& label, const std::string& text) {
  if (label) label->Text = text;
}

}  // namespace

void UIItemNpcInfo::Describe(Schema<UIItemNpcInfo>& schema) {
  FIELDS(Title, SubTitle, Icon, Count, Desc, Contents, Action, ActionIcon, Condition, DescRect, OnlyBasecamp,
         ItemInfoBtns);
  OPERATIONS(OnPlayAction);
}

void UIItemNpcInfo::Set(const std::string& title, const std::string& subTitle, const std::string& icon, int count) {
  Init();
  SetText(Title, title);
  SetText(SubTitle, subTitle);
  if (Icon) SPRITE_INFO::SetSprite(Icon, icon, true, kIconMin, kIconMax);
  // A count of 0 or 1 is left blank; 5 shows "5".
  SetText(Count, count <= 1 ? std::string() : std::to_string(count));
}

void UIItemNpcInfo::Init() {
  // The rows are looked up on the first Init only; later pages use the same list.
  if (!std::exchange(Gathered, true)) MaterialItems = GetNode().GetAllBelow<UIItemMaterial>(Among::All);
  Util::SetActive(DescRect, false);
  Util::SetActive(Contents, false);
  Util::SetActive(Action, false);
  Util::SetActive(Condition, false);
  Util::SetActive(OnlyBasecamp, false);
  Util::SetActive(MaterialItems, false);
  // The last page's action, cost and basecamp rule are dropped, so none of them can act on the new
  // page.
  OnAction = {};
  MaterialDatas.clear();
  UseOnlyBasecamp = false;
  EnableItemInfoBtn(true);
}

void UIItemNpcInfo::SetDesc(const std::string& desc) {
  if (!Desc) return;
  Desc->Text = desc;
  Util::SetActive(DescRect, true);
  if (!DescRect) return;
  // The column it stands in gives it its width, which it has not had while hidden: the lines are counted at that.
  const Ref<GuiRect> column = DescRect->ParentRect();
  (column ? column : DescRect)->RebuildLayout();
  // The width stays and the height follows the wrapped lines: 3 lines give 72.
  DescRect->SetSize({DescRect->Size().x, static_cast<float>(Desc->LineCount()) * kDescLine});
}

void UIItemNpcInfo::SetContents(const std::string& text) {
  if (!Contents) return;
  Contents->Text = text;
  Util::SetActive(Contents, true);
}

void UIItemNpcInfo::SetCondition(const std::string& text) {
  if (!Condition) return;
  Condition->Text = text;
  Util::SetActive(Condition, true);
}

void UIItemNpcInfo::SetMaterial(ItemCounts materialDatas) {
  MaterialDatas = std::move(materialDatas);
  UpdateMaterial();
}

void UIItemNpcInfo::UpdateMaterial() {
  const Shared<UserInventory> inventory = USER::Inventory();
  size_t i = 0;
  for (const auto& [itemID, need] : MaterialDatas) {
    if (i >= MaterialItems.size()) break;
    // With no inventory each material counts as 0 owned.
    const int owned = inventory ? inventory->GetTotalCount(itemID, eStorageType::All) : 0;
    MaterialItems[i++]->Set(itemID, owned, need);
  }
  // Rows beyond the cost are hidden: with 2 materials and 4 rows, the last two go.
  for (; i < MaterialItems.size(); ++i) Util::SetActive(MaterialItems[i], false);
}

void UIItemNpcInfo::SetAction(bool use, Callback<> onAction, const std::string& actionIcon,
                              const std::string& condition) {
  // Without an action only the button is hidden; the condition line and the basecamp notice stay
  // as they are.
  if (!use) {
    Util::SetActive(Action, false);
    return;
  }
  OnAction = std::move(onAction);
  SetText(Condition, condition);
  if (ActionIcon) SPRITE_INFO::SetSprite(ActionIcon, actionIcon);
  // Reads MaterialDatas and UseOnlyBasecamp, so SetMaterial and SetUseOnlyBasecamp belong before
  // SetAction. If either changes later, UpdateAction has to be called again.
  UpdateAction();
}

void UIItemNpcInfo::UpdateAction() {
  const Shared<UserInventory> inventory = USER::Inventory();
  // A page without a cost passes even with no inventory; a page with one does not.
  const bool ok = MaterialDatas.empty() || (inventory && inventory->Confirm(MaterialDatas, eStorageType::All));
  // Just one of the three is switched on: the button, the basecamp notice when the cost is met but
  // UseOnlyBasecamp is set, or the condition when it is not met.
  Util::SetActive(Action, ok && !UseOnlyBasecamp);
  Util::SetActive(OnlyBasecamp, ok && UseOnlyBasecamp);
  Util::SetActive(Condition, !ok);
}

bool UIItemNpcInfo::ShowUpgrade(const Shared<const NPCUpgradeInfo>& row, const std::string& npcName) {
  if (!row) {
    Set({}, {}, "UI_Icon_Upgrade", 0);
    return false;
  }
  // Set comes first because it clears the description and materials. The grade is shown one higher
  // than the row's, so a row of grade 0 reads 1. The action is left to the caller.
  Set(STRING::Get(row->Name), STRING::GetFormat("TXT_NPC_SUB_TITLE", npcName, row->Grade + 1), "UI_Icon_Upgrade", 0);
  SetDesc(STRING::Get(row->UpgradeDECS));
  SetMaterial(NPC_UPGRADE_INFO::GetMaterials(row));
  return true;
}

void UIItemNpcInfo::OnPlayAction() { OnAction(); }

void UIItemNpcInfo::EnableItemInfoBtn(bool enable) { Util::SetActive(ItemInfoBtns, enable); }

void UIItemNpcMenu::Describe(Schema<UIItemNpcMenu>& schema) {
  FIELDS(Icon, Name, MyToggle);
  OPERATIONS(OnToggle);
}

void UIItemNpcMenu::Set(std::any data, const std::string& icon, const std::string& name, bool viewCount,
                        Callback<std::any> onAction) {
  const Ref<SceneNode> parent = GetNode().Parent();
  // The group is taken from the parent node, so the entry must be in its place before Set; entries
  // under one parent share that parent's group.
  if (MyToggle && parent) MyToggle->Group = parent->Get<GuiToggleGroup>();
  Data = std::move(data);
  OnAction = std::move(onAction);
  ItemName = name;
  ViewCount = viewCount;
  if (Icon) SPRITE_INFO::SetSprite(Icon, icon);
  SetText(Name, ItemName);
}

void UIItemNpcMenu::UpdateInfo() {
  // SetItemCount only stores the number; it reaches the caption here, and only for entries that
  // view a count. "Wood" with 3 reads "Wood (3)" with the 3 in yellow, while a 0 stays white.
  if (!ViewCount) return;
  const std::string count = Format("<color={0}>{1}</color>", ItemCount > 0 ? "#FFF26B" : "#FFFFFF", ItemCount);
  SetText(Name, Format("{0} ({1})", ItemName, count));
}

void UIItemNpcMenu::SetShown(bool shown, Ref<UIItemNpcMenu> fallback) {
  if (!shown && IsOn()) {
    // IsOn has already made sure that MyToggle is there.
    MyToggle->SetOnSilently(false);
    if (fallback && fallback->MyToggle) fallback->MyToggle->SetOnSilently(true);
  }
  GetNode().SetActive(shown);
}

void UIItemNpcMenu::OnToggle(bool isOn) {
  // Being switched off does nothing, so moving from one entry to another draws only the new page.
  if (isOn) OnAction(Data);
}

void UIItemNpcMenu::Remove() { ObjectPool::Despawn(NodeRef()); }

bool UIItemNpcMenu::IsOn() const { return MyToggle && MyToggle->IsOn(); }
