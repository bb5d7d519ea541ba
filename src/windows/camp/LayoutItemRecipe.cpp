#include "windows/camp/LayoutItemRecipe.h"

#include "engine/gui/GuiLabel.h"
#include "windows/items/UIItemIcon.h"

REGISTER_COMPONENT(LayoutItemRecipe);

void LayoutItemRecipe::Describe(Schema<LayoutItemRecipe>& schema) {
  schema.Inherit<BaseLayoutItem>();
  FIELDS(ItemIcon, Name, Desc, CurCount);
}

void LayoutItemRecipe::SetContents(const std::string& name, const std::string& desc) {
  if (Name) Name->Text = name;
  if (Desc) {
    Desc->Text = desc;
    Desc->Color = Rgba::White;
  }
}
