#pragma once

#include "ui/BaseDialog.h"

class BaseChar;

// One page of a speech bubble.
struct ChatDialogData {
  static ChatDialogData CreateText(std::string value) { return {std::move(value)}; }

  std::string Value;
};

// A speech bubble over a character.
class ChatDialog : public BaseDialog {
 public:
  static void Play(Ref<BaseChar> c, ChatDialogData buildData, Vec3 offset);
};
