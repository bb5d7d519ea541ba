#include "windows/camp/LayoutItemRecipe.h"

#include "engine/gui/GuiButton.h"
#include "engine/gui/GuiLabel.h"
#include "foundation/Util.Scene.h"
#include "windows/items/UIItemIcon.h"

REGISTER_COMPONENT(LayoutItemRecipe);

void LayoutItemRecipe::Describe(Schema<LayoutItemRecipe>& schema) {
  schema.Inherit<BaseLayoutItem>();
  FIELDS(ItemIcon, Name, Desc, CurCount, SelectedBG);
}

void LayoutItemRecipe::SetSelect(bool selected) {
  if (const auto button = GetNode().Get<GuiButton>()) button->Interactable = !selected;
  Util::SetActive(SelectedBG, selected);
}

void LayoutItemRecipe::SetContents(const std::string& name, const std::string& desc) {
  if (Name) Name->Text = name;
  if (Desc) {
    Desc->Text = desc;
    Desc->Color = Rgba::White;
  }
}

bool LayoutItemRecipe::Selected() const { return SelectedBG && SelectedBG->IsActiveSelf(); }
