/*
 * Keeps at most one instance of each listed window, made from its template on first request, and
 * handles what goes with open windows: the UI hidden, blurred and paused under a popup, the back
 * key, and a guard against a stray second tap. OnAwake fills DataList, which FindWindow then
 * searches by name for showing, closing and the typed helpers. UIWindow::TopWindow tells the
 * closing routine, the back key and the blur check what is open. EachFrame records finger lifts,
 * which GuardTouches falls back on when a window closes a little later.
 */
#include "ui/framework/UIWindowManager.h"

#include "engine/gui/GuiCanvas.h"
#include "engine/gui/GuiControl.h"
#include "engine/input/Input.h"
#include "engine/services/ServiceScreens.h"
#include "foundation/GameCtrl.h"
#include "foundation/Util.Scene.h"
#include "foundation/Util.Screen.h"
#include "presentation/effects/BaseEffect.h"
#include "ui/BaseDialog.h"
#include "ui/framework/UIWindow.h"
#include "ui/framework/WindowType.h"

REGISTER_COMPONENT(UIWindowManager);

void UIWindowManager::Describe(Schema<UIWindowManager>& schema) {
  FIELDS(UINode, UIDialog, UIPopup, UIOver, TouchGuard);
  OPERATIONS(ShowWindow, CloseWindow);
}

void UIWindowManager::OnAwake() {
  CreateData();
  // ShowPopup is private to the manager; this hook is how the window class reaches it.
  UIWindow::ShowPopupFunc = {this, &UIWindowManager::ShowPopup};
}

void UIWindowManager::CreateData() {
  for (const UIWindowData& row : DataList) {
    if (row.Instance) row.Instance->GetNode().Destroy();
  }
  DataList.clear();
  for (const auto& [group, names] : WindowType::WinGroups) {
    for (const std::string& name : names) DataList.push_back({.WindowName = name});
  }
}

Ref<SceneNode> UIWindowManager::CreateWindow(std::string_view path) {
  const Ref<SceneNode> source = Templates::Find(path);
  if (!source) Log::Warning("missing template: {0}", path);
  return source ? source->InstantiateInactive(NodeRef()) : nullptr;
}

Ref<UIWindow> UIWindowManager::FindWindow(const std::string& windowName) {
  const auto row = std::ranges::find(DataList, windowName, &UIWindowData::WindowName);
  if (row == DataList.end()) {
    Log::Warning("not found window data [type={0}]", windowName);
    return {};
  }
  // Makes only what is missing: with an instance at hand `made` is empty and that instance is
  // returned below. Without a template the row stays empty, so the next lookup tries and warns
  // again. InitCreate may look up other windows, for a lookup adds no rows and `row` stays valid.
  if (const Ref<SceneNode> made = row->Instance ? nullptr : CreateWindow(Format("UI/Windows/{0}", windowName))) {
    row->Instance = made->Get<UIWindow>();
    row->Instance->InitCreate();
  }
  return row->Instance;
}

void UIWindowManager::ShowWindow(const std::string& windowName) {
  if (const Ref<UIWindow> window = FindWindow(windowName)) window->Show();
}

void UIWindowManager::CloseWindow(const std::string& windowName) {
  if (const Ref<UIWindow> window = FindWindow(windowName)) window->Close();
}

void UIWindowManager::ShowPopup(bool show) {
  SetEnabledUI(!show);
  Util::SetCameraBlur(show);
  GameCtrl::SetPause(show);
}

void UIWindowManager::CloseAllPopupWin(Callback<> callback) { Inst()->StartRoutine(ClosePopups(std::move(callback))); }

// Runs until no window is on top, so one that opens meanwhile is closed too. `callback` comes only
// after that, and not at all if ClearUI stops the routine first.
Routine UIWindowManager::ClosePopups(Callback<> callback) {
  while (const Ref<UIWindow> top = UIWindow::TopWindow) {
    top->Close();
    // A top window that has hidden itself does not close; waiting a frame keeps that from hanging the game.
    if (top == UIWindow::TopWindow) co_await NextFrame{};
    // A close may take several frames; the next window waits until this one is hidden or
    // destroyed.
    co_await Until{[top] { return !top || !top->IsShow(); }};
  }
  callback();
}

void UIWindowManager::ClearUI() {
  // Has to come first: a ClosePopups still waiting would otherwise wake once its windows are gone
  // and run its callback.
  StopAllRoutines();
  ClearWindow();
  ClearDialog();
  ClearEffect();
  SetEnabledUI(true);
}

