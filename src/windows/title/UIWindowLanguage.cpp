/*
 * Lets the player pick a language from a row of items. OnShow lights the item in use, and each
 * button leads to SelectLanguge, which saves the choice and goes back to the "Load" scene.
 */
#include "windows/title/UIWindowLanguage.h"

#include "data/texts/TextData.h"
#include "engine/gui/GuiButton.h"
#include "engine/gui/GuiLabel.h"
#include "foundation/startup/LoadingUtil.h"
#include "player/USER.h"
#include "player/UserOption.h"
#include "ui/MESSAGE.h"

REGISTER_COMPONENT(UIItemLanguage);
REGISTER_COMPONENT(UIWindowLanguage);

void UIItemLanguage::Describe(Schema<UIItemLanguage>& schema) { FIELDS(Value, Btn); }

void UIItemLanguage::Check(bool value) {
  Btn->Interactable = !value;
  Value->Color = value ? Rgba::FromHex(0xFFF26B) : Rgba::White;
}

void UIWindowLanguage::Describe(Schema<UIWindowLanguage>& schema) {
  schema.Inherit<UIWindow>();
  FIELDS(Items);
  OPERATIONS(SelectLanguge, OnKOR, OnENG, OnJPN, OnCHT, OnIDN, OnFRC, OnDEU, OnRUS, OnTHA, OnESP, OnPRT, OnVNM);
}

void UIWindowLanguage::OnShow() {
  UIWindow::OnShow();
  // The enum's value is the index: a language numbered 2 lights Items[2], so reordering either one
  // marks the wrong button.
  for (int i = 0; i < std::ssize(Items); ++i) Items[i]->Check(i == static_cast<int>(USER::Option()->Language));
}

void UIWindowLanguage::SelectLanguge(eLanguage type) {
  USER::Option()->Language = type;
  USER::SAVE(true);
  // Inside "World" a message comes first and the reload waits for its answer, though the choice is
  // already saved.
  if (Scene::Name() != "World") return LoadingUtil::NowLoading("Load");
  MESSAGE::Show(eMessageType::OK, STRING::Get("TXT_GAME_RETURN_START_SCENE"),
                [](eMessageResultType) { LoadingUtil::NowLoading("Load"); });
}
