#pragma once

#include "ui/BaseDialog.h"

class BaseChar;

enum class eChatDialogType { None, Text, Image };

// One page of a speech bubble.
struct ChatDialogData {
  static ChatDialogData CreateText(std::string value) { return {std::move(value)}; }
  static ChatDialogData CreateImage(std::string value, float scale, Rgba color = Rgba::White) {
    return {std::move(value), eChatDialogType::Image, scale, color};
  }

  std::string Value;  // the text, or the name of the sprite
  eChatDialogType Type = eChatDialogType::Text;
  float Scale = 1;
  Rgba Color = Rgba::White;
};

// A speech bubble over a character.
class ChatDialog : public BaseDialog {
 public:
  static void Play(Ref<BaseChar> c, ChatDialogData buildData, Vec3 offset);
};
