// Mending the camp: the storage, old gear taken apart for scrap, two facilities built up, and the drone's dock.

#include "campaign/CampaignBot.h"
#include "campaign/Route.Late.h"
#include "data/items/ItemInfo.h"
#include "data/npcs/NPCUpgradeInfo.h"
#include "data/texts/TextData.h"
#include "player/USER.h"
#include "player/UserNPC.h"
#include "player/inventory/UserItemData.h"
#include "ui/MESSAGE.h"
#include "windows/camp/UIWindowRepair.h"
#include "windows/inventory/UIWindowDisassemble.h"

namespace {

constexpr const char* kCamp = "Zone_X11Y15";

std::string Carried() {
  std::string list;
  for (const auto& item : USER::Inventory()->Datas) {
    if (item && item->Data && item->Data->ItemType == eItemType::Material)
      list += Format("{0}x{1} ", item->ID, item->Count());
  }
  return list;
}

// The facility's window from its place in the camp: a broken one is repaired, a working one goes up a grade.
void BuildUp(CampaignBot& bot, const std::string& npcID) {
  const int grade = USER::GetNPC(npcID, true)->Grade;
  bot.UseNPC(npcID);
  bot.Until([] { return static_cast<bool>(UIWindow::TopWindow); }, 5, "no window opened for " + npcID);
  bot.Idle(0.2);
  if (!UIWindowManager::IsShow<UIWindowRepair>()) {
    // The workshop lists its upgrade among its plans, with a count.
    try {
      bot.TapOn("Menu/Upgrade");
    } catch (const std::runtime_error&) {
      bot.TapTextStartingWith(STRING::Get("TXT_UPGRADE") + " (");
    }
    bot.Idle(0.2);
  }
  try {
    const Vec2 action = GuiProbe::Locate("Info/Foot/Action");
    bot.Tap(action);
    bot.Tap(action);
    bot.Idle(0.5);
  } catch (const std::runtime_error&) {
  }
  bot.CloseWindows();
  if (USER::GetNPC(npcID, true)->Grade <= grade) {
    throw std::runtime_error(Format("{0} stayed at grade {1}; the squad carries {2}", npcID, grade, Carried()));
  }
}

const CampaignBot::Registrar kStorage("M0010", [](CampaignBot& bot) {
  // The store shed's crate first.
  bot.TravelTo("Camp_Shed");
  bot.LootMap();
  bot.TravelTo(kCamp);
  bot.LootMap();
  BuildUp(bot, "2003");
});

// The last piece of gear in the backpack that can be taken apart, taken apart for its scrap; false when none is left.
bool TakeApartOne(CampaignBot& bot) {
  bot.CloseWindows();
  bot.TapOn("UIWindowWorldHud/Backpack");
  bot.Until([] { return UIWindowManager::IsShow<UIWindowInventory>(); }, 3, "the backpack did not open");
  const auto backpack = UIWindowManager::Find<UIWindowInventory>();
  std::string gear;
  for (const auto& cell : backpack->LayoutItemList) {
    if (cell && cell->Data && cell->Data->Data && cell->Data->Data->IsDisassemble) gear = cell->Data->ID;
  }
  if (gear.empty()) {
    bot.CloseWindows();
    return false;
  }
  const int pieces = CampaignBot::Owned(gear);
  bot.TapBackpackCell(gear);
  bot.TapOn(STRING::Get("TXT_ITEMINFO_DISASSEMBLE"));
  bot.Until(MESSAGE::IsShow, 2, "taking it apart asked nothing");
  bot.TapOn("UIWindowMessage/OK");
  bot.Until([&] { return CampaignBot::Owned(gear) < pieces; }, 5, "the gear was not taken apart");
  bot.CloseWindows();
  return true;
}

const CampaignBot::Registrar kTakeApart("M0011", [](CampaignBot& bot) {
  if (!TakeApartOne(bot)) throw std::runtime_error("nothing in the backpack can be taken apart");
  bot.Until([] { return CampaignBot::Done("M0011"); }, 5, "the gear was not taken apart");
});

// Whether the facility's next grade leaves the squad what the drone dock wants next, 4 scrap and 3 boards.
bool LeavesTheDock(const std::string& npcID) {
  const auto row = NPC_UPGRADE_INFO::Get(npcID, USER::GetNPCGrade(npcID));
  if (!row) return false;
  int scrap = CampaignBot::Owned("50001"), boards = CampaignBot::Owned("50004");
  for (const auto& [itemID, count] : NPC_UPGRADE_INFO::GetMaterials(row)) {
    scrap -= itemID == "50001" ? count : 0;
    boards -= itemID == "50004" ? count : 0;
  }
  return scrap >= 4 && boards >= 3;
}

// The cheapest first: the bunks, the fire, the workshop, then what still lies broken; only those that leave the drone
// dock its scrap and boards, unless `anyAtAll`.
void BuildTwo(CampaignBot& bot, bool anyAtAll = false) {
  bot.TravelTo(kCamp);
  for (const bool spare : {true, false}) {
    if (!spare && !anyAtAll) break;
    for (const char* npcID : {"2006", "2005", "2002", "2001", "2004", "2008"}) {
      if (CampaignBot::Done("M0012")) return;
      if (spare && !LeavesTheDock(npcID)) continue;
      try {
        BuildUp(bot, npcID);
      } catch (const std::runtime_error& error) {
        std::printf("  %s\n", error.what());
        bot.CloseWindows();
      }
    }
  }
}

const CampaignBot::Registrar kTwoFacilities("M0012", [](CampaignBot& bot) {
  BuildTwo(bot);
  if (CampaignBot::Done("M0012")) return;
  // Short of scrap: the spare gear in the backpack taken apart, a piece at a time, until the second facility can go up.
  std::printf("  M0012 wants more than the squad carries (%s); spare gear taken apart\n", Carried().c_str());
  for (int piece = 0; piece < 6 && !CampaignBot::Done("M0012") && TakeApartOne(bot); ++piece) BuildTwo(bot);
  // Still short: the heaps of the fields near by, for the cheapest two.
  for (const char* npcID : {"2006", "2002"}) {
    if (CampaignBot::Done("M0012")) break;
    std::printf("  M0012 still wants more (%s); the heaps near by for %s\n", Carried().c_str(), npcID);
    LateRoute::Scavenge(bot, npcID);
    BuildTwo(bot);
  }
  // Only then one that eats into what the dock wants, as its boards are scarce: the heaps give few.
  if (!CampaignBot::Done("M0012")) BuildTwo(bot, true);
  if (!CampaignBot::Done("M0012")) throw std::runtime_error("two facilities could not be built up: " + Carried());
});

const CampaignBot::Registrar kDroneDock("M0013", [](CampaignBot& bot) {
  bot.TravelTo(kCamp);
  // Short of scrap, the spare gear is taken apart a piece at a time, and then the heaps of the fields near by are
  // worked.
  for (int piece = 0;; ++piece) {
    try {
      BuildUp(bot, "3001");
      break;
    } catch (const std::runtime_error&) {
      bot.CloseWindows();
      if (piece < 6 && TakeApartOne(bot)) continue;
      if (piece > 6) throw;
      std::printf("  M0013 wants more than the squad carries (%s); the heaps near by\n", Carried().c_str());
      LateRoute::Scavenge(bot, "3001");
      bot.TravelTo(kCamp);
      piece = 7;
    }
  }
  bot.RestartGame(30);
});

}  // namespace
