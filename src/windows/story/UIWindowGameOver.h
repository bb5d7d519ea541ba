#pragma once

#include "ui/framework/UIWindow.h"

// The ways back into play once the squad has fallen.
class UIWindowGameOver : public UIWindow {
 public:
  static void Describe(Schema<UIWindowGameOver>& schema);
  void Show() override;

 private:
  void OnRestart();
  void OnBasecamp();
  void OnStarting();
  void OnEventSkip();

  Ref<SceneNode> Default;   // The choices once the base camp has been found...
  Ref<SceneNode> Tutorial;  // ...and before.
  Ref<SceneNode> Restart;
};
