// Lantern: the bunks and the workshop, the camp's first two lessons.

#include "campaign/CampaignBot.h"
#include "data/items/ItemInfo.h"
#include "data/texts/TextData.h"
#include "windows/camp/UIWindowNPCBed.h"
#include "windows/camp/UIWindowProduction.h"

namespace {

constexpr const char *kScrap = "50001", *kCircuits = "50004", *kLight = "34001";

const CampaignBot::Registrar kBunks("M0003", [](CampaignBot& bot) {
  bot.LootAround(20);
  bot.Sleep();
});

const CampaignBot::Registrar kLightMount("M0005", [](CampaignBot& bot) {
  // Three scrap and a board: the board was Odile's, the scrap lies about the camp.
  if (CampaignBot::Owned(kScrap) < 3) bot.LootAround(40);
  if (CampaignBot::Owned(kScrap) < 3 || CampaignBot::Owned(kCircuits) < 1) {
    throw std::runtime_error(Format("the light wants 3 scrap and a board; the squad has {0} and {1}",
                                    CampaignBot::Owned(kScrap), CampaignBot::Owned(kCircuits)));
  }
  bot.OpenFrom<UIWindowProduction>("2004");
  bot.TapTextStartingWith(STRING::Get("TXT_PRODUCT_PARTS") + " (");
  bot.TapOn(ITEM_INFO::GetName(ITEM_INFO::Get(kLight), 0, false));
  bot.TapOn("Info/Foot/Action");
  bot.Until([] { return CampaignBot::Done("M0005"); }, 10, "the light was not made");
  bot.CloseWindows();
  bot.RestartGame(30);
});

}  // namespace
