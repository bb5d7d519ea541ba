#include "ui/framework/UIWindow.h"

#include "engine/gui/GuiButton.h"
#include "foundation/Extension.Collections.h"
#include "foundation/Extension.Gui.h"
#include "foundation/Util.Scene.h"
#include "presentation/sound/SoundManager.h"

namespace {

// The open windows that are not static, in opening order, those hidden under a popup included.
PerRun<std::vector<Ref<UIWindow>>> ShowWins;

void PlayWindowSound(UIWindow::eSoundType sound) {
  if (sound != UIWindow::eSoundType::NONE) SoundManager::PlaySound(EnumName(sound));
}

}  // namespace

void UIWindow::Describe(Schema<UIWindow>& schema) {
  FIELDS(IsPopup, IsOverlay, IsStatic, IsLockEsc, ShowSound, CloseSound);
  OPERATIONS(Close);
}

void UIWindow::Init() {
  BaseUI::Init();
  CloseAction = {};
}

void UIWindow::Show() {
  if (IsShow()) return;
  std::erase(*ShowWins, nullptr);
  if (IsPopup) {
    if (!TopWindow) ShowPopupFunc(true);
    if (TopWindow && TopWindow != this) PreWindow = TopWindow;
    TopWindow = this;
    if (!IsOverlay) Util::SetActive(*ShowWins, false);
  }
  if (!IsStatic) Extension::AddConfirm(*ShowWins, this);
  GetNode().SetActive(true);
  OnShow();
}

void UIWindow::Close() {
  if (!IsShow()) return;
  // While it is still there to be found under the finger.
  if (UIWindowManager::IsValid()) UIWindowManager::Inst()->GuardTouches(*this);
  if (IsPopup) {
    TopWindow = std::exchange(PreWindow, {});
    if (TopWindow) {
      Util::SetActive(TopWindow, true);
    } else {
      ShowPopupFunc(false);
      Util::SetActive(*ShowWins, true);
    }
  }
  OnClose();
  // Before the action, which may open this window again.
  std::erase(*ShowWins, this);
  CloseAction.Take()();
}

void UIWindow::CloseAndAction(Callback<> closeAction) {
  CloseAction = std::move(closeAction);
  Close();
}

void UIWindow::OnShow() { PlayWindowSound(ShowSound); }

void UIWindow::OnClose() {
  GetNode().SetActive(false);
  PlayWindowSound(CloseSound);
}

Ref<UIWindow> UIWindow::FirstWindow() {
  // Showing a covered popup again closes the chain into a ring.
  std::vector<Ref<UIWindow>> chain{this};
  while (chain.back()->PreWindow && !Extension::Contains(chain, chain.back()->PreWindow)) {
    chain.push_back(chain.back()->PreWindow);
  }
  return chain.back();
}

void UIWindow::RebuildLayoutGroups() { Extension::RebuildLayoutGroups(MyRect()); }
void UIWindow::ForceMeshUpdate() { Extension::ForceMeshUpdate(MyRect()); }

void UIWindow::SetAllBtnEnabled(bool enabled) {
  for (const auto& button : GetNode().GetAllBelow<GuiButton>()) button->Interactable = enabled;
}
