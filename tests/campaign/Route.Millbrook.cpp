// Millbrook: Tobias and Ines in the farmyard, a skill used, the survivor in the barn's hayloft, the mill pond, and
// the catch grilled back at the camp.

#include "campaign/CampaignBot.h"
#include "player/UserData.h"
#include "player/story/UserGoal.h"
#include "windows/camp/UIWindowNPC_Cooking.h"

namespace {

constexpr const char *kCamp = "Zone_X11Y15", *kFarms = "Zone_X11Y14", *kBarn = "Barn_1F";
constexpr const char* kGrillFish = "51002";  // what the campfire's first dish is grilled from

const CampaignBot::Registrar kTobias("M0006", [](CampaignBot& bot) {
  bot.AnswerTheRadio();
  bot.TravelTo(kFarms);
  bot.UseNPC("10002");
  bot.TalkThrough();
});

const CampaignBot::Registrar kSkill("M0007", [](CampaignBot& bot) {
  // The crew's cards each have a skill; the first that is ready.
  bot.Until(
      [&] {
        for (int slot = 1; slot <= 4 && CampaignBot::Running("M0007"); ++slot) bot.UseSkill(slot);
        return CampaignBot::Done("M0007");
      },
      60, "no member's skill could be used");
});

const CampaignBot::Registrar kInes("M0004", [](CampaignBot& bot) {
  bot.TravelTo(kFarms);
  bot.UseNPC("10003");
  bot.TalkThrough();
  // The farm cleared of its Wilders, and its heaps and piles searched.
  bot.HuntMap();
  bot.LootMap();
});

const CampaignBot::Registrar kHayloft("M0008", [](CampaignBot& bot) {
  bot.TravelTo(kBarn);
  bot.OpenDoor("Hayloft");
  if (!bot.RescueSurvivor()) {
    throw std::runtime_error(Format("nobody was behind the hayloft's door; {0} rescued",
                                    USER::Data()->Goal->GetCount(eGoalType::Survivor)
                                        ? USER::Data()->Goal->GetCount(eGoalType::Survivor)->Count
                                        : -1));
  }
  bot.LootMap();
});

const CampaignBot::Registrar kMillPond("M0008-1", [](CampaignBot& bot) {
  bot.TravelTo(kFarms);
  bot.WalkIntoTrigger("MillPond");
  bot.Until([] { return CampaignBot::Done("M0008-1"); }, 10, "the pond's bank did not count");
  // A fish for the fire, while the squad is at the water: the pond gives more than one kind, and the grill wants its
  // own.
  for (int cast = 0; CampaignBot::Owned(kGrillFish) == 0; ++cast) {
    if (cast == 8) throw std::runtime_error("the pond gave no fish for the grill");
    bot.Fish(1);
  }
});

const CampaignBot::Registrar kGrill("M0009", [](CampaignBot& bot) {
  bot.TravelTo(kCamp);
  bot.OpenFrom<UIWindowNPC_Cooking>("2002");
  bot.TapOn("Info/Foot/Action");
  bot.Until([] { return CampaignBot::Done("M0009"); }, 10, "nothing was cooked");
  bot.CloseWindows();
  // The game is shut for the night and started again from its save.
  bot.RestartGame(60);
});

}  // namespace
