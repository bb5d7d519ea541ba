/*
 * Builds and orders the rows of item lists and fills the labels shown beside them. Arrange is the
 * main path: it collects items or drops the old free slots, orders what is left and adds new free
 * slots as null rows. Filter and Order read through each row, so they must run while the list
 * holds no nulls. The other functions keep no state and write to the labels or icon they are
 * given.
 */
#include "windows/inventory/InventorySort.h"

#include "combat/PlayData.h"
#include "data/items/ItemInfo.h"
#include "data/texts/TextData.h"
#include "engine/gui/GuiLabel.h"
#include "engine/gui/GuiToggle.h"
#include "player/GameUtil.Items.h"
#include "player/USER.h"
#include "player/inventory/UserInventory.h"

namespace InventorySort {

void Filter(UserItems& rows, eInventoryTab tab) {
  // The All tab matches neither line and keeps every row.
  if (tab == eInventoryTab::Gear) std::erase_if(rows, [](const auto& row) { return !GameUtil::IsGear(row->Type()); });
  if (tab == eInventoryTab::Etc) std::erase_if(rows, [](const auto& row) { return !GameUtil::IsEtc(row->Type()); });
}

void Order(UserItems& rows, eInventorySorting sorting, bool desending) {
  const auto key = [sorting](const Shared<UserItemData>& row) -> int64_t {
    if (sorting == eInventorySorting::Date) return row->Date;
    // A row without item data sorts as order 0.
    return row->Data ? row->Data->Order : 0;
  };
  if (sorting != eInventorySorting::Date && sorting != eInventorySorting::Type) return;
  // Both directions are stable: equal keys keep their stored order either way.
  std::ranges::stable_sort(rows,
                           [&](const auto& a, const auto& b) { return desending ? key(a) < key(b) : key(a) > key(b); });
}

std::string Name(eInventorySorting sorting) {
  switch (sorting) {
    case eInventorySorting::Date:
      return STRING::ToStringData("TXT_SORT_DATE");
    case eInventorySorting::Type:
      return STRING::ToStringData("TXT_SORT_TYPE");
  }
  return {};
}

eInventorySorting Flip(eInventorySorting sorting) {
  switch (sorting) {
    case eInventorySorting::Date:
      return eInventorySorting::Type;
    case eInventorySorting::Type:
      return eInventorySorting::Date;
  }
  return sorting;
}

void Arrange(UserItems& rows, bool reload, bool (ItemData::*shown)() const, eInventoryTab tab,
             eInventorySorting sorting, bool desending, int freeSlots) {
  if (reload) {
    rows.clear();
    for (const auto& item : USER::Inventory()->Datas) {
      if (item && ((*item).*shown)()) rows.push_back(item);
    }
    // The tab is applied only on reload, so a change of tab needs `reload` true; a change of order
    // does not.
    Filter(rows, tab);
  } else {
    // Free slots from the last call go first, as Order would read through them and they would pile
    // up.
    std::erase(rows, nullptr);
  }
  Order(rows, sorting, desending);
  // The added rows are null: 7 items and 3 free slots give 10 rows. A negative number adds none.
  rows.resize(rows.size() + std::max(0, freeSlots));
}

void ShowSorting(Ref<GuiLabel> text, Ref<SceneNode> icon, eInventorySorting sorting, bool desending) {
  const std::string name = Name(sorting);
  if (text && !name.empty()) text->Text = name;
  // The icon is flipped upside down for the other direction.
  if (icon) icon->SetLocalScale({1, desending ? 1.0f : -1.0f, 1});
}

void ShowCount(Ref<GuiLabel> count) {
  if (count) count->Text = Format("{0}/{1}", USER::Inventory()->ShowCount(), PlayData::SquadInst()->InvenSlotMax);
}

void ShowAmmunition(const std::vector<Ref<GuiLabel>>& bulletCounts, Ref<GuiLabel> grenadeCount) {
  const auto bullets = ITEM_INFO::GetAllBullets();
  // Stops at the shorter list, so extra bullet kinds or labels are left alone.
  for (size_t i = 0; i < bullets.size() && i < bulletCounts.size(); ++i) {
    bulletCounts[i]->Text = std::to_string(USER::Inventory()->GetTotalBullet(bullets[i]->ItemID, false));
  }
  const auto squad = PlayData::SquadInst();
  if (grenadeCount) grenadeCount->Text = Format("{0}/{1}", squad->GrenadeCur(), squad->GrenadeMax);
}

std::optional<eInventoryTab> TabOf(const std::vector<Ref<GuiToggle>>& tabs, Ref<GuiToggle> toggle) {
  if (!toggle || !toggle->IsOn()) return std::nullopt;
  const auto found = std::ranges::find(tabs, toggle);
  if (found == tabs.end()) return std::nullopt;
  // The position is the tab's value, so `tabs` must be in the enum's order: index 1 is Gear.
  return static_cast<eInventoryTab>(found - tabs.begin());
}

}  // namespace InventorySort
