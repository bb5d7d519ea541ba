/*
 * Moves the story along. Counts come in through RecordMissionCount, which stores the shared total
 * and completes the running missions it satisfies; AcceptMission also looks for goals already met
 * and lets those complete after a wait. Completed, delayed and skipped missions meet in Finish,
 * which rewards the squad and accepts the next mission of the chain. Monologues and dialogues feed
 * back into the same path, by accepting missions or, for dialogues, by counting progress.
 */
#include "player/story/MissionManager.h"

#include "combat/CharManager.h"
#include "combat/TeamChar.h"
#include "data/items/ItemInfo.h"
#include "data/missions/MissionInfo.h"
#include "data/story/DialogueInfo.h"
#include "data/story/MonologueInfo.h"
#include "data/story/RadioInfo.h"
#include "data/texts/TextData.h"
#include "foundation/Extension.Collections.h"
#include "foundation/Extension.Text.h"
#include "foundation/GameColor.h"
#include "foundation/GameType.h"
#include "monsters/Event_M1004.h"
#include "player/GameUtil.Inventory.h"
#include "player/GameUtil.Squad.h"
#include "player/GameUtil.Story.h"
#include "player/USER.h"
#include "player/UserData.h"
#include "player/story/UserMissionCounter.h"
#include "player/story/UserStory.h"
#include "presentation/sound/SoundManager.h"
#include "ui/ChatDialog.h"
#include "ui/NOTICE.h"
#include "ui/UIItemRadio.h"
#include "ui/UIPopupMonologue.h"
#include "ui/UIWindowControl.h"
#include "ui/UIWindowWorldMain.h"
#include "ui/framework/UIWindowManager.h"
#include "windows/story/UIWindowDialogue.h"
#include "world/BgManager.h"
#include "world/WorldMain.h"

REGISTER_COMPONENT(MissionManager);

namespace {

constexpr const char* kFinalMissionID = "M1004";

void ShowMissionNotice(std::string_view key, const FormatArg& value, float delay) {
  NOTICE::ShowNews(Extension::GetColorText(STRING::GetFormat(key, value), GameColor::Mission), delay);
}

void ShowProgress() {
  if (WorldMain::IsValid()) WorldMain::Inst()->UpdateWorldMissionRatio();
  if (const auto hud = UIWindowWorldMain::Inst()) hud->UpdateMissionList();
  if (!GameUtil::GetWorldMissionID().empty() && UIWindowControl::This) UIWindowControl::This->UpdateTacticalDesc();
}

// Gives the squad what the dialogue holds, and lists it in a notice. False when there is nothing.
bool GrantRewards(const Shared<const DialogueInfo>& dialogue) {
  // Doubles as the result: each grant adds a line, so an empty text means that nothing was given.
  std::string text;
  if (dialogue->RewardExp > 0) {
    GameUtil::AddExp(dialogue->RewardExp);
    text = STRING::GetFormat("TXT_MISSION_REWARD_EXP",
                             Extension::GetColorText(std::to_string(dialogue->RewardExp), GameColor::Orange));
  }
  for (const RewardItemData& reward : DIALOGUE_INFO::GetRewardItems(dialogue)) {
    GameUtil::AddItem(reward.ID, reward.Count, 0);
    const std::string goods = Format("{0} x{1}", ITEM_INFO::GetName(reward.ID, reward.Quality), reward.Count);
    Extension::AppendBeforeLine(text);
    text += STRING::GetFormat("TXT_MISSION_REWARD_ITEMS",
                              Extension::GetColorText(goods, GameColor::GetGrade(ITEM_INFO::GetItemGrade(reward.ID))));
  }
  if (!text.empty()) NOTICE::Show(text);
  return !text.empty();
}

}  // namespace

void MissionManager::RecordMissionCount(eMissionType type, const std::string& value, double count) {
  const auto missions = GameUtil::GetProgressMissions(type, value);
  if (missions.empty()) return;

  const std::string worldMissionID = GameUtil::GetWorldMissionID();
  const Shared<UserMissionCounter> counter = USER::Data()->MissionCounter;
  // The total including this report: with 3 stored and a count of 1, a mission that asks for 4
  // completes now.
  const double cur = counter->GetCount(type, value, worldMissionID) + count;
  // Stored before anything completes, because completing accepts the next mission, and
  // WaitIfAlreadyMet may read this counter for it. A total that Valid refuses still serves the
  // loop below but is not kept.
  if (MISSION_INFO::Valid(type, value, worldMissionID)) counter->SetCount(type, value, worldMissionID, cur);
  for (const auto& mission : missions) {
    if (cur >= mission->Data->MIssionCount) CompleteMission(mission);
  }
  ShowProgress();
}

