/*
 * Shows one gained item through its icon, with the advert's extra as a label such as "+3"; an
 * extra of zero or less hides that label.
 */
#include "windows/items/UIItemDisassemble.h"

#include "engine/gui/GuiLabel.h"
#include "foundation/Util.Scene.h"
#include "windows/items/UIItemIcon.h"

REGISTER_COMPONENT(UIItemDisassemble);

void UIItemDisassemble::Describe(Schema<UIItemDisassemble>& schema) { FIELDS(ItemIcon, AdsCount); }

void UIItemDisassemble::Set(const std::string& itemID, int count, int adsCount) {
  GetNode().SetActive(true);
  if (ItemIcon) ItemIcon->Set(itemID, count, false, 0, 0);
  Util::SetActive(AdsCount, adsCount > 0);
  if (AdsCount && adsCount > 0) AdsCount->Text = Format("+{0}", adsCount);
}
