#pragma once

#include "ui/framework/BaseUI.h"
#include "ui/framework/UIWindowManager.h"

// Base of every window. A window's class name is also that of its template, "UI/Windows/<class>". The manager makes
// it closed and calls InitCreate; Init runs later, inside its first Show. Open popups form a stack, and pause the game.
class UIWindow : public BaseUI {
 public:
  NAMED_MEMBER_ENUM(eSoundType, NONE, S_UI_BT_OPEN, S_UI_BT_CLOSE);

  // Binds Close.
  static void Describe(Schema<UIWindow>& schema);
  template <class T>
  static Ref<T> GetThis() {
    return UIWindowManager::Find<T>();
  }

  void Init() override;
  virtual void InitCreate() {}
  // Redraws it from its data.
  virtual void UpdateWin() {}
  virtual void Show();
  // Only for a real bool, so that a text never picks this form.
  void Show(std::same_as<bool> auto show) { show ? Show() : Close(); }
  virtual void CloseAndAction(Callback<> closeAction);
  // Does nothing while it is hidden, as under a popup.
  virtual void Close();
  virtual void OnShow();
  virtual void OnClose();
  virtual bool IsShow() const { return GetNode().IsActiveSelf(); }

  // The bottom of the stack under it.
  Ref<UIWindow> FirstWindow();
  float GetXPos() const { return GetNode().Position().x; }
  float GetYPos() const { return GetNode().Position().y; }
  void SetPos(float x, float y) { GetNode().SetPosition({x, y, GetNode().Position().z}); }
  void SetZPos(float z) { GetNode().SetPosition({GetXPos(), GetYPos(), z}); }
  // Makes sizes right within this frame.
  void RebuildLayoutGroups();
  void ForceMeshUpdate();
  // Of the buttons that are now shown.
  void SetAllBtnEnabled(bool enabled);

  inline static Ref<UIWindow> TopWindow;       // Empty when no popup is open.
  inline static Callback<bool> ShowPopupFunc;  // Hears when the first popup opens and the last one closes.

  bool IsPopup = false;
  bool IsOverlay = false;  // A popup that leaves the open windows in sight.
  bool IsStatic = false;   // Popups neither hide it nor bring it back.
  bool IsLockEsc = false;  // The back key does not close it.
  eSoundType ShowSound{}, CloseSound{};
  Ref<UIWindow> PreWindow;  // The next popup down the stack.
  Callback<> CloseAction;   // Runs once, at the next close.
};

// A window that is known as `This` from the moment it is made.
template <class T>
class SingletoneWindow : public UIWindow {
 public:
  static void Create() {
    if (!This) This = UIWindowManager::Find<T>();
    This->SetActive(false);
  }

  void InitCreate() override { Create(); }
  void WhenDestroyed() final {
    This = nullptr;
    OnDestroyed();
  }

  inline static Ref<T> This;

 protected:
  virtual void OnDestroyed() {}
};

// Base of a loading screen.
class UIWindowLoading : public UIWindow {
 public:
  virtual void SetFill(float value) = 0;
};
