// The way out: the gunship's beacon at the camp, Marcus's pass, the run to the aircraft on the Last Strip, and the word
// with Odile back in the camp after the ending.

#include "campaign/Route.Late.h"
#include "combat/CharManager.h"
#include "monsters/factions/FactionBosses.h"
#include "ui/UIWindowControl.h"
#include "ui/framework/UIWindowManager.h"
#include "windows/story/UIWindowDialogue.h"
#include "windows/story/UIWindowEnding.h"
#include "world/WorldMain.h"

namespace {

using namespace LateRoute;

constexpr float kBackOffFromMarcus = 0.6f;  // of the leader's health

const CampaignBot::Registrar kBeacon("M0033", [](CampaignBot& bot) {
  bot.AnswerTheRadio();
  PlayOperation(bot, "WM2");
  Scavenge(bot, "2009");
  Build(bot, "2009");
});

// Marcus holds the yard behind the wall; worn down, he limps out by the far gate with the camera on him, and the road
// past is open once his parting words are read.
const CampaignBot::Registrar kPassGate("M0034", [](CampaignBot& bot) {
  Journey(bot, kPass);
  Advance(bot, {4, 7.5f}, 2);
  const auto marcus = [] {
    for (const Ref<BaseChar>& c : CharManager::Inst()->CharList) {
      if (const auto found = c.As<Monster_Battle_N_APEX_Marcus>()) return found;
    }
    return Ref<Monster_Battle_N_APEX_Marcus>();
  };
  const auto beaten = [&] {
    const auto found = marcus();
    return !found || !found->IsLive() || found->IsEscaping;
  };
  if (!beaten()) Advance(bot, {14, 7.5f}, 2);
  // His bursts take half her health at a time, and he shoots only at her: she steps back from him early, and keeps
  // moving while the crew's guns wear him down.
  const float backOff = std::exchange(bot.BackOffBelow, kBackOffFromMarcus);
  try {
    Fight(bot, beaten, 900);
  } catch (...) {
    bot.BackOffBelow = backOff;
    throw;
  }
  bot.BackOffBelow = backOff;
  bot.Until(
      [&] {
        if (UIWindowManager::IsShow<UIWindowDialogue>()) bot.TalkThrough();
        const auto found = marcus();
        return (!found || !found->IsEscaping) && CampaignBot::InField() && UIWindowControl::This->Enabled;
      },
      180, "Marcus's walk out never ended");
  bot.DismissPopups();
  FightOff(bot);
  Reach(bot, {37, 7.5f}, "M0034");
});

// The aircraft's side ends the mission; the run under the bombs, the ending and its last talk follow, and the squad
// wakes in the camp.
const CampaignBot::Registrar kOut("M1004", [](CampaignBot& bot) {
  Journey(bot, kStrip);
  bot.DismissPopups();
  Advance(bot, {-14, 1.5f}, 0.6f);
  bot.Until([] { return CampaignBot::Done("M1004"); }, 5, "the aircraft's side did not end the last mission");
  // The walk to the aircraft's side may already have read the ending's talk on; either way it ends in the camp.
  bot.Until(
      [&] {
        if (UIWindowManager::IsShow<UIWindowDialogue>()) bot.TalkThrough();
        return bot.MapID() == kCamp && CampaignBot::InField() && !UIWindowManager::IsShow<UIWindowEnding>();
      },
      180, "the squad never woke in the camp after the ending");
});

// Woken where the ending sets the squad down, the leader's first words send her to Odile, whose word is the last of
// the story; the roads kept clear after it are the player's own, and the road ends there.
const CampaignBot::Registrar kHome("M1005", [](CampaignBot& bot) {
  Journey(bot, kCamp);
  bot.UseNPC("4001");
  bot.TalkThrough();
});

}  // namespace