void UIWindowManager::ClearWindow() {
  for (const auto& window : GetNode().GetAllBelow<UIWindow>(Among::All)) {
    // The windows were gathered beforehand, so one that sat inside another may already be gone
    // with it.
    if (window) window->GetNode().DestroyNow();
  }
}

void UIWindowManager::ClearDialog() {
  SetEnabledDialog(true);
  for (const auto& element : UIDialog->GetAllBelow<BaseUI>(Among::All)) {
    if (element) element->RemovePooly();
  }
  // Comes after RemovePooly, so that only what is still in the layer is destroyed.
  for (const auto& leftOver : UIDialog->Children()) Util::Destroy(leftOver);
}

void UIWindowManager::ClearEffect() {
  for (const auto& effect : GetNode().GetAllBelow<BaseEffect>(Among::All)) {
    if (effect && !effect->Removed) effect->Remove();
  }
}

void UIWindowManager::UpdateDialog() {
  for (const auto& dialog : UIDialog->GetAllBelow<BaseDialog>(Among::All)) {
    if (dialog && !dialog->Removed) dialog->UpdatePos();
  }
}

void UIWindowManager::SetEscFunc(std::function<bool()> blockEscFunc, Callback<> escAction) {
  BlockEscFunc = std::move(blockEscFunc);
  EscAction = std::move(escAction);
}

void UIWindowManager::OnESC() {
  // The block counts only while there is an EscAction; without one the key goes on to the top
  // window.
  if (EscAction && BlockEscFunc && BlockEscFunc()) return;
  const Ref<UIWindow> top = UIWindow::TopWindow;
  if (!top) return EscAction();
  // A locked top window swallows the key: it stays open, and EscAction does not run either.
  if (!top->IsLockEsc) top->Close();
}

void UIWindowManager::GuardTouches(const UIWindow& closing) {
  if (!TouchGuard) return;
  // A finger of this frame, the one lifted if any; keys that stand in for fingers make no taps.
  std::optional<Vec2> point;
  // The guard's time counts from the tap, not from the close. With a lift at 10.0 s and a close at
  // 10.1 s, `since` becomes 10.0 and the guard ends at 10.3 s.
  float since = Clock::RealNow();
  for (const TouchPoint& touch : Input::Touches()) {
    if (touch.FingerId < Input::FirstVirtualFinger && (!point || touch.IsOver())) point = touch.Position;
  }
  // A window may close a few frames after the tap that closes it.
  if (!point && since - LastLiftTime < DoubleTapSeconds) point = LastLift, since = LastLiftTime;
  if (!point) return;
  const Ref<GuiControl> touched = GuiCanvas::ControlAt(*point);
  // Only a tap on the closing window itself raises the guard, not a close that came about while a
  // finger was elsewhere.
  if (!touched || !touched->GetNode().IsUnder(closing.NodeRef())) return;
  TouchGuard->SetAnchoredPosition(*point / GuiCanvas::ScreenScale());
  TouchGuard->SetSize(Vec2(2 * DoubleTapReach));
  TouchGuard->GetNode().SetActive(true);
  GuardUntil = since + DoubleTapSeconds;
  GuardFrame = Clock::Frame();
}

// The store's and the services' own screens cover the game and take the back key themselves.
void UIWindowManager::EachFrame() {
  if (Input::WasBackReleased() && !Scene::Find<StoreSheet>() && !Scene::Find<ServiceList>()) OnESC();
  bool hasBegun = false;
  for (const TouchPoint& touch : Input::Touches()) {
    if (touch.FingerId >= Input::FirstVirtualFinger) continue;
    hasBegun |= touch.Phase == TouchPhase::Began;
    if (!touch.IsOver()) continue;
    LastLift = touch.Position;
    LastLiftTime = Clock::RealNow();
  }
  // Only the very next touch can be the second of a double tap, wherever it has gone.
  const bool isTaken = hasBegun && Clock::Frame() > GuardFrame;
  // A touch that began in the frame the guard went up may be the one that closed the window, so it
  // does not count: raised in frame 100, the guard can be taken from frame 101 on.
  if (TouchGuard && (isTaken || Clock::RealNow() >= GuardUntil)) TouchGuard->GetNode().SetActive(false);
}

// Catches a blur left on by popups that were destroyed instead of closed.
void UIWindowManager::AfterFrame() {
  if (Clock::Frame() % 30 == 0 && !UIWindow::TopWindow) Util::SetCameraBlur(false);
}
