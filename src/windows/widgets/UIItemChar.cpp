/*
 * Fills a pooled character entry with portrait and name, and passes a tap on to the callback given
 * to Set.
 */
#include "windows/widgets/UIItemChar.h"

#include "data/chars/CharInfo.h"
#include "data/texts/TextData.h"
#include "engine/gui/GuiLabel.h"
#include "foundation/ObjectPool.h"
#include "windows/widgets/UIChar.h"

REGISTER_COMPONENT(UIItemChar);

void UIItemChar::Describe(Schema<UIItemChar>& schema) {
  FIELDS(Char, Name);
  OPERATIONS(OnClick);
}

Ref<UIItemChar> UIItemChar::Spawn(std::string_view name, Ref<SceneNode> parent) {
  return ObjectPool::Spawn<UIItemChar>(name, parent);
}

void UIItemChar::Set(const std::string& charID, ::Callback<> click) {
  GetNode().SetActive(true);
  SetCharUI(charID);
  const auto row = CHAR_INFO::Get(charID);
  // An unknown ID blanks the name, or a reused entry would keep its last character's.
  if (Name) Name->Text = row ? STRING::Get(row->Name) : std::string();
  Click = std::move(click);
}

// Virtual, so a derived entry can draw the character differently while Set stays the same.
void UIItemChar::SetCharUI(const std::string& charID) {
  if (Char) Char->SetPublic(charID, false);
}

void UIItemChar::OnClick() { Click(); }
