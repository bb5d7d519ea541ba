/*
 * Draws the options and runs the longer actions behind the pause buttons. Show refreshes each
 * part, and option handlers write to USER::Option and redraw. Cloud saving goes from OnDataSave
 * through ClaimRestore to SaveData; cloud loading goes from OnDataLoad through LoadData to
 * OnLoadAnswer, which leaves the copy in CloudManager for the loading that follows. Both
 * cool-downs are kept as end times on Clock::RealNow, where 0 means none, and UpdateTimes counts
 * them down each frame.
 */
#include "windows/menu/UIWindowPause.h"

#include "combat/CharManager.h"
#include "data/maps/ZoneInfo.h"
#include "data/missions/GoalInfo.h"
#include "data/texts/TextData.h"
#include "engine/Engine.h"
#include "engine/gui/GuiLabel.h"
#include "engine/gui/GuiSlider.h"
#include "engine/system/Device.h"
#include "foundation/Extension.Parse.h"
#include "foundation/Extension.Text.h"
#include "foundation/GameType.h"
#include "foundation/Util.Device.h"
#include "foundation/Util.Random.h"
#include "foundation/Util.Scene.h"
#include "foundation/Util.Time.h"
#include "foundation/startup/LoadingUtil.h"
#include "player/USER.h"
#include "player/UserData.h"
#include "player/UserOption.h"
#include "player/online/CloudManager.h"
#include "player/online/RestoreData.h"
#include "player/online/Server.h"
#include "player/online/SocialServiceManager.h"
#include "player/save/User.h"
#include "player/story/UserGoal.h"
#include "player/story/UserTutorial.h"
#include "presentation/sound/SoundManager.h"
#include "ui/MESSAGE.h"
#include "ui/NOTICE.h"
#include "ui/notices/UIWindowWaiting.h"
#include "windows/menu/UIWindowAbout.h"
#include "windows/menu/UIWindowHelp.h"
#include "windows/story/UIWindowOpening.h"
#include "windows/title/UIWindowLanguage.h"
#include "windows/title/UIWindowSpec.h"
#include "world/BgManager.h"
#include "world/CameraFollow.h"
#include "world/FogManager.h"
#include "world/Gate.h"
#include "world/MapData.h"
#include "world/MinimapCamera.h"
#include "world/WorldMain.h"

REGISTER_COMPONENT(UIWindowPause);

namespace {

constexpr int64_t kMsPerMinute = 60'000;

void Toast(std::string_view key) { NOTICE::Show(STRING::Get(key), 0, 0, 4); }
void Box(std::string_view key, MESSAGE::CallbackDelegate callback = {}) {
  MESSAGE::Show(eMessageType::OK, STRING::Get(key), std::move(callback));
}

Shared<UserOption> Option() { return USER::Option(); }

// A stored time of the server clock as the player reads it.
std::string LocalTime(int64_t utcMs) { return Util::GetLocalTimeText(Util::MsToDateTime(utcMs)); }

}  // namespace

void UIWindowPause::Describe(Schema<UIWindowPause>& schema) {
  schema.Inherit<UIWindow>();
  FIELDS(LabelLanguage, LabelSpec, LabelJoystick, LabelDmgDisplay, SliderSound, SliderMusic, LabelUID, BtnRestore,
         BtnSave, BtnLoad, LoadCooltime, LabelLoadCooltime, BtnCopyUID, BtnEscape, EscapeCooltime, LabelEscapeCooltime,
         SocialURL, BtnSocial);
  OPERATIONS(OnLanguage, OnSpec, OnSound, OnMusic, OnJoystick, OnDmgDisplay, OnRestore, OnDataSave, OnDataLoad,
             OnCopyUID, OnRanking, OnAchievements, OnHelp, OnAbout, OnSocial, OnOpening, OnEscape, OnSave, OnExit);
}

bool UIWindowPause::IsOnline() { return Util::IsNetworkAble(false) && CloudManager::Activated(); }

