/*
 * Gates story events, tutorial steps and help pages on records in the player's state, then hands
 * what is to be shown to the mission manager or to the window concerned. PlayEvent chooses a row
 * from a fixed table, while CheckTutorial and CheckHelp consult their own record before they act.
 * The mission queries all go through GetWorldMissionID, whose empty text stands for no world
 * mission. The number helpers stand apart: ConvertSymbolNumber shortens an amount and passes it to
 * ConvertCulture for the language's marks.
 */
#include "player/GameUtil.Story.h"

#include "combat/CharManager.h"
#include "combat/TeamChar.h"
#include "data/missions/MissionInfo.h"
#include "data/missions/WorldMissionAInfo.h"
#include "data/texts/TextData.h"
#include "foundation/GameType.h"
#include "player/GameUtil.Camp.h"
#include "player/USER.h"
#include "player/UserData.h"
#include "player/UserOption.h"
#include "player/online/Server.h"
#include "player/story/MissionManager.h"
#include "player/story/UserEvent.h"
#include "player/story/UserStory.h"
#include "player/story/UserTutorial.h"
#include "presentation/sound/SoundManager.h"
#include "ui/UIWindowControl.h"
#include "ui/UIWindowWorldHud.h"
#include "ui/UIWindowWorldMain.h"
#include "windows/menu/UIWindowHelp.h"
#include "world/BgManager.h"
#include "world/WorldMain.h"

namespace {

// Goes through ConfirmStoryStep, so it compares the exact state: a step that has merely started
// does not count.
bool HasEnded(const std::string& stepID) { return USER::ConfirmStoryStep(stepID, eStoryStepState::End); }

// One row ties an event type to its dialogue. A row that leaves out IsDue is due at once, and one
// that leaves out Delay starts without a wait.
struct StoryEvent {
  eEventType Type;
  const char* DialogueID;
  float Delay = 0;  // seconds
  bool (*IsDue)() = [] { return true; };
};

// PlayEvent takes the first row that passes, so if a type gets several rows their order decides
// which dialogue plays.
const StoryEvent kEvents[] = {
    {eEventType::All_Member, "SP1003-01", 0, [] { return GameUtil::IsBaseCamp() && HasEnded("M0004"); }},
    {eEventType::Meet_Boss_SC, "SP1004-01"},
    {eEventType::Meet_Boss_AP, "SP1005-01"},
    {eEventType::Kill_Boss_AP, "SP1006-01"},
    {eEventType::Kill_WD_Queen, "SP1007-01", 3},
    {eEventType::Kill_WD_King, "SP1008-01", 3},
    {eEventType::Kill_Boss_SC, "SP1009-01", 3},
    {eEventType::Repair_O_22, "4001-21-01", 0, [] { return HasEnded("M0019-1") && HasEnded("Join_4001"); }},
    {eEventType::First_WorldMission, "4001-22-01", 0, [] { return USER::GetNPCGrade("3007") >= 1; }},
};

// The leader patches up, and stops limping.
void UseEmergencyKit() {
  // The leader may be absent; the windows below are still updated and the kit still goes, and just
  // the animation and sound are left out.
  const Ref<TeamChar> leader = CharManager::LeaderInst();
  if (leader) leader->UpdateAnimClip();
  if (const auto hud = UIWindowWorldHud::Inst()) hud->UpdateTutorial();
  if (UIWindowControl::This) UIWindowControl::This->UpdateTutorial();
  if (leader) {
    leader->PlayOnce(eAnimClipType::UseItem_03, leader->AnimTrackPlay2(), 0.1f, 0);
    SoundManager::PlaySound("S_UseItem_Medicine_1", leader->NodeRef());
  }
  BgManager::RemoveNPC(GameType::NPC_MEDICALKIT);
}

}  // namespace

