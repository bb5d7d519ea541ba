#pragma once

#include "combat/CharManager.h"
#include "engine/gui/GuiButton.h"
#include "engine/gui/GuiCanvas.h"
#include "engine/gui/GuiControl.h"
#include "engine/gui/GuiScroll.h"
#include "journeys/FieldJourney.h"
#include "monsters/NPC.h"
#include "player/USER.h"
#include "player/inventory/UserInventory.h"
#include "ui/UIWindowControl.h"
#include "ui/controls/MobileJoystick_UI.h"
#include "ui/framework/UIWindowManager.h"
#include "windows/inventory/UIWindowInventory.h"
#include "windows/inventory/UIWindowItemInfo.h"
#include "windows/items/UIItemSlot.h"
#include "world/BgManager.h"
#include "world/InteractionManager.h"
#include "world/WorldMain.h"

// The game played by touches through its windows, with what every journey of them needs.
class WindowJourney : public FieldJourney {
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

  static constexpr const char* Camp = "Zone_X11Y15";

  // The squad is set down in the camp, by its west gate.
  void GoToCamp() {
    WorldMain::Inst()->MoveMap(Camp, Vec3(-30, 0, 0));
    ASSERT_TRUE(StepUntil([] { return BgManager::CurMapID() == Camp && !WorldMain::Inst()->IsLoading; }, 30));
    Step(10);
  }
  // Walks up to it, just in front, and touches the action button.
  void UseNPC(const std::string& npcID) {
    const Ref<NPC> npc = BgManager::GetNPC(npcID);
    ASSERT_TRUE(npc) << npcID << " is not in the camp";
    const Vec2 at(npc->GetNode().Position());
    const Vec2 front = at - Vec2(0, 1.4f);
    // From behind a shed a player steers round it to its front, since its walls stand in the straight way.
    if (LeaderPos().y > front.y) {
      const Vec2 beside(front.x + (LeaderPos().x < at.x ? -2.5f : 2.5f), front.y);
      ASSERT_TRUE(WalkTo(beside)) << "could not get round " << npcID;
    }
    ASSERT_TRUE(WalkTo(front)) << "could not reach " << npcID;
    Step(5);
    ASSERT_TRUE(InteractionManager::Inst()->NearObj) << "nothing to use by " << npcID;
    Tap(ActionButton());
    Step(3);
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