// IsOnline comes first because it tests CloudManager::Activated, and the instance is used after
// that test has passed.
bool UIWindowPause::IsCloudReady() {
  return IsOnline() && SocialServiceManager::IsLogin() && CloudManager::Inst()->IsValidUser();
}

void UIWindowPause::Show() {
  UIWindow::Show();
  Util::SetActive(BtnSocial, !SocialURL.empty());
  UpdateLanguage();
  UpdateSpec();
  UpdateSound();
  UpdateMusic();
  UpdateJoystick();
  UpdateDmgDisplay();
  UpdateRestore();
  UpdateUID();
  InitLoadTime();
  UpdateEscape(true);
  UpdateRanking();
  // Comes last, since the updates above change label texts and switch nodes on and off.
  RebuildLayoutGroups();
}

void UIWindowPause::UpdateLanguage() { LabelLanguage->Text = Option()->CurLanguageString(); }

void UIWindowPause::UpdateSpec() {
  switch (Option()->Spec) {
    case eSpec::LOW:
      LabelSpec->Text = STRING::Get("TXT_UI_LOW");
      break;
    case eSpec::VERYHIGH:
      LabelSpec->Text = STRING::Get("TXT_UI_VERYHIGH");
      break;
    case eSpec::HIGH:
      LabelSpec->Text = STRING::Get("TXT_UI_HIGH");
      break;
    default:
      break;
  }
}

// The option goes into the slider here; OnSound carries it back and tells SoundManager.
void UIWindowPause::UpdateSound() { SliderSound->SetValueSilently(Option()->SoundScale); }
void UIWindowPause::UpdateMusic() { SliderMusic->SetValueSilently(Option()->MusicScale); }

void UIWindowPause::UpdateJoystick() {
  LabelJoystick->Text = STRING::Get(Option()->IsFixJoystick ? "TXT_JOYSTICK_FIX" : "TXT_JOYSTICK_MOVE");
}

void UIWindowPause::UpdateDmgDisplay() {
  LabelDmgDisplay->Text = STRING::Get(Option()->IsDmgDisplay ? "TXT_ON" : "TXT_OFF");
}

void UIWindowPause::UpdateRestore() { BtnRestore->SetActive(false); }

void UIWindowPause::UpdateUID() {
  // Needs no network, unlike IsCloudReady: the id stays on show while the player is offline.
  const bool shown = CloudManager::Activated() && SocialServiceManager::IsLogin();
  LabelUID->GetNode().SetActive(shown);
  if (shown) LabelUID->Text = Format("UID: {0}", CloudManager::Inst()->UserId());
}

void UIWindowPause::OnLanguage() { UIWindowManager::Show<UIWindowLanguage>(); }
void UIWindowPause::OnSpec() { UIWindowManager::Show<UIWindowSpec>(); }

void UIWindowPause::OnSound() {
  Option()->SoundScale = SliderSound->Value();
  SoundManager::UpdateSoundOption();
}

void UIWindowPause::OnMusic() {
  Option()->MusicScale = SliderMusic->Value();
  SoundManager::UpdateMusicOption();
}

void UIWindowPause::OnJoystick() {
  Option()->IsFixJoystick = !Option()->IsFixJoystick;
  UpdateJoystick();
}

void UIWindowPause::OnDmgDisplay() {
  Option()->IsDmgDisplay = !Option()->IsDmgDisplay;
  UpdateDmgDisplay();
}

void UIWindowPause::OnCopyUID() {
  if (!CloudManager::Activated()) return Toast(GameType::MsgSocialLoginFail);
  // Taken from CloudManager and not from the label, so the "UID: " prefix is not copied.
  Util::Clipboard(CloudManager::Inst()->UserId());
  Toast("TXT_COPY_UID_MSG");
}

