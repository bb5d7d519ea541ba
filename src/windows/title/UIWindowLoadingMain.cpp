/*
 * Covers a scene change with a tip and a bar. Play finds the window and keeps it in Inst, through
 * which the static Stop and SetProgress reach it; LoadSceneAsync instead feeds the bar straight
 * from the loader.
 */
#include "windows/title/UIWindowLoadingMain.h"

#include "data/texts/TextData.h"
#include "engine/gui/GuiImage.h"
#include "engine/gui/GuiLabel.h"
#include "foundation/Util.Random.h"
#include "foundation/startup/LoadingUtil.h"
#include "ui/widgets/UIFade.h"

REGISTER_COMPONENT(UIWindowLoadingMain);

void UIWindowLoadingMain::Describe(Schema<UIWindowLoadingMain>& schema) {
  schema.Inherit<UIWindow>();
  FIELDS(LoadingBar, LoadingText, LoadingUtil);
}

void UIWindowLoadingMain::Play() {
  Inst = UIWindowManager::Find<UIWindowLoadingMain>();
  Inst->Setup();
}

void UIWindowLoadingMain::Stop() {
  if (Inst) Inst->Close();
}

void UIWindowLoadingMain::SetProgress(float value) {
  if (Inst) Inst->SetFill(value);
}

void UIWindowLoadingMain::Setup() {
  constexpr int TipCount = 31;
  // The number is padded to two digits, so tip 7 reads TXT_LOADINGHELP_07.
  LoadingText->Text = STRING::Get(Format("TXT_LOADINGHELP_{0:00}", Util::RandRange(1, TipCount)));
  Show();
}

void UIWindowLoadingMain::Show() {
  UIFade::Set(0);
  // Emptied before the window appears, or the last load's bar would show for a moment.
  SetFill(0);
  UIWindow::Show();
}

void UIWindowLoadingMain::SetFill(float value) { LoadingBar->SetFillAmount(value); }

void UIWindowLoadingMain::LoadSceneAsync(const std::string& sceneName, Callback<> callback) {
  // The caller's callback runs before the loader is told to end.
  const auto finish = [this, callback] {
    callback();
    LoadingUtil->End();
  };
  LoadingUtil->LoadSceneAsync(sceneName, 1, {this, &UIWindowLoadingMain::SetFill}, {this, finish});
}
