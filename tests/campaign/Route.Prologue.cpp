// The prologue in the Brambles: the kit by the wreck, the first packs on the track, and the call that leads to Odile.

#include "campaign/CampaignBot.h"

namespace {

constexpr const char* kCamp = "Zone_X11Y15";

const CampaignBot::Registrar kKit("M0000", [](CampaignBot& bot) {
  bot.WalkTo(bot.LeaderPos() + Vec2(6, 0), 1);
  bot.UseNPC("1001");
});

// The survey map the crash threw out lies by the track, where the mission line points: picked up, the minimap and the
// world map work from here on.
const CampaignBot::Registrar kSurveyMap("M0000-1", [](CampaignBot& bot) { bot.UseNPC("1002"); });

const CampaignBot::Registrar kTrack("M0001", [](CampaignBot& bot) {
  bot.WalkTo(Vec2(-5, 0), 1);
  bot.FightUntil([] { return CampaignBot::Done("M0001"); });
  // What the packs dropped, and the crate by the track.
  bot.LootMap();
});

const CampaignBot::Registrar kOdile("M0002", [](CampaignBot& bot) {
  bot.AnswerTheRadio();
  bot.TravelTo(kCamp);
  bot.UseNPC("4001");
  bot.TalkThrough();
  // Found the camp: the game is shut and started again from its save.
  bot.RestartGame(30);
});

}  // namespace
