/*
 * Shows the state of one squad member and redraws it in parts. Set stores the character and runs
 * UpdateInfo, which calls the shield, HP and buff updates; each of these can also be called alone
 * when just that value changes. They share MyChar and tolerate it being null.
 */
#include "windows/widgets/UIItemInventoryTeam.h"

#include "combat/TeamChar.h"
#include "data/skills/BuffInfo.h"
#include "engine/gui/GuiImage.h"
#include "engine/gui/GuiLabel.h"
#include "foundation/Util.Scene.h"
#include "player/USER.h"
#include "player/squad/UserBuff.h"
#include "windows/items/UIItemBuff.h"
#include "windows/widgets/UIChar.h"

REGISTER_COMPONENT(UIItemInventoryTeam);

void UIItemInventoryTeam::Describe(Schema<UIItemInventoryTeam>& schema) {
  FIELDS(Char, Shield, HP, HPText, RectShield, Buffs);
}

void UIItemInventoryTeam::Set(Ref<TeamChar> c) {
  GetNode().SetActive(true);
  MyChar = c;
  UpdateInfo();
}

void UIItemInventoryTeam::UpdateInfo() {
  if (MyChar) {
    if (Char) Char->SetPublic(MyChar->CharID(), false);
    Util::SetActive(RectShield, MyChar->IsEquiped(eItemType::Shield, 0));
  }
  UpdateShield();
  UpdateHP();
  UpdateBuff();
}

void UIItemInventoryTeam::UpdateShield() {
  if (MyChar && Shield) Shield->SetFillAmount(MyChar->ShieldRate());
}

void UIItemInventoryTeam::UpdateHP() {
  if (!MyChar) return;
  if (HP) HP->SetFillAmount(MyChar->HPRate());
  if (HPText) HPText->Text = Format("{0}/{1}", MyChar->HP, MyChar->MaxHP);
}

// Hiding every place first means that those beyond the number of buffs stay hidden, and that a tab
// without a character shows none.
void UIItemInventoryTeam::UpdateBuff() {
  for (const Ref<UIItemBuff>& place : Buffs) Util::SetActive(place, false);
  if (!MyChar) return;
  // The newest, when there are more than places; only their icons.
  const auto buffs = USER::GetBuffs(MyChar->CharID());
  // With 7 buffs and 5 places, start is 2 and places 0 to 4 take buffs 2 to 6. The subtraction
  // also keeps i below Buffs.size() in the loop.
  const size_t start = buffs.size() > Buffs.size() ? buffs.size() - Buffs.size() : 0;
  for (size_t i = 0; start + i < buffs.size(); ++i) {
    if (Buffs[i]) Buffs[i]->Set(BUFF_INFO::Get(buffs[start + i]->ID));
  }
}

// A hidden tab matches nobody, even if it still holds the character from its last use.
bool UIItemInventoryTeam::IsEqual(const std::string& charID) const {
  return MyChar && GetNode().IsActiveSelf() && MyChar->CharID() == charID;
}
