/*
 * Shows a character preview's texture in an image. SetPublic borrows a preview from CharRTManager,
 * while Set takes one that ResetRT later removes; both end in ShowPreview.
 */
#include "windows/widgets/UIChar.h"

#include "combat/previews/CharRTManager.h"
#include "engine/gui/GuiImage.h"
#include "engine/render/RenderTexture.h"

REGISTER_COMPONENT(UIChar);

void UIChar::Describe(Schema<UIChar>& schema) { FIELDS(Img); }

void UIChar::SetPublic(const std::string& charID, bool isUpdate) {
  StopAllRoutines();
  // Done before GetRT replaces CharRT, after which the old preview could no longer be reached to
  // stop it.
  DisableRT();
  SetTex({});
  const bool isNew = CharRTManager::Inst()->GetRT(charID, isUpdate, CharRT);
  // A new preview's picture is held back for two frame ends; if the routine cannot start, it is
  // shown at once.
  if (!isNew || !StartRoutine(ShowOnceDrawn())) ShowPreview();
}

Routine UIChar::ShowOnceDrawn() {
  co_await EndOfFrame{};
  co_await EndOfFrame{};
  ShowPreview();
}

// Hidden while it waited, it must not come back empty.
void UIChar::WhenDisabled() {
  if (CharRT && !Img->Texture) ShowPreview();
}

void UIChar::ShowPreview() { SetTex(CharRT ? CharRT->GetTexture() : nullptr); }

void UIChar::Set(Ref<ICharRT> charRT) {
  ResetRT();
  CharRT = charRT;
  ShowPreview();
}

void UIChar::SetTex(Shared<Texture> texture) {
  Img->Texture = std::move(texture);
  // An image without a texture is switched off.
  Img->SetComponentEnabled(static_cast<bool>(Img->Texture));
}

void UIChar::ResetRT() {
  if (CharRT) CharRTManager::Inst()->Remove(std::exchange(CharRT, {}));
}

void UIChar::DisableRT() {
  if (CharRT) CharRT->GetSceneObject()->SetActive(false);
}
