// Mending the camp: the storage, old gear taken apart for scrap, two facilities built up, and the drone's dock.

#include "campaign/CampaignBot.h"
#include "data/items/ItemInfo.h"
#include "data/texts/TextData.h"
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
  if (!UIWindowManager::IsShow<UIWindowRepair>()) bot.TapOn("Menu/Upgrade");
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

const CampaignBot::Registrar kTakeApart("M0011", [](CampaignBot& bot) {
  // The first piece of gear in the backpack that can be taken apart.
  bot.CloseWindows();
  bot.TapOn("UIWindowWorldHud/Backpack");
  bot.Until([] { return UIWindowManager::IsShow<UIWindowInventory>(); }, 3, "the backpack did not open");
  const auto backpack = UIWindowManager::Find<UIWindowInventory>();
  std::string gear;
  for (const auto& cell : backpack->LayoutItemList) {
    if (cell && cell->Data && cell->Data->Data && cell->Data->Data->IsDisassemble) gear = cell->Data->ID;
  }
  if (gear.empty()) throw std::runtime_error("nothing in the backpack can be taken apart");
  bot.TapBackpackCell(gear);
  bot.TapOn(STRING::Get("TXT_ITEMINFO_DISASSEMBLE"));
  bot.Until(MESSAGE::IsShow, 2, "taking it apart asked nothing");
  bot.TapOn("UIWindowMessage/OK");
  bot.Until([] { return CampaignBot::Done("M0011"); }, 5, "the gear was not taken apart");
  bot.CloseWindows();
});

const CampaignBot::Registrar kTwoFacilities("M0012", [](CampaignBot& bot) {
  bot.TravelTo(kCamp);
  // The cheapest first: the bunks, the fire, the workshop, then what still lies broken.
  for (const char* npcID : {"2006", "2005", "2002", "2001", "2004", "2008"}) {
    if (CampaignBot::Done("M0012")) break;
    try {
      BuildUp(bot, npcID);
    } catch (const std::runtime_error&) {
      bot.CloseWindows();
    }
  }
  if (!CampaignBot::Done("M0012")) throw std::runtime_error("two facilities could not be built up: " + Carried());
});

const CampaignBot::Registrar kDroneDock("M0013", [](CampaignBot& bot) {
  bot.TravelTo(kCamp);
  BuildUp(bot, "3001");
  bot.RestartGame(30);
});

}  // namespace