// Cloud save: confirm, claim what the operators restored, then write the copy.
void UIWindowPause::OnDataSave() {
  if (!IsOnline()) return Box("TXT_WARNING_NETWORK");
  // A missing network is told to the player above; a missing sign-in or user ends the request
  // without a message.
  if (!SocialServiceManager::IsLogin() || !CloudManager::Inst()->IsValidUser()) return;
  MESSAGE::Show(eMessageType::OKCancel, STRING::Get("TXT_SOCIAL_SAVE_CONFIRM"),
                {this, [this](eMessageResultType answer) {
                   if (answer != eMessageResultType::OK) return;
                   UIWindowWaiting::SHOW(STRING::Get("TXT_SOCIAL_SAVING"));
                   ClaimRestore();
                 }});
}

// Has three ways on. With nothing to claim, the upload starts with no follow-up. An unreadable
// claim stops before the upload. A granted claim is saved, its names are gathered, and they are
// shown after the upload has been answered. The waiting popup from OnDataSave stays up until
// SaveData's answer or the unreadable case closes it.
void UIWindowPause::ClaimRestore() {
  using eClaim = RestoreData::eClaim;
  RestoreData::Claim({this, [this](eClaim claim, std::vector<std::string> names) {
                        if (claim == eClaim::Nothing) return SaveData({});
                        if (claim == eClaim::Unreadable) {
                          // Nothing was granted, so nothing is uploaded: the copy in the cloud stays as it was.
                          UIWindowManager::Close<UIWindowWaiting>();
                          return Box("TXT_SOCIAL_SAVE_ERROR");
                        }
                        // Comes before the upload, so saving what was granted does not hang on the
                        // cloud's answer.
                        USER::SAVE(true);
                        std::string list;
                        for (const std::string& name : names) {
                          Extension::AppendBeforeLine(list, 1);
                          list += name;
                        }
                        const std::string text =
                            list.empty() ? "" : Format("{0}\n\n{1}", list, STRING::Get("TXT_RESTORED_PRODUCT"));
                        // The text is copied into the callback because the names and the list are
                        // gone by the time the upload answers.
                        SaveData({this, [text] { MESSAGE::Show(eMessageType::OK, text); }});
                      }});
}

// The save is turned into JSON at the moment of the call, so later play is not in the copy. The
// callback runs when the result box is answered, after a failed upload as well as a good one, and
// an empty callback is skipped.
void UIWindowPause::SaveData(::Callback<> callback) {
  UIWindowWaiting::SHOW(STRING::Get("TXT_SOCIAL_SAVING"));
  CloudManager::Inst()->SetAsync(USER::ToJson(), {this, [callback = std::move(callback)](bool success) mutable {
                                                    UIWindowManager::Close<UIWindowWaiting>();
                                                    Box(success ? "TXT_SOCIAL_SAVE_COMPLETE" : "TXT_SOCIAL_SAVE_ERROR",
                                                        {Unowned, [callback](eMessageResultType) {
                                                           if (callback) callback();
                                                         }});
                                                  }});
}

// Draws what is known at once, then asks the cloud for the last load time. Once an answer has
// come, later calls do not ask again. A failed or empty answer also counts: the ServerLoadedTime
// already in the user data is then used.
void UIWindowPause::InitLoadTime() {
  UpdateLoadTime(true);
  if (IsInitLoadTime || !IsCloudReady()) return;
  CloudManager::Inst()->GetUserData("userDatas", "ServerLoadedTime", {this, [this](bool success, std::string raw) {
                                                                        if (success && !raw.empty()) {
                                                                          USER::Data()->ServerLoadedTime =
                                                                              Extension::ToInt64(raw);
                                                                        }
                                                                        IsInitLoadTime = true;
                                                                        UpdateLoadTime(true);
                                                                      }});
}

