#pragma once

#include "foundation/DontDestroy.h"

class GuiRect;
class UIWindow;

// One row of the window table: a window's class name, and the window once it has been made.
struct UIWindowData {
  std::string WindowName;
  Ref<UIWindow> Instance;  // Empty again once the window is destroyed, so the next lookup makes it anew.
};

// The owner of every window, and of the layers for what floats over the world. A window is made, closed, the first
// time anything asks for it, even IsShow or Close, and is then kept until the scene changes.
class UIWindowManager : public DontDestroy<UIWindowManager> {
 public:
  static void Describe(Schema<UIWindowManager>& schema);

  // Empty for a window that is not listed, or has no template.
  static Ref<UIWindow> Find(const std::string& windowName) { return Inst()->FindWindow(windowName); }
  template <class T>
  static Ref<T> Find() {
    return Find(std::string(TypeName<T>())).template As<T>();
  }
  template <class T>
  static Ref<T> Show() {
    const Ref<T> window = Find<T>();
    Inst()->ShowWindow(std::string(TypeName<T>()));
    return window;
  }
  template <class T>
  static Ref<T> Show(Callback<> closeAction) {
    const Ref<T> window = Show<T>();
    if (window) window->CloseAction = std::move(closeAction);  // Afterwards: a first opening clears it.
    return window;
  }
  template <class T>
  static void Close() {
    Inst()->CloseWindow(std::string(TypeName<T>()));
  }
  template <class T>
  static bool IsShow() {
    const Ref<T> window = Find<T>();
    return window && window->IsShow();
  }
  template <class T>
  static void UpdateWin() {
    if (const Ref<T> window = Find<T>()) window->UpdateWin();
  }
  template <class T>
  static void Clear() {
    if (const Ref<T> window = Find<T>()) window->GetNode().DestroyNow();
  }
  // One by one from the top, each waited for.
  static void CloseAllPopupWin(Callback<> callback = {});

  Ref<UIWindow> FindWindow(const std::string& windowName);
  void ShowWindow(const std::string& windowName);
  void CloseWindow(const std::string& windowName);

  bool EnabledUI() const { return UINode->IsActiveSelf(); }
  void SetEnabledUI(bool enabled) { UINode->SetActive(enabled); }
  bool EnabledDialog() const { return UIDialog->IsActiveSelf(); }
  void SetEnabledDialog(bool enabled) { UIDialog->SetActive(enabled); }

  // The three below, with the manager's routines stopped first.
  void ClearUI();
  // Destroys the windows without closing them, so whoever calls it also ends the pause.
  void ClearWindow();
  void ClearDialog();
  void ClearEffect();
  // Moves every dialog to its owner.
  void UpdateDialog();

  // The back key does nothing while `blockEscFunc` says so, and runs `escAction` when no popup is open. Both last as
  // long as the action's owner.
  void SetEscFunc(std::function<bool()> blockEscFunc, Callback<> escAction);
  void ResetEscFunc() { SetEscFunc({}, {}); }
  void OnESC();

  // A window closing under a finger that has just touched it: the second touch of a quick double tap, the next touch
  // and landing where the first did, goes to nobody instead of to what the window covered. A later tap, or one
  // elsewhere, acts.
  void GuardTouches(const UIWindow& closing);
  static constexpr float DoubleTapSeconds = 0.3f;  // real time from the first tap's lift to the second's press
  static constexpr float DoubleTapReach = 64;      // canvas units from the first tap, each way

  void EachFrame() override;
  void AfterFrame() override;

  Ref<SceneNode> UINode;    // Hidden while a popup is open.
  Ref<SceneNode> UIDialog;  // Dialogs and bubbles that follow things in the world.
  Ref<SceneNode> UIPopup;   // The loot popup.
  Ref<SceneNode> UIOver;    // Monologues, above the others.
  Ref<GuiRect> TouchGuard;  // A control over everything but the fades, shown only while it guards.

 private:
  void OnAwake() override;
  void CreateData();
  Ref<SceneNode> CreateWindow(std::string_view path);
  void ShowPopup(bool show);
  static Routine ClosePopups(Callback<> callback);

  std::vector<UIWindowData> DataList;  // In the table's order.
  std::function<bool()> BlockEscFunc;
  Callback<> EscAction;
  Vec2 LastLift;  // the latest real finger to leave the screen, in pixels, and when it did
  float LastLiftTime = -DoubleTapSeconds, GuardUntil = 0;
  int GuardFrame = 0;  // the frame in which the guard went up
};
