#pragma once

#include "engine/gui/GuiRect.h"

class UIWindow;

// Base of everything on the screen: windows, list cells, and the dialogs that follow things in the world.
class BaseUI : public Component {
 public:
  static constexpr float Width = 100, Height = 100;

  Ref<SceneNode> Trans() const { return NodeRef(); }
  // The nearest window at or above it.
  Ref<UIWindow> ParentWin();
  Ref<GuiRect> MyRect() const { return GetNode().Get<GuiRect>(); }
  Ref<GuiRect> ParentRect() const;

  virtual void OnAwake() { Init(); }
  virtual void OnEnabled() {}
  virtual void OnDisabled() {}
  virtual void Init() { Removed = false; }
  virtual void Remove() { Removed = true; }
  // Removes it and hands it back to the pool.
  virtual void RemovePooly();
  virtual void SetActive(bool active) { GetNode().SetActive(active); }

  void WhenCreated() final { OnAwake(); }
  void WhenEnabled() final { OnEnabled(); }
  void WhenDisabled() final { OnDisabled(); }

  bool Removed = false;

 private:
  Ref<UIWindow> _parentWin;
};