// Until InitLoadTime has its answer, the button stays hidden behind a "--:--" label. After that,
// the end is worked out in server milliseconds and moved onto the local real-time clock. If the
// cool time were 30 minutes, a load at 1,000,000 ms would end at 2,800,000; with the server at
// 2,500,000, 300 seconds remain, and at RealNow 50 LoadEndTime becomes 350.
void UIWindowPause::UpdateLoadTime(bool update) {
  if (!IsInitLoadTime) {
    BtnLoad->SetActive(false);
    LoadCooltime->SetActive(true);
    LabelLoadCooltime->Text = STRING::GetFormat("TXT_COOL_TIME_LOAD_DATA", "--:--");
    LoadEndTime = 0;
    return;
  }
  const int64_t end = USER::Data()->ServerLoadedTime + GameType::ServerLoadCoolTime * kMsPerMinute;
  const float remaining = static_cast<float>(end - SERVER::UtcNow()) / 1000;
  LoadEndTime = remaining > 0 ? Clock::RealNow() + remaining : 0;
  BtnLoad->SetActive(LoadEndTime == 0);
  LoadCooltime->SetActive(LoadEndTime > 0);
  if (update) UpdateTimes();
}

void UIWindowPause::UpdateEscape(bool update) {
  // An end that has passed becomes 0, the value that the button and UpdateTimes take as no
  // cool-down.
  if (EscapeEndTime - Clock::RealNow() <= 0) EscapeEndTime = 0;
  BtnEscape->SetActive(EscapeEndTime == 0);
  EscapeCooltime->SetActive(EscapeEndTime > 0);
  if (update) UpdateTimes();
}

void UIWindowPause::UpdateTimes() {
  const float now = Clock::RealNow();
  if (EscapeEndTime > 0) {
    const float left = EscapeEndTime - now;
    if (left > 0) {
      LabelEscapeCooltime->Text = STRING::GetFormat("TXT_COOL_TIME_ESCAPE", left);
    } else {
      // UpdateEscape sets the end to 0 and brings the button back. It also calls UpdateTimes
      // again, which then skips this block, so the two do not go round forever.
      UpdateEscape(true);
    }
  }
  if (LoadEndTime > 0) {
    const float left = LoadEndTime - now;
    if (left > 0) {
      LabelLoadCooltime->Text = STRING::GetFormat("TXT_COOL_TIME_LOAD_DATA", Util::GetTimeText_MS(left));
    } else {
      // Works the end out afresh from the server clock instead of just clearing it. If the server
      // still counts time left, a new LoadEndTime is set and the countdown goes on.
      UpdateLoadTime(true);
    }
  }
}

// Cloud load: the server clock decides the cool-down, then the copy is read and confirmed.
void UIWindowPause::OnDataLoad() {
  if (!IsOnline()) return Box("TXT_WARNING_NETWORK");
  // Without IsInitLoadTime the last load time is not known yet, and the cool-down below could not
  // be judged.
  if (!SocialServiceManager::IsLogin() || !CloudManager::Inst()->IsValidUser() || !IsInitLoadTime) return;
  UIWindowWaiting::SHOW(STRING::Get("TXT_SOCIAL_LOADING"));
  Server::Inst()->LoadData({this, [this](bool success) {
                              if (!success) {
                                UIWindowManager::Close<UIWindowWaiting>();
                                return Box("TXT_SOCIAL_LOAD_ERROR");
                              }
                              const int64_t end =
                                  USER::Data()->ServerLoadedTime + GameType::ServerLoadCoolTime * kMsPerMinute;
                              // The countdown on the button is for display; this test on the
                              // server clock decides. When it refuses, the button is redrawn with
                              // the time that is left.
                              if (SERVER::UtcNow() < end) {
                                UIWindowManager::Close<UIWindowWaiting>();
                                return UpdateLoadTime(true);
                              }
                              // The waiting popup is left up here, and OnLoadAnswer closes it.
                              LoadData();
                            }});
}

void UIWindowPause::LoadData() {
  CloudManager::Inst()->GetAsync({this, [this](bool success) { OnLoadAnswer(success); }});
}

