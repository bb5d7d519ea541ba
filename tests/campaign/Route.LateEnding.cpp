// The way out: the gunship's beacon at the camp, Marcus's pass, and the run to the aircraft on the Last Strip.

#include "campaign/Route.Late.h"
#include "ui/framework/UIWindowManager.h"
#include "windows/story/UIWindowDialogue.h"
#include "windows/story/UIWindowEnding.h"
#include "world/WorldMain.h"

namespace {

using namespace LateRoute;

const CampaignBot::Registrar kBeacon("M0033", [](CampaignBot& bot) {
  bot.AnswerTheRadio();
  Scavenge(bot, "2009");
  Build(bot, "2009");
});

// Marcus holds the yard behind the wall; worn down, he limps out by the far gate, and the road past is open.
const CampaignBot::Registrar kPassGate("M0034", [](CampaignBot& bot) {
  Journey(bot, kPass);
  Advance(bot, {4, 7.5f}, 2);
  Fight(
      bot,
      [] {
        return CampaignBot::Done("M0034") ||
               (CampaignBot::EnemiesWithin(16) == 0 && CampaignBot::LeaderPos().x > 8 && CampaignBot::InField());
      },
      900);
  bot.Until([] { return CampaignBot::InField(); }, 120, "Marcus's walk out never ended");
  bot.DismissPopups();
  Reach(bot, {37, 7.5f}, "M0034");
});

// The aircraft's side ends the mission; the run under the bombs, the ending and its last talk follow, and the squad
// wakes in the camp.
const CampaignBot::Registrar kOut("M1004", [](CampaignBot& bot) {
  bot.AnswerTheRadio();
  Journey(bot, kStrip);
  Advance(bot, {-14, 1.5f}, 0.6f);
  bot.Until([] { return CampaignBot::Done("M1004"); }, 5, "the aircraft's side did not end the last mission");
  bot.Until([] { return UIWindowManager::IsShow<UIWindowEnding>(); }, 60, "the ending never came");
  bot.Until(
      [&] {
        if (UIWindowManager::IsShow<UIWindowDialogue>()) bot.TalkThrough();
        return bot.MapID() == kCamp && CampaignBot::InField() && !UIWindowManager::IsShow<UIWindowEnding>();
      },
      180, "the squad never woke in the camp after the ending");
});

}  // namespace
