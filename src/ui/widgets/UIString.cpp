/*
 * Fills labels from the text table and fits flexible labels to their text, one by one or for a
 * whole branch of nodes.
 */
#include "ui/widgets/UIString.h"

#include "data/texts/TextData.h"
#include "foundation/Util.Widgets.h"

REGISTER_COMPONENT(UIString);
REGISTER_COMPONENT(UIFlexibleLabel);

void UIString::Describe(Schema<UIString>& schema) { FIELDS(key, val); }
// Without a val the text is used unformatted, so a {0} in it would stay as it is.
void UIString::UpdateText() { Label()->Text = val.empty() ? STRING::Get(key) : STRING::GetFormat(key, val); }

void UIFlexibleLabel::Describe(Schema<UIFlexibleLabel>& schema) { FIELDS(Width, FlexibleHeight); }
void UIFlexibleLabel::UpdateText() {
  Util::UpdateResizeFreelyLabel(Label(), static_cast<float>(Width), FlexibleHeight);
}

void Util::UpdateFlexibleLabel(Ref<Component> co) {
  if (!co) return;
  for (const auto& label : co->GetNode().GetAllBelow<UIFlexibleLabel>()) label->UpdateText();
}