// Checks the downloaded copy and asks before using it. CloudManager holds the raw text throughout,
// and each way out that does not load must clear it: a failed or empty answer, an unreadable save,
// a save without a time, and a Cancel. An OK leaves it there for the loading that NowLoading
// starts.
void UIWindowPause::OnLoadAnswer(bool success) {
  UIWindowManager::Close<UIWindowWaiting>();
  const std::string raw = CloudManager::LoadedData().value_or("");
  if (!success || raw.empty()) {
    CloudManager::ClearLoadedData();
    return Box("TXT_SOCIAL_LOAD_ERROR");
  }
  // Serves to prove that the text can be read and to give the time for the question; it is dropped
  // when the method ends.
  UserData copy;
  try {
    const Json json = Json::Parse(raw);
    // A bare number or an array is valid JSON too, but not a save.
    if (!json.IsObject()) json.Reject("a save is an object");
    FromJson(copy, json);
  } catch (const JsonError& error) {
    // Kept, it would stand in for the local save at the next start without being confirmed.
    Log::Warning("The cloud save cannot be read: {0}", error.what());
    CloudManager::ClearLoadedData();
    return Box("TXT_SOCIAL_LOAD_ERROR");
  }
  if (copy.ServerSavedTime <= 0) return CloudManager::ClearLoadedData();
  const std::string text = STRING::GetFormat("TXT_SOCIAL_LOAD_SAVED_GAME", LocalTime(copy.ServerSavedTime)) + "\n\n" +
                           STRING::Get("TXT_SOCIAL_LOAD_CONFIRM");
  MESSAGE::Show(eMessageType::OKCancel, text, {Unowned, [](eMessageResultType answer) {
                                                 if (answer == eMessageResultType::OK) {
                                                   LoadingUtil::NowLoading("Load");
                                                 } else {
                                                   CloudManager::ClearLoadedData();
                                                 }
                                               }});
}

// Sends the player's count for each goal that has a leaderboard, at most once per RankInterval and
// not while answers are outstanding. RankRequest starts at the full number of rows and falls for
// each row not sent and each answer. With 5 rows of which 3 are sent, it goes from 5 to 3 in the
// loop and to 0 with the third answer.
void UIWindowPause::UpdateRanking() {
  if (RankRequest != 0 || Clock::RealNow() < RankRequestTime) return;
  std::vector<Shared<const GoalInfo>> rows;
  for (const auto& row : GOAL_INFO::All()) {
    if (!row->LinkRankID.empty()) rows.push_back(row);
  }
  // Set before the first report, so an answer that comes during the loop cannot bring the count
  // below zero.
  RankRequest = static_cast<int>(rows.size());
  RankRequestTime = Clock::RealNow() + RankInterval;
  for (const auto& row : rows) {
    const auto count = USER::Data()->Goal->GetCount(row->GoalType);
    // A goal with no count or a count of 0 is not reported. ReportScore must not run its callback
    // when it returns false, or the row would be taken off twice.
    const bool sent = count && count->Count > 0 &&
                      SocialServiceManager::Inst()->ReportScore(row->LinkRankID, Math::ToInt64(count->Count),
                                                                {this, [this](bool) { --RankRequest; }});
    if (!sent) --RankRequest;
  }
}

void UIWindowPause::OnRanking() { StartRoutine(_Ranking()); }

Routine UIWindowPause::_Ranking() {
  if (RankRequest != 0) {
    UIWindowWaiting::SHOW(STRING::Get("TXT_SOCIAL_UPDATE_RANK"), RankWaitClose);
    // The wait ends when the count is 0. RankWaitClose limits the popup and not this wait.
    co_await Until{[this] { return RankRequest == 0; }};
    UIWindowManager::Close<UIWindowWaiting>();
  }
  SocialServiceManager::Inst()->ShowLeaderboardUI();
}

