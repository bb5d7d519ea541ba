/*
 * Shows what a gathering object holds and moves it into the inventory. Show spawns the popup from
 * the pool and Set builds its rows; after that, entries leave through RemoveItems, called from a
 * row or from OnPickUpAll. The object's Items and the popup's rows run in parallel, so both shrink
 * at the same index. When the last row goes, RemovePooly gives the popup back and runs the close
 * callback.
 */
#include "ui/UIPopupGathering.h"

#include "data/items/ItemInfo.h"
#include "engine/gui/GuiRect.h"
#include "engine/gui/GuiScroll.h"
#include "foundation/Extension.Gui.h"
#include "foundation/ObjectPool.h"
#include "player/GameUtil.Inventory.h"
#include "player/map/UserSpawn.h"
#include "presentation/sound/SoundManager.h"
#include "ui/controls/UIItemGathering.h"
#include "ui/framework/UIWindowManager.h"
#include "world/GatheringObject.h"

REGISTER_COMPONENT(UIPopupGathering);

PerRun<Ref<UIPopupGathering>> UIPopupGathering::Inst;

namespace {

// The vector is a copy, but its entries are shared with the object: removals do not upset a loop
// over it, while a changed Count reaches the object. A missing object or UserData gives an empty
// list.
std::vector<Shared<RewardItemData>> LootOf(const Ref<GatheringObject>& obj) {
  return obj && obj->UserData ? obj->UserData->Items : std::vector<Shared<RewardItemData>>();
}

}  // namespace

void UIPopupGathering::Describe(Schema<UIPopupGathering>& schema) {
  FIELDS(ItemNode, List);
  OPERATIONS(OnPickUpAll);
}

Ref<UIPopupGathering> UIPopupGathering::Show(Ref<GatheringObject> obj, ::Callback<> onClose) {
  if (*Inst) return *Inst;
  const Ref<UIPopupGathering> popup = ObjectPool::Spawn<UIPopupGathering>(UIWindowManager::Inst()->UIPopup);
  if (!popup) return nullptr;
  popup->Init();
  popup->MyRect()->SetAnchoredPosition({250, 30});
  popup->Set(obj);
  popup->OnClose = std::move(onClose);
  Inst = popup;
  return popup;
}

void UIPopupGathering::Set(Ref<GatheringObject> obj) {
  for (const Ref<UIItemGathering>& row : std::exchange(Items, {})) {
    if (row) row->Remove();
  }
  LinkedObj = obj;
  int index = 0;
  for (const Shared<RewardItemData>& entry : LootOf(obj)) {
    const Ref<UIItemGathering> row = ObjectPool::Spawn<UIItemGathering>(ItemNode);
    if (!row) continue;
    row->Set(entry, index++, {this, &UIPopupGathering::RemoveItems});
    Items.push_back(row);
  }
  FitToRows();
  // A pooled popup may come back scrolled down in its last object's list.
  if (List) Extension::SetAmount(List, 0);
}

void UIPopupGathering::OnPickUpAll() {
  // The last removal below closes the popup and drops the link, so the object is held here.
  const Ref<GatheringObject> obj = LinkedObj;
  if (!obj) return;
  const std::vector<Shared<RewardItemData>> loot = LootOf(obj);
  const std::vector<Ref<UIItemGathering>> rows = Items;
  std::vector<int> taken;
  bool anything = false;
  for (int i = 0; i < std::ssize(loot); ++i) {
    const Shared<RewardItemData>& entry = loot[i];
    // Only what fits is taken: of 5 with room for 3, 3 go to the inventory and the entry stays
    // with 2. Entries taken whole are noted and removed after the loop.
    const int fits = GameUtil::ConfirmInventorySlot(entry->ID, entry->Count, entry->Quality);
    if (fits <= 0) continue;
    GameUtil::AddItem(entry->ID, fits, entry->Quality);
    anything = true;
    if (fits < entry->Count) {
      entry->Count -= fits;
      // The row says how many are left.
      if (i < std::ssize(rows) && rows[i]) rows[i]->Set(entry, i, {this, &UIPopupGathering::RemoveItems});
    } else {
      taken.push_back(i);
    }
  }
  // From the highest index down, since a removal shifts the later entries: with 0 and 2 taken,
  // removing 0 first would leave the other at 1.
  for (auto index = taken.rbegin(); index != taken.rend(); ++index) RemoveItems(*index);

  const std::vector<Shared<RewardItemData>> left = LootOf(obj);
  if (!left.empty())
    GameUtil::NoticeNotEnought(left.size() == 1 ? ITEM_INFO::GetItemType(left[0]->ID) : eItemType::None);
  if (anything) SoundManager::PlaySound("S_UI_TAKE_ITEM");
}

void UIPopupGathering::RemoveItems(int index) {
  const Ref<GatheringObject> obj = LinkedObj;
  if (!obj) return;
  obj->RemoveItem(index);
  if (index >= 0 && index < std::ssize(Items)) {
    if (const Ref<UIItemGathering> row = Items[index]) row->Remove();
    Items.erase(Items.begin() + index);
  }
  FitToRows();
  if (!Items.empty()) {
    // Rows after the gap get their new places, as a row's Index has to name its entry in the
    // object.
    for (int i = 0; i < std::ssize(Items); ++i) {
      if (Items[i]) Items[i]->Index = i;
    }
    return;
  }
  obj->Clear();
  RemovePooly();
}

// The popup is as high as its chrome and all its rows, up to its largest height; the list scrolls through the rest.
void UIPopupGathering::FitToRows() {
  const Ref<GuiRect> content = ItemNode->Get<GuiRect>();
  const Ref<GuiRect> rect = MyRect();
  Extension::RebuildLayoutGroups(rect);
  // Chrome is the height outside the view that holds the rows: a popup of 300 with a view of 200
  // has 100, and rows of 260 then ask for 360 before the clamp. The rebuild ahead makes these
  // sizes current; the one after lays the popup out at its new height.
  const float chrome = rect->Size().y - content->ParentRect()->Size().y;
  Extension::SetHeight(rect, Math::Clamp(chrome + content->Size().y, rect->MinSize.y, rect->MaxSize.y));
  Extension::RebuildLayoutGroups(rect);
}

void UIPopupGathering::RemovePooly() {
  if (const Ref<GatheringObject> obj = std::exchange(LinkedObj, {});
      obj && obj->UserData && obj->UserData->Items.empty()) {
    obj->Clear();
  }
  BaseUI::RemovePooly();
  for (const Ref<UIItemGathering>& row : std::exchange(Items, {})) {
    if (row) row->Remove();
  }
  // Inst is released before the callback runs, so a callback that calls Show gets a new popup, not
  // this one.
  if (*Inst == this) Inst = nullptr;
  OnClose.Take()();
}
