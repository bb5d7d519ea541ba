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

void UIItemDialogueMenu::Set(const DialogueSelectData& data, Callback<DialogueSelectData> chosen) {
  const bool isExit = data.Type == eSelectType::Exit;
  Data = data;
  Chosen = std::move(chosen);
  Title->Text = STRING::Get(data.Title);
  Title->Align = isExit ? Alignment::Right : Alignment::Left;
  Util::SetActive(Icon, isExit);
  if (isExit) SPRITE_INFO::SetSprite(Icon, "UI_Icon_W_Exit_Left");
}

void UIItemDialogueMenu::OnClick() {
  Chosen(Data);
  SoundManager::PlaySound("S_UI_DIALOGUE_SELECT");
}

void UIItemDialogueMenu::Remove() { ObjectPool::Despawn(this); }