void UIWindowPause::OnAchievements() { SocialServiceManager::Inst()->ShowAchievementsUI(); }
void UIWindowPause::OnHelp() { UIWindowManager::Show<UIWindowHelp>(); }
void UIWindowPause::OnAbout() { UIWindowManager::Show<UIWindowAbout>(); }

void UIWindowPause::OnSocial() {
  if (!SocialURL.empty()) Device::OpenAddress(SocialURL);
}

void UIWindowPause::OnOpening() {
  if (const auto opening = UIWindowManager::Find<UIWindowOpening>()) opening->ShowOpening(false, {});
}

void UIWindowPause::OnEscape() {
  MESSAGE::Show(eMessageType::OKCancel, STRING::Get("TXT_MSG_ESCAPE"), {this, [this](eMessageResultType answer) {
                                                                          if (answer == eMessageResultType::OK) {
                                                                            DoEscape();
                                                                          }
                                                                        }});
}

// Picks a place for the squad, then moves it there. The first case that fits wins: the map's start
// position, the zone's own escape location in a world mission, or the far side of a random gate,
// with gates out of the fog preferred.
void UIWindowPause::DoEscape() {
  std::optional<Vec2> point;
  const auto world = WorldMain::Inst();
  const auto bg = BgManager::Inst();
  if (USER::Tutorial()->IsAfterFall() && !BgManager::IsInside()) {
    point = Extension::ToVector2(MapCommonData::Load()->StartPos);
  } else if (world && world->CurWorldMode == eWorldMode::WorldMission && bg && bg->ZoneData) {
    point = Vec2(bg->ZoneData->WMEscapeLocation);
  } else if (bg) {
    std::vector<Vec3> open, all;
    for (const auto& gate : bg->Gates) {
      if (!gate) continue;
      Vec3 to = gate->LinkPos();
      // The final point is a Vec2 and has no z, so this matters to the fog test alone.
      to.z = 0;
      all.push_back(to);
      if (!FogManager::Inst()->IsFog(to)) open.push_back(to);
    }
    // Under fog everywhere, any gate will do rather than none.
    const std::vector<Vec3>& pool = open.empty() ? all : open;
    if (!pool.empty()) point = Vec2(pool[Util::RandRange(0, static_cast<int>(pool.size()) - 1)]);
  }
  // With no place to go, nothing moves and no cool-down starts.
  if (!point) return;
  // The squad moves first; the camera, minimap and background are then forced to update with it in
  // its new place.
  CharManager::Inst()->MoveTeams(*point, false);
  CameraFollow::ForceUpdate();
  MinimapCamera::ForceUpdate();
  BgManager::ForceUpdate();
  // At RealNow 100 the end is 400. It is kept in this window object and not in the save.
  EscapeEndTime = Clock::RealNow() + EscapeCoolTime;
  UpdateEscape(true);
}

void UIWindowPause::OnSave() {
  const SaveOutcome outcome = User::Inst()->SaveAsked();
  if (outcome == SaveOutcome::Saved) return Toast("TXT_SAVE_COMPLETE");
  Box(User::FailureKey(outcome));
}

// A save that fails does not quit: the player is asked whether to quit without it.
void UIWindowPause::OnExit() {
  MESSAGE::Show(eMessageType::OKCancel, STRING::Get("TXT_EXIT_GAME"),
                {Unowned, [](eMessageResultType answer) {
                   // Neither answer handler captures the window, so quitting does not depend on it
                   // still being there.
                   if (answer != eMessageResultType::OK) return;
                   const SaveOutcome outcome = User::Inst()->SaveAsked();
                   if (outcome == SaveOutcome::Saved) return Engine::Quit();
                   MESSAGE::Show(eMessageType::OKCancel,
                                 STRING::Get(User::FailureKey(outcome)) + "\n\n" + STRING::Get("TXT_SAVE_FAILED_QUIT"),
                                 {Unowned, [](eMessageResultType quit) {
                                    if (quit == eMessageResultType::OK) Engine::Quit();
                                  }});
                 }});
}
