/*
 * Fills a selectable row and reports presses on it through a callback, leaving it to the receiver
 * to call Select(). The auto-fire row replaces that path: it flips the saved option itself and
 * calls no callback.
 */
#include "ui/controls/UIItemControlSetting.h"

#include "data/common/SpriteInfo.h"
#include "data/texts/TextData.h"
#include "engine/gui/GuiImage.h"
#include "engine/gui/GuiLabel.h"
#include "foundation/Extension.Parse.h"
#include "foundation/ObjectPool.h"
#include "player/USER.h"
#include "player/UserOption.h"
#include "ui/NOTICE.h"

REGISTER_COMPONENT(UIItemControlSetting);
REGISTER_COMPONENT(UIItemFireTypeAuto);

void UIItemControlSetting::Describe(Schema<UIItemControlSetting>& schema) {
  FIELDS(Icon, Title);
  OPERATIONS(Click);
}

void UIItemControlSetting::Set(const std::string& icon, const std::string& title, const std::string& data,
                               ::Callback<Ref<UIItemControlSetting>> onClick) {
  if (Icon) SPRITE_INFO::SetSprite(Icon, icon);
  if (Title) Title->Text = title;
  _data = data;
  OnClick = std::move(onClick);
}

void UIItemControlSetting::Remove() {
  BaseUI::Remove();
  ObjectPool::Despawn(this);
}

void UIItemControlSetting::Click() {
  if (_selected) return;
  // Copied, because the callback may bind the row anew and so replace OnClick while it runs.
  const auto onClick = OnClick;
  onClick(Ref<UIItemControlSetting>(this));
}

void UIItemControlSetting::Select(bool selected) {
  _selected = selected;
  const Rgba color = selected ? Extension::ToColor("#FFF26B") : Rgba::White;
  if (Icon) Icon->Color = color;
  if (Title) Title->Color = color;
}

void UIItemFireTypeAuto::Describe(Schema<UIItemFireTypeAuto>& schema) {
  schema.Inherit<UIItemControlSetting>();
  FIELDS(SelectedIcon);
}

void UIItemFireTypeAuto::Click() {
  // The selected state is not tested here as in the base row, since a press must also be able to
  // switch the option off.
  const auto option = USER::Option();
  const bool on = option->IsAuto;
  Select(!on);
  NOTICE::Show(STRING::Get(on ? "TXT_AUTO_FIRE_OFF" : "TXT_AUTO_FIRE_ON"), 0, 0, NOTICE::UsualDuration);
  option->IsAuto = !on;
}

void UIItemFireTypeAuto::Select(bool selected) {
  UIItemControlSetting::Select(selected);
  if (SelectedIcon) SelectedIcon->GetNode().SetActive(selected);
  // The two icons take turns, so the highlight colour the base gives Icon is not seen while
  // selected; the title still shows it.
  if (Icon) Icon->GetNode().SetActive(!selected);
}
