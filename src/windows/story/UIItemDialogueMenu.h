#pragma once

#include "data/story/DialogueInfo.h"

class GuiImage;
class GuiLabel;

// One pooled choice under a dialogue. The window gives it the one action that its kind of choice takes.
class UIItemDialogueMenu : public Component {
 public:
  static void Describe(Schema<UIItemDialogueMenu>& schema);

  void Set(const DialogueSelectData& data);
  void SetFunction(const DialogueSelectData& data, Callback<eFunction> action);
  void SetDialogue(const DialogueSelectData& data, Callback<std::string> action);
  void SetExit(const DialogueSelectData& data, Callback<> action);
  void Remove();

 private:
  void OnClick();

  Ref<GuiLabel> Title;
  Ref<GuiImage> Icon;  // Only for the way out.
  DialogueSelectData Data;
  Callback<eFunction> CallbackFunction;
  Callback<std::string> CallbackDialogue;
  Callback<> CallbackClose;
};