bool MissionManager::AcceptMission(const std::string& missionID) {
  Shared<UserMission> mission;
  if (!MISSION_INFO::Valid(missionID) || !USER::StartMission(missionID, mission)) return false;
  if (const auto hud = UIWindowWorldMain::Inst()) hud->AddMission(mission);
  BgManager::UpdateMissionNPC();
  StartNotice(mission->Data, 0, true);
  OnException(mission);
  // A goal already met completes in a routine and not here. With a MsgDelay of 2 the start notice
  // is due at 2 seconds and the completion at 3, so they come in order.
  WaitIfAlreadyMet(mission);
  return true;
}

void MissionManager::StartNotice(const Shared<const MissionInfo>& data, float addDelay, bool isPlaySound) {
  if (!data) return;
  ShowMissionNotice("TXT_ACCEPT_MISSION", STRING::Get(data->MissionName), data->MsgDelay + addDelay);
  if (isPlaySound) SoundManager::PlayDelaySound("S_UI_MISSION_START", data->MsgDelay, true);
}

void MissionManager::ResumeWaits() {
  for (const auto& mission : USER::Story()->Missions) {
    if (mission->IsProgress() && mission->Data) WaitIfAlreadyMet(mission);
  }
}

// Needs mission->Data. The end step and the counter are separate ways to be done, and either is
// enough. With a target of 5, a total of 5 or more counts as met; a target of 1 is left to the
// next report.
void MissionManager::WaitIfAlreadyMet(const Shared<UserMission>& mission) {
  const MissionInfo& row = *mission->Data;
  const bool stepReached =
      !row.EndStoryStepID.empty() && USER::ConfirmStoryStep(row.EndStoryStepID, row.StoryStepState);
  // A target of several is a total of the counter this mission shares, which a mission open beside it may already
  // have brought there. One that asks for a single one asks for it again.
  const bool countReached =
      row.MIssionCount > 1 &&
      USER::Data()->MissionCounter->GetCount(row.MissionType, row.MissionValue, row.WMissionAID) >= row.MIssionCount;
  if (stepReached || countReached) StartRoutine(CompleteLater(mission));
}

// Takes the pointer by value, since a reference could be gone by the time the wait ends. If the
// mission was completed meanwhile, Finish returns at its first test.
Routine MissionManager::CompleteLater(Shared<UserMission> mission) {
  co_await Seconds{mission->Data->MsgDelay + 1};
  CompleteMission(mission);
}

void MissionManager::CompleteMission(Shared<UserMission> mission) { Finish(mission, true); }

void MissionManager::SkipMission(Shared<UserMission> mission) {
  if (!mission || !mission->IsProgress() || !mission->Data) return;
  // Later missions that count the same thing go on from this one's total.
  const MissionInfo& row = *mission->Data;
  const std::string worldMissionID = GameUtil::GetWorldMissionID();
  const Shared<UserMissionCounter> counter = USER::Data()->MissionCounter;
  // Writes the total directly, as RecordMissionCount would complete the mission with its
  // monologue. This has to precede Finish, whose next mission may read the counter.
  if (MISSION_INFO::Valid(row.MissionType, row.MissionValue, worldMissionID)) {
    const double cur = counter->GetCount(row.MissionType, row.MissionValue, worldMissionID);
    // Only ever raises: with a target of 10, a total of 4 becomes 10 and one of 15 stays.
    counter->SetCount(row.MissionType, row.MissionValue, worldMissionID, std::max<double>(cur, row.MIssionCount));
  }
  Finish(mission, false);
}

void MissionManager::Finish(const Shared<UserMission>& mission, bool speak) {
  if (mission->IsComplete()) return;  // Its counter and its end step may both get there.
  const Shared<const MissionInfo> row = mission->Data;
  // Set before the rewards and the next mission, so that a call coming back for this mission is
  // stopped by the test above.
  mission->State = eStoryStepState::End;
  if (const auto hud = UIWindowWorldMain::Inst()) hud->CompleteMission(mission->ID);

  GameUtil::AddExp(row->RewardEXP);
  ShowMissionNotice("TXT_COMPLETE_MISSION", row->RewardEXP, 0.5f);
  SoundManager::PlaySound("S_UI_MISSION_COMPLETE");
  if (speak) ShowMonologue(row->CompleteMonologueID);
  ShowRadio(row->CompleteRadioID);
  // AcceptMission refreshes the mission NPCs itself, so this does it only when no next mission
  // began.
  if (!AcceptMission(row->NextMissionID)) BgManager::UpdateMissionNPC();
  OnException(mission);
}

