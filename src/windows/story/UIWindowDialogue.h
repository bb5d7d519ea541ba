#pragma once

#include "ui/framework/UIWindow.h"

class IChar;
struct DialogueInfo;

// A conversation.
class UIWindowDialogue : public UIWindow {
 public:
  using UIWindow::Show;
  void Show(IChar* owner, const std::string& npcID, Shared<const DialogueInfo> data, bool bottom, Callback<bool> endCallback);
};
