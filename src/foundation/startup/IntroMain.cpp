/*
 * Runs the start-up behind the title as one routine: cloud data, sign-in, version check, then the
 * shop. A step that needs a reply raises `IsWaiting`, hands out a callback that lowers it, and
 * polls until then. The flag is shared, so only one request may be open at a time, which running
 * the steps in sequence ensures. The reply's value is ignored, so a failed login does not stop the
 * start.
 */
#include "foundation/startup/IntroMain.h"

#include "data/texts/TextData.h"
#include "foundation/startup/TitleBG.h"
#include "player/USER.h"
#include "player/UserShop.h"
#include "player/online/CloudManager.h"
#include "player/online/Server.h"
#include "player/online/SocialServiceManager.h"
#include "player/online/VersionChecker.h"
#include "player/save/User.h"
#include "presentation/sound/SoundManager.h"
#include "ui/MESSAGE.h"
#include "windows/title/UIWindowIntroMain.h"

REGISTER_COMPONENT(IntroMain);

void IntroMain::Describe(Schema<IntroMain>& schema) { FIELDS(MyTitle); }

void IntroMain::OnStart() {
  SoundManager::PlayBGM("S_BGM_Boss");
  MyTitle->Play(true);
  StartRoutine(RunSteps());
  // The routine is not awaited, so the notices do not depend on its steps having finished.
  User::ShowStartNotices();
}

Routine IntroMain::RunSteps() {
  const auto IntroWin = UIWindowManager::Find<UIWindowIntroMain>();
  IntroWin->Show(STRING::Get("TXT_INTRO_LOADING"));
  co_await StartCloud();
  IntroWin->Show(STRING::Get("TXT_INTRO_LOGIN_AOS"));
  co_await SignIn();
  IntroWin->Show(STRING::Get("TXT_INTRO_VERSION"));
  co_await CheckVersion();
  IntroWin->EndLoad();
  USER::Shop()->Init();
}

Callback<bool> IntroMain::Answered() {
  // Raised before the request goes out. If it were raised afterwards, a callback that came at once
  // would be overwritten and the wait would never end.
  IsWaiting = true;
  return {this, [this](bool) { IsWaiting = false; }};
}

Routine IntroMain::WaitForAnswer() {
  while (IsWaiting) co_await Seconds{0.1f};
}

Routine IntroMain::StartCloud() {
  if (CloudManager::IsValid()) co_return;
  const Callback<bool> done = Answered();
  // Success passes `done` on to the loading; failure calls it directly, as nothing else would end
  // the wait.
  CloudManager::Inst()->Init({this, [done](bool ok) { ok ? Server::Inst()->LoadData(done) : done(false); }});
  co_await WaitForAnswer();
}

Routine IntroMain::SignIn() {
  if (SocialServiceManager::Inst()->IsLogin()) co_return;
  SocialServiceManager::Inst()->Login(Answered());
  co_await WaitForAnswer();
}

Routine IntroMain::CheckVersion() {
  VersionChecker::Create();
  while (!VersionChecker::VersionChecked()) co_await Seconds{0.05f};
  if (!VersionChecker::Inst()->CheckVersion()) co_return;
  MESSAGE::Show(eMessageType::VersionUpdate, STRING::Get("txt_update_latest_version"),
                {this, [done = Answered()](eMessageResultType answer) {
                   if (answer == eMessageResultType::OK) StoreHelper::OpenStore({});
                   // Runs for every answer, so declining the update also lets the start go on.
                   done(true);
                 }});
  co_await WaitForAnswer();
}
