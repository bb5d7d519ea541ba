#include "windows/story/UIWindowDialogue.h"

void UIWindowDialogue::Show(IChar*, const std::string&, Shared<const DialogueInfo>, bool, Callback<bool>) {
  NotBuilt();
}