namespace GameUtil {

// Type and IsDue are tested before the event record. An event that is not due therefore never
// reaches Check, and a later call can try it again.
void PlayEvent(eEventType type, Callback<> done) {
  for (const StoryEvent& event : kEvents) {
    if (event.Type != type || !event.IsDue() || !USER::Event()->Check(type, event.DialogueID)) continue;
    // The dialogue's bool result is dropped, so `done` runs whichever value it reports. Returning
    // here also keeps the call below from running `done` a second time.
    return MissionManager::Inst()->ShowDialogue(event.DialogueID, event.Delay, {Unowned, [done](bool) { done(); }});
  }
  done();
}

// Check decides whether the step goes ahead; on false nothing is refreshed or removed, so repeated
// calls from the same place are harmless.
void CheckTutorial(eTutorialType type) {
  using enum eTutorialType;
  if (!USER::Tutorial()->Check(type)) return;
  switch (type) {
    case Found_Basecamp:
      return;
    case Show_Shop:
      if (const auto hud = UIWindowWorldHud::Inst()) hud->UpdateShop();
      return;
    case Show_Production:
      if (const auto hud = UIWindowWorldHud::Inst()) hud->UpdateProduct();
      return;
    case Interaction_EmergencyKit:
      return UseEmergencyKit();
    case Interaction_Map:
      if (const auto window = UIWindowWorldMain::Inst()) window->Refresh();
      return BgManager::RemoveNPC(GameType::NPC_MAP);
    case Open_FireType:
      // The cast discards the monologue's result, which lets a void function return the call in
      // one line.
      return void(MissionManager::Inst()->ShowMonologue("SP0010"));
    case Throw_Grenade:
      return void(MissionManager::Inst()->ShowMonologue("SP0011"));
  }
}

void CheckHelp(const std::string& helpID) {
  // A reference into the player's data: the push below changes the saved list itself, and it
  // reaches the disk with the next save.
  std::vector<std::string>& shown = USER::Data()->HelpCheckList;
  if (helpID.empty() || std::find(shown.begin(), shown.end(), helpID) != shown.end()) return;
  shown.push_back(helpID);
  if (const auto window = UIWindowManager::Find<UIWindowHelp>()) window->Show(helpID);
}

std::string GetWorldMissionID() {
  // WorldMain is asked for its instance only after IsValid; outside the world the handle is null
  // and the id comes out empty.
  const Shared<const WorldMissionAInfo> mission = WorldMain::IsValid() ? WorldMain::Inst()->WorldMissionData : nullptr;
  return mission ? mission->WMissionAID : "";
}

std::vector<Shared<UserMission>> GetProgressMissions() { return USER::Story()->GetProgressList(GetWorldMissionID()); }

std::vector<Shared<UserMission>> GetProgressMissions(eMissionType type, const std::string& missionValue) {
  std::vector<Shared<UserMission>> missions = GetProgressMissions();
  // The list is this call's own, so erasing from it takes nothing out of the story's records.
  std::erase_if(missions, [&](const Shared<UserMission>& mission) {
    return mission->Data->MissionType != type || mission->Data->MissionValue != missionValue;
  });
  return missions;
}

bool HasProgressMission(eMissionType type) { return USER::Story()->HasProgress(type, GetWorldMissionID()); }

// Callers that need several keys in the same moment can pass different offsets to tell them apart.
int64_t CreateKey(int offset) { return SERVER::UtcNow() + offset; }

// The length of the decimal text picks the unit: 999 has three characters and stays "999", while
// 1500000 has seven and becomes "1.5M".
std::string ConvertSymbolNumber(int64_t number) {
  struct Unit {
    size_t Length;  // of the number's text, from which on it is used
    float Size;
    const char* Symbol;
  };
  std::string text = std::to_string(number);
  // Largest unit first, because a ten-digit number also meets the shorter lengths and would
  // otherwise be shown in K.
  for (const Unit unit : {Unit{10, 1e9f, "B"}, Unit{7, 1e6f, "M"}, Unit{4, 1e3f, "K"}}) {
    if (text.size() >= unit.Length)
      return ConvertCulture(Format("{0:F1}{1}", static_cast<float>(number) / unit.Size, unit.Symbol));
  }
  return text;
}

// Only a point between two digits is a decimal point: "St. 2" keeps its abbreviation. A percent sign that follows a
// digit takes the language's own form, which may stand apart from the number.
std::string ConvertCulture(std::string val) {
  // A text missing from the table gives its key, and leaves the number as it is.
  const auto setting = [](std::string_view key) {
    std::string text = STRING::Get(key);
    return text == key ? std::string() : text;
  };
  const std::string mark = setting("TXT_DECIMAL_MARK"), percent = setting("TXT_PERCENT_SIGN");
  // An empty setting counts as the default mark, so a language without these texts gets the input
  // back unchanged.
  const bool sameMark = mark.empty() || mark == ".", samePercent = percent.empty() || percent == "%";
  if (sameMark && samePercent) return val;
  // Compares plain bytes with '0' to '9'. It does no bounds check, so the conditions on i must
  // come before it in the tests below.
  const auto isDigit = [&val](size_t i) { return val[i] >= '0' && val[i] <= '9'; };
  std::string shown;
  for (size_t i = 0; i < val.size(); ++i) {
    // With "," as the mark, "1.5" becomes "1,5". A point at the start or end of the text has no
    // digit on both sides and stays.
    const bool isPoint = val[i] == '.' && i > 0 && i + 1 < val.size() && isDigit(i - 1) && isDigit(i + 1);
    const bool isPercent = val[i] == '%' && i > 0 && isDigit(i - 1);
    if (isPoint && !sameMark) {
      shown += mark;
    } else if (isPercent && !samePercent) {
      shown += percent;
    } else {
      shown += val[i];
    }
  }
  return shown;
}

bool UseBlood(eMonsterSubType subType) {
  return subType == eMonsterSubType::Furry || subType == eMonsterSubType::Human || subType == eMonsterSubType::Wilder;
}

// The message is passed as an argument, not as the format, so braces inside it are printed as they
// are.
void ErrorNotice(const std::string& message) { Log::Info("{0}", message); }

}  // namespace GameUtil
