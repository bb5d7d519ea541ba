#pragma once

#include "engine/gui/GuiButton.h"
#include "engine/gui/GuiScroll.h"
#include "player/USER.h"
#include "player/inventory/UserInventory.h"
#include "support/GameTest.h"
#include "ui/framework/UIWindowManager.h"
#include "windows/inventory/UIWindowInventory.h"
#include "windows/inventory/UIWindowItemInfo.h"
#include "windows/items/UIItemSlot.h"

// The game played by touches through its windows, with what every journey of them needs.
class WindowJourney : public GameTest {
 protected:
  static int Owned(const std::string& itemID) { return USER::Inventory()->GetTotalCount(itemID, eStorageType::All); }
  template <typename T>
  [[nodiscard]] bool Opens(double seconds = 3) {
    return StepUntil([] { return UIWindowManager::IsShow<T>(); }, seconds);
  }
  template <typename T>
  [[nodiscard]] bool Closes(double seconds = 3) {
    return StepUntil([] { return !UIWindowManager::IsShow<T>(); }, seconds);
  }

  // A touch on the backpack's cell of that item, scrolled into view as a player would, which opens its card.
  void TapBackpackCell(const std::string& itemID) {
    const auto backpack = UIWindowManager::Find<UIWindowInventory>();
    ASSERT_TRUE(backpack && backpack->IsShow());
    const auto& cells = backpack->LayoutItemList;
    const auto cell = std::ranges::find_if(cells, [&](const auto& c) { return c && c->Data && c->Data->ID == itemID; });
    ASSERT_NE(cell, cells.end()) << itemID << " is not in the backpack";
    backpack->scrollRect()->Reveal((*cell)->MyRect());
    Step(2);
    const auto point = GuiProbe::TouchPointOf((*cell)->Btn);
    ASSERT_TRUE(point) << itemID << " cannot be touched";
    Tap(*point);
    ASSERT_TRUE(Opens<UIWindowItemInfo>(2));
  }
};
