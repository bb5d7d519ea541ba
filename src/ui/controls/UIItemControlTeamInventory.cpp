/*
 * Lists the carried recovery items of the squad as slots that can be used on one member. Set()
 * binds the member and rebuilds the slots, and UpdateSlot() later corrects them one item at a
 * time. Each slot stands for one pair of item id and quality, and the other methods rely on that
 * pair being unique in Items.
 */
#include "ui/controls/UIItemControlTeamInventory.h"

#include "combat/TeamChar.h"
#include "data/items/ItemData.h"
#include "data/items/ItemInfo.h"
#include "data/texts/TextData.h"
#include "engine/gui/GuiLabel.h"
#include "foundation/ObjectPool.h"
#include "foundation/Util.Scene.h"
#include "player/GameUtil.Inventory.h"
#include "player/USER.h"
#include "player/inventory/UserInventory.h"
#include "ui/controls/UIItemUseSlot.h"

REGISTER_COMPONENT(UIItemControlTeamInventory);

namespace {

// The items of a kind that are carried, not stored.
std::vector<Shared<UserItemData>> CarriedItems(const std::function<bool(const UserItemData&)>& test) {
  std::vector<Shared<UserItemData>> items;
  for (const Shared<UserItemData>& item : USER::Inventory()->Datas) {
    if (item && !item->IsStorage() && test(*item)) items.push_back(item);
  }
  return items;
}

}  // namespace

void UIItemControlTeamInventory::Describe(Schema<UIItemControlTeamInventory>& schema) {
  FIELDS(Contents, Title, Empty);
}

void UIItemControlTeamInventory::Set(Ref<TeamChar> c) {
  if (!c) return;
  _myChar = c;
  Name = c->GetName();
  UpdateTitle();
  // Items is emptied before the old slots are removed, so AddItems() below starts from an empty
  // list.
  for (const Ref<UIItemUseSlot>& slot : std::exchange(Items, {})) {
    if (slot) slot->Remove();
  }
  AddItems(CarriedItems([](const UserItemData& item) { return item.Type() == eItemType::Recovery; }));
}

// The title holds the member's current HP, which can change while the panel is open.
void UIItemControlTeamInventory::EachFrame() { UpdateTitle(); }

void UIItemControlTeamInventory::UpdateTitle() {
  if (!_myChar || !Title) return;
  Title->Text = STRING::GetFormat("TXT_USEITEM_TITLE", Name, _myChar->HP, _myChar->MaxHP);
}

void UIItemControlTeamInventory::AddItems(const std::vector<Shared<UserItemData>>& items) {
  std::vector<Data> kinds;
  for (const Shared<UserItemData>& item : items) {
    if (!item) continue;
    // Separate stacks of one item and quality are merged: stacks of 2 and 3 give one slot, not
    // two.
    const auto found = std::find_if(kinds.begin(), kinds.end(), [&](const Data& kind) {
      return kind.ID == item->ID && kind.Quality == item->Quality();
    });
    if (found != kinds.end()) {
      found->Count += item->Count();
    } else {
      kinds.push_back({item->ID, item->Count(), item->Quality()});
    }
  }
  for (const Data& kind : kinds) {
    const Ref<UIItemUseSlot> slot = ObjectPool::Spawn<UIItemUseSlot>(Contents);
    if (!slot) continue;
    slot->Set(kind.ID, kind.Quality, {this, &UIItemControlTeamInventory::UseItem});
    Items.push_back(slot);
  }
  SortItems();
  UpdateEmpty();
}

void UIItemControlTeamInventory::SortItems() {
  // Empty references go first, because the comparison below dereferences both sides without a
  // test.
  std::erase_if(Items, [](const Ref<UIItemUseSlot>& slot) { return !slot; });
  std::stable_sort(Items.begin(), Items.end(),
                   [](const auto& a, const auto& b) { return a->ItemValue() > b->ItemValue(); });
  // Moving each slot to the end in list order makes the order on screen match the sorted list,
  // highest value first.
  for (const Ref<UIItemUseSlot>& slot : Items) slot->GetNode().MoveToLastSibling();
}

void UIItemControlTeamInventory::UpdateEmpty() { Util::SetActive(Empty, Items.empty()); }

void UIItemControlTeamInventory::UpdateSlot(const std::string& itemID) {
  // Every quality of the item is recounted, and a quality that has no slot yet gets one.
  for (const Ref<UIItemUseSlot>& slot : std::vector(Items)) {
    // The loop runs over a copy because this call erases the slot from Items when its count
    // reaches zero.
    if (slot && slot->ItemID() == itemID) UpdateSlot(slot);
  }
  if (ITEM_INFO::GetItemType(itemID) != eItemType::Recovery) return;
  const auto missing = CarriedItems([&](const UserItemData& item) {
    if (item.ID != itemID) return false;
    return std::none_of(Items.begin(), Items.end(), [&](const Ref<UIItemUseSlot>& slot) {
      return slot && slot->ItemID() == itemID && slot->Quality() == item.Quality();
    });
  });
  // Only qualities without a slot are passed on, since AddItems() does not check for slots that
  // already exist.
  if (!missing.empty()) AddItems(missing);
}

void UIItemControlTeamInventory::UpdateSlot(Ref<UIItemUseSlot> slot) {
  if (!slot) return;
  slot->UpdateCount();
  if (slot->CurCount != 0) return;
  const auto found = std::find(Items.begin(), Items.end(), slot);
  // A slot that is no longer listed has been dealt with already and must not be removed a second
  // time.
  if (found == Items.end()) return;
  Items.erase(found);
  slot->Remove();
  UpdateEmpty();
}

void UIItemControlTeamInventory::UseItem(Ref<UIItemUseSlot> slot) {
  if (!slot || !_myChar) return;
  // The slots are not touched here; their counts are brought up to date through UpdateSlot().
  GameUtil::UseCharItem(_myChar, slot->ItemID(), slot->Quality(), true);
}