// Runs at both ends of a mission, and the state tells them apart: AcceptMission calls it in
// progress, which turns the highlight on, and Finish calls it once the state is End, which turns
// it off.
void MissionManager::OnException(const Shared<UserMission>& mission) {
  if (!mission || !mission->Data) return;
  if (mission->Data->MissionType == eMissionType::ActiveSkill && UIWindowControl::This) {
    UIWindowControl::This->SetTeamHighlight(mission->IsProgress());
  }
  if (mission->IsComplete() && mission->ID == kFinalMissionID) Event_M1004::Create();
}

bool MissionManager::ShowMonologue(Ref<BaseChar> c, const std::string& monologueID, float duration, bool warning,
                                   const Texts& args) {
  const auto row = MONOLOGUE_INFO::Get(monologueID);
  // Tested before the once-only list, so that a monologue asked for too early is not used up.
  if (!row || !USER::ConfirmStoryStep(row->StoryStepID, row->StoryStepState)) return false;
  if (row->IsLimit) {
    std::vector<std::string>& spoken = USER::Data()->MonologueList;
    if (Extension::Contains(spoken, monologueID)) return false;
    spoken.push_back(monologueID);
  }
  if (row->IsAddMission) AcceptMission(row->MissionID);
  UIPopupMonologue::Show(c ? c->CharID() : GameType::StartCharID, MONOLOGUE_INFO::GetStrings(row), duration, warning,
                         args);
  return true;
}

bool MissionManager::ShowMonologue(const std::string& monologueID, float duration, bool warning, const Texts& args) {
  return ShowMonologue(CharManager::LeaderInst(), monologueID, duration, warning, args);
}

bool MissionManager::ShowMonologue(const std::string& monologueID, const Texts& args) {
  return ShowMonologue(monologueID, MonologueTime, false, args);
}

void MissionManager::ShowDialogue(IChar* c, std::string npcID, const std::string& dialogueID, bool bottom,
                                  Callback<bool> endCallback, const std::string& sound) {
  const auto row = DIALOGUE_INFO::Get(dialogueID);
  if (!row) return;
  if (row->IsMissionUpdate) RecordMissionCount(row->MissionType);
  if (row->IsRescue) USER::RecordGoalCount(eGoalType::Survivor, 1);
  const bool rewarded = GrantRewards(row);

  // Settled before the count below, so that a talk without a named NPC counts for the character in
  // the row.
  if (npcID.empty()) npcID = row->CharID;
  RecordMissionCount(eMissionType::Talking, npcID);
  if (const auto window = UIWindowManager::Find<UIWindowDialogue>()) {
    window->Show(c, npcID, row, bottom, std::move(endCallback));
  }
  // Comes after the talk is counted, so a mission to talk once to this same character needs
  // another talk.
  if (row->IsAddMission) AcceptMission(row->MissionID);
  if (rewarded) USER::SAVE();
  SoundManager::PlaySound(sound);
}

void MissionManager::ShowDialogue(const std::string& dialogueID, float delay, Callback<bool> endCallback) {
  StartRoutine(ShowDialogueLater(dialogueID, delay, std::move(endCallback)));
}

// The id is held by value to outlast the wait, and the leader is looked up after it, so it is
// whoever leads by then.
Routine MissionManager::ShowDialogueLater(std::string dialogueID, float delay, Callback<bool> endCallback) {
  if (delay > 0) co_await Seconds{delay};
  ShowDialogue(CharManager::LeaderInst().Get(), GameType::StartCharID, dialogueID, false, std::move(endCallback));
}

void MissionManager::ShowRadio(const std::string& radioID) {
  if (USER::Story()->HasRadio(radioID) || !RADIO_INFO::Valid(radioID)) return;
  // Recorded first, so that another call for this message stops at the test above. Without a
  // leader only the chat image is left out.
  USER::Story()->StartRadio(radioID);
  if (const auto leader = CharManager::LeaderInst()) {
    ChatDialog::Play(leader, ChatDialogData::CreateImage("UI_Icon_Radio", 0.55f), {});
  }
  if (const auto hud = UIWindowWorldMain::Inst()) hud->Radio->UpdateRadio();
  SoundManager::PlaySound("S_UI_RADIO_ALARM");
}
