/*
 * Holds one choice of a dialogue and runs its action when clicked. SetFunction, SetDialogue and
 * SetExit first call Set, which clears the three callbacks and puts the look back to plain, and
 * then store one callback. OnClick picks the callback by the Type in the data, so the setter used
 * must match that Type.
 */
#include "windows/story/UIItemDialogueMenu.h"

#include "data/common/SpriteInfo.h"
#include "data/texts/TextData.h"
#include "engine/gui/GuiImage.h"
#include "engine/gui/GuiLabel.h"
#include "foundation/ObjectPool.h"
#include "presentation/sound/SoundManager.h"

REGISTER_COMPONENT(UIItemDialogueMenu);

void UIItemDialogueMenu::Describe(Schema<UIItemDialogueMenu>& schema) {
  FIELDS(Title, Icon);
  OPERATIONS(OnClick);
}

void UIItemDialogueMenu::Set(const DialogueSelectData& data) {
  Data = data;
  Title->Text = STRING::Get(data.Title);
  Title->Align = Alignment::Left;
  Util::SetActive(Icon, false);
  // A pooled row keeps nothing of the choice it last offered.
  CallbackFunction = {};
  CallbackDialogue = {};
  CallbackClose = {};
}

void UIItemDialogueMenu::SetFunction(const DialogueSelectData& data, Callback<eFunction> action) {
  Set(data);
  CallbackFunction = std::move(action);
}

void UIItemDialogueMenu::SetDialogue(const DialogueSelectData& data, Callback<std::string> action) {
  Set(data);
  CallbackDialogue = std::move(action);
}

void UIItemDialogueMenu::SetExit(const DialogueSelectData& data, Callback<> action) {
  Set(data);
  CallbackClose = std::move(action);
  // The look of the way out is put on after Set, which would undo it; the same Set clears it when
  // the row is used again.
  Title->Align = Alignment::Right;
  Util::SetActive(Icon, true);
  SPRITE_INFO::SetSprite(Icon, "UI_Icon_W_Exit_Left");
}

void UIItemDialogueMenu::OnClick() {
  // The action may hand this row back to the pool, or set it up again for the next row.
  const DialogueSelectData data = Data;
  switch (data.Type) {
    case eSelectType::Exit:
      CallbackClose();
      break;
    case eSelectType::Dialogue:
      CallbackDialogue(data.DialogueID);
      break;
    case eSelectType::Function:
      CallbackFunction(data.Function);
      break;
    case eSelectType::None:
      break;
  }
  // Reached after the action, so it touches nothing of this row.
  SoundManager::PlaySound("S_UI_DIALOGUE_SELECT");
}

void UIItemDialogueMenu::Remove() { ObjectPool::Despawn(this); }
