/*
 * Writes a recipe cell's lines, either for an item that can be made or for a facility's next
 * grade. SetContents gives the name and description; ShowBatches then replaces the description
 * with the number of batches, so it has to come second. Labels that a cell lacks are skipped.
 */
#include "windows/camp/LayoutItemRecipe.h"

#include "data/texts/TextData.h"
#include "engine/gui/GuiLabel.h"
#include "player/USER.h"
#include "player/inventory/UserInventory.h"
#include "windows/items/UIItemIcon.h"

REGISTER_COMPONENT(LayoutItemRecipe);

namespace {

constexpr const char* kAccent = "#FFF26B";
constexpr const char* kQuiet = "#BFBFBF";

std::string Painted(const char* color, const std::string& text) {
  return Format("<color={0}>{1}</color>", color, text);
}

}  // namespace

void LayoutItemRecipe::Describe(Schema<LayoutItemRecipe>& schema) {
  schema.Inherit<BaseLayoutItem>();
  FIELDS(ItemIcon, Name, Desc, CurCount);
}

void LayoutItemRecipe::SetContents(const std::string& name, const std::string& desc) {
  if (Name) Name->Text = name;
  if (Desc) {
    Desc->Text = desc;
    // White as the base; the accent and quiet colours come from the tags that Painted puts in the
    // text.
    Desc->Color = Rgba::White;
  }
}

void LayoutItemRecipe::ShowBatches(int batches, const std::string& itemID) {
  if (Desc) {
    Desc->Text = batches <= 0 ? Painted(kQuiet, STRING::Get("TXT_PRODUCT_LACK_MAT"))
                              : Painted(kAccent, STRING::GetFormat("TXT_PRODUCT_COUNT", batches));
  }
  // With no inventory the owned count reads 0.
  const Shared<UserInventory> inventory = USER::Inventory();
  if (CurCount)
    CurCount->Text =
        STRING::GetFormat("TXT_PRODUCT_OWN", inventory ? inventory->GetTotalCount(itemID, eStorageType::All) : 0);
}

void LayoutItemRecipe::ShowUpgrade(const std::string& name, bool affordable) {
  SetContents(name, affordable ? Painted(kAccent, STRING::Get("TXT_CAN_UPGRADE"))
                               : Painted(kQuiet, STRING::Get("TXT_CANT_UPGRADE")));
  if (ItemIcon) ItemIcon->SetOnlyIcon("UI_Icon_Upgrade");
  // An upgrade is not owned in numbers, so a count left by ShowBatches is cleared.
  if (CurCount) CurCount->Text.clear();
}
