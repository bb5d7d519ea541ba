/*
 * Offers the graphics levels in two guises, decided at each Show by whether SpecMain exists: a
 * fixed screen that must be answered, or a popup that can be closed. The buttons lead to
 * SelectSpec, and Apply saves the level and reloads.
 */
#include "windows/title/UIWindowSpec.h"

#include "data/texts/TextData.h"
#include "engine/gui/GuiButton.h"
#include "engine/gui/GuiImage.h"
#include "engine/gui/GuiLabel.h"
#include "engine/gui/GuiRect.h"
#include "foundation/Util.Scene.h"
#include "foundation/startup/LoadingUtil.h"
#include "foundation/startup/SpecMain.h"
#include "player/USER.h"
#include "player/UserOption.h"
#include "ui/MESSAGE.h"

REGISTER_COMPONENT(UIWindowSpec);

namespace {

void Apply(eSpec spec) {
  USER::Option()->Spec = spec;
  // From now on SelectSpec shows a message before applying a change.
  USER::Option()->ChooseSpec = true;
  USER::SAVE(true);
  LoadingUtil::NowLoading("Load");
}

}  // namespace

void UIWindowSpec::Describe(Schema<UIWindowSpec>& schema) {
  schema.Inherit<UIWindow>();
  FIELDS(Frame, Body, Levels, CloseBtn, LowMark, HighMark, VeryHighMark, Note);
  OPERATIONS(SelectSpec, OnLow, OnHigh, OnVeryHigh);
}

void UIWindowSpec::Show() {
  IsStatic = SpecMain::IsValid();
  IsPopup = IsOverlay = !IsStatic;
  ShowSound = IsPopup ? eSoundType::S_UI_BT_OPEN : eSoundType::NONE;
  Util::SetActive(CloseBtn, IsPopup);
  Util::SetActive(Note, !IsPopup);
  // On the fixed screen NONE matches no level, so no mark is lit.
  const eSpec inUse = IsPopup ? USER::Option()->Spec : eSpec::NONE;
  Util::SetActive(LowMark, inUse == eSpec::LOW);
  Util::SetActive(HighMark, inUse == eSpec::HIGH);
  Util::SetActive(VeryHighMark, inUse == eSpec::VERYHIGH);
  FitFrame();
  UIWindow::Show();
}

void UIWindowSpec::FitFrame() {
  if (!Frame || !Body || !Levels) return;
  // Taken only once, because the frame is resized below and a later reading would shrink it
  // further at each showing.
  if (!FullHeight) FullHeight = Frame->SizeDelta().y;
  Vec2 size = Frame->SizeDelta();
  size.y = *FullHeight;
  Frame->SetSizeDelta(size);
  if (!IsPopup) return;
  // With a frame of 600, a body of 400 and levels of 300, the popup's frame becomes 500. The full
  // height is restored first, so the sums start from the same frame every time.
  size.y -= Body->Size().y - Levels->Size().y;
  Frame->SetSizeDelta(size);
}

void UIWindowSpec::Close() {
  // The fixed screen stays until a level is chosen.
  if (!SpecMain::IsValid()) UIWindow::Close();
}

void UIWindowSpec::SelectSpec(eSpec spec) {
  if (!USER::Option()->ChooseSpec) return Apply(spec);
  MESSAGE::Show(eMessageType::OK, STRING::Get("TXT_GAME_RETURN_START_SCENE"),
                {this, [spec](eMessageResultType) { Apply(spec); }});
}
