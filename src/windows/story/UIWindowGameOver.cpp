/*
 * Shows the choices after a defeat and passes the chosen one to WorldMain. Show puts up one of two
 * sets of choices, depending on the state of the tutorial. The handlers close the window before
 * WorldMain acts.
 */
#include "windows/story/UIWindowGameOver.h"

#include "player/GameUtil.Shop.h"
#include "player/USER.h"
#include "player/UserData.h"
#include "player/story/UserTutorial.h"
#include "presentation/sound/SoundManager.h"
#include "world/WorldMain.h"

REGISTER_COMPONENT(UIWindowGameOver);

void UIWindowGameOver::Describe(Schema<UIWindowGameOver>& schema) {
  schema.Inherit<UIWindow>();
  FIELDS(Default, Tutorial, Restart);
  OPERATIONS(OnRestart, OnBasecamp, OnStarting, OnEventSkip);
}

void UIWindowGameOver::Show() {
  UIWindow::Show();
  SoundManager::PlaySound("S_UI_GAME_FAIL");
  const bool isPrologue = USER::Tutorial()->IsAfterFall();
  Default->SetActive(!isPrologue);
  Tutorial->SetActive(isPrologue);
  Restart->SetActive(USER::Data()->IsRevive);
  // The groups are laid out again only after the nodes are switched, so that the layout fits the
  // choices now on show.
  RebuildLayoutGroups();
}

void UIWindowGameOver::OnRestart() {
  GameUtil::ShowRewardAds({this, [this](bool watched) {
                             // Without a watched ad the window stays open, so the other choices
                             // remain.
                             if (!watched) return;
                             Close();
                             WorldMain::Inst()->Revival();
                           }});
}

void UIWindowGameOver::OnBasecamp() {
  Close();
  WorldMain::Inst()->GoBasecamp();
}

void UIWindowGameOver::OnStarting() {
  Close();
  WorldMain::Inst()->Starting();
}

void UIWindowGameOver::OnEventSkip() {
  Close();
  WorldMain::Inst()->EventSkip();
}
