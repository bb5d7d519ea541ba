#pragma once

#include "ui/framework/UIWindow.h"

class UIItemStorageAdd;
class UserNPC;

// The base camp's storage, beside the backpack.
class UIWindowNPC_Storage : public UIWindow {
 public:
  using UIWindow::Show;
  void Show(Shared<UserNPC> npc);

  Ref<UIItemStorageAdd> StorageAdd;
};
