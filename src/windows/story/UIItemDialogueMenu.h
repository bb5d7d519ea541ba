#pragma once

#include "data/story/DialogueInfo.h"

class GuiImage;
class GuiLabel;

// One pooled choice under a dialogue.
class UIItemDialogueMenu : public Component {
 public:
  static void Describe(Schema<UIItemDialogueMenu>& schema);

  void Set(const DialogueSelectData& data, Callback<DialogueSelectData> chosen);
  void Remove();

 private:
  void OnClick();

  Ref<GuiLabel> Title;
  Ref<GuiImage> Icon;  // Only for the way out.
  DialogueSelectData Data;
  Callback<DialogueSelectData> Chosen;
};
