/*
 * Shows one formation's icon and name, and on a click hands the formation itself to the callback
 * its owner gave.
 */
#include "windows/widgets/UIItemFormation.h"

#include "data/common/SpriteInfo.h"
#include "data/squad/FormationInfo.h"
#include "data/texts/TextData.h"
#include "engine/gui/GuiButton.h"
#include "engine/gui/GuiImage.h"
#include "engine/gui/GuiLabel.h"
#include "foundation/Util.Scene.h"
#include "foundation/Util.Widgets.h"

REGISTER_COMPONENT(UIItemFormation);

void UIItemFormation::Describe(Schema<UIItemFormation>& schema) {
  FIELDS(Btn, Focus, Icon, Name);
  OPERATIONS(OnClick);
}

void UIItemFormation::Set(Shared<const FormationInfo> data, ::Callback<Shared<const FormationInfo>> clickCallback) {
  Data = std::move(data);
  // Null data leaves the old icon and name in place, but the callback is still replaced and would
  // be given null.
  if (Data) {
    SPRITE_INFO::SetSprite(Icon, Data->Icon);
    if (Name) Name->Text = STRING::Get(Data->FormationName);
  }
  ClickCallback = std::move(clickCallback);
}

void UIItemFormation::OnClick() { ClickCallback(Data); }

bool UIItemFormation::Equals(const std::string& formationID) const { return Data && Data->FormationID == formationID; }

void UIItemFormation::SetFocus(bool focus) {
  // The focused entry cannot be pressed again.
  Util::SetEnable(Btn, !focus);
  Util::SetActive(Focus, focus);
}
