/*
 * Takes the title screen from loading to the start of play. While start-up runs, SetLoadText
 * changes the status line and the touch button is dead; EndLoad, through ShowReady, swaps that
 * line for the prompt and the language button. A touch runs OnStartGame, which loads "World"
 * directly or plays the opening first and is then called again by its callback.
 */
#include "windows/title/UIWindowIntroMain.h"

#include "data/texts/TextData.h"
#include "data/weapons/FireInfo.h"
#include "engine/gui/GuiButton.h"
#include "engine/gui/GuiImage.h"
#include "engine/gui/GuiLabel.h"
#include "engine/system/Device.h"
#include "foundation/Util.Scene.h"
#include "foundation/Util.Screen.h"
#include "foundation/startup/IntroMain.h"
#include "foundation/startup/LoadingUtil.h"
#include "foundation/startup/TitleBG.h"
#include "player/USER.h"
#include "player/UserOption.h"
#include "player/story/UserTutorial.h"
#include "windows/story/UIWindowOpening.h"
#include "windows/title/UIWindowLanguage.h"
#include "world/Pool_World.h"

REGISTER_COMPONENT(UIWindowIntroMain);

void UIWindowIntroMain::Describe(Schema<UIWindowIntroMain>& schema) {
  schema.Inherit<UIWindow>();
  FIELDS(Bg, Version, TabToStartText, LoadText, TouchBtn, LanguageText, LanguageBtn);
  OPERATIONS(OnLanguage, OnStartGame);
}

void UIWindowIntroMain::Show(const std::string& loadText) {
  SetLoadText(loadText);
  Show();
}

void UIWindowIntroMain::SetLoadText(const std::string& loadText) { LoadText->Text = loadText; }

void UIWindowIntroMain::OnShow() {
  UIWindow::OnShow();
  // Every showing begins as not ready, so EndLoad has to come after Show.
  ShowReady(false);
  LanguageText->Text = USER::Option()->CurLanguageString();
  Version->Text = STRING::GetFormat("TXT_VERSION_NUMBER", Device::AppVersion());
  UpdateBg();
}

void UIWindowIntroMain::ShowReady(bool isReady) {
  Util::SetActive(TabToStartText, isReady);
  Util::SetActive(LanguageBtn, isReady);
  Util::SetActive(LoadText, !isReady);
  TouchBtn->Interactable = isReady;
}

void UIWindowIntroMain::UpdateBg() {
  const Vec2 stretch = Vec2(Util::GetScreenPixel()) / Util::DesignSize;
  Bg->GetNode().SetLocalScale(Vec3(std::max(stretch.x, stretch.y)));
}

void UIWindowIntroMain::OnLanguage() { UIWindowManager::Show<UIWindowLanguage>(); }

void UIWindowIntroMain::OnStartGame() {
  // Switched off first, so a second tap cannot start the game twice.
  TouchBtn->Interactable = false;
  Util::SetActive(LanguageBtn, false);
  if (USER::Tutorial()->Opening) return LoadingUtil::NowLoading("World");

  Util::SetActive(IntroMain::Inst()->MyTitle, false);
  FIRE_INFO::InitCache();
  Pool_World::Create();
  // The opening marks itself as seen, so the second call goes on to the world.
  UIWindowManager::Find<UIWindowOpening>()->ShowOpening(true, {this, &UIWindowIntroMain::OnStartGame});
}
