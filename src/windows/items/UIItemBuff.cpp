/*
 * Fills a fixed row of places with a character's buffs, giving each an icon and a line of text.
 * The row hides its places first, and a place shows itself again only when it receives buff data,
 * so unused ones stay hidden.
 */
#include "windows/items/UIItemBuff.h"

#include "combat/BaseChar.h"
#include "data/common/SpriteInfo.h"
#include "data/skills/BuffInfo.h"
#include "engine/gui/GuiImage.h"
#include "engine/gui/GuiLabel.h"
#include "player/USER.h"
#include "player/squad/UserBuff.h"

REGISTER_COMPONENT(UIItemBuff);
REGISTER_COMPONENT(UIItemInventoryBuff);

void UIItemBuff::Describe(Schema<UIItemBuff>& schema) { FIELDS(Icon, Desc); }

UIItemBuff& UIItemBuff::Set(Shared<const BuffInfo> data) {
  // Without data the place keeps its visibility, yet the reference is still returned so that a
  // chained SetDesc works.
  if (!data) return *this;
  if (Icon) SPRITE_INFO::SetSprite(Icon, data->BuffIcon);
  GetNode().SetActive(true);
  return *this;
}

UIItemBuff& UIItemBuff::SetDesc(const std::string& desc) {
  if (Desc) Desc->Text = desc;
  return *this;
}

void UIItemInventoryBuff::Describe(Schema<UIItemInventoryBuff>& schema) { FIELDS(Buffs); }

void UIItemInventoryBuff::Set(Ref<BaseChar> c) {
  for (const Ref<UIItemBuff>& place : Buffs) {
    if (place) place->GetNode().SetActive(false);
  }
  if (!c) return;
  // The newest, when there are more than places.
  const auto buffs = USER::GetBuffs(c->CharID());
  // Skips from the front of the list: with 7 buffs and 5 places, start is 2 and buffs 2 to 6 are
  // shown. With fewer buffs than places it is 0, which also keeps the unsigned subtraction from
  // wrapping. The loop's bound then keeps i inside Buffs.
  const size_t start = buffs.size() > Buffs.size() ? buffs.size() - Buffs.size() : 0;
  for (size_t i = 0; start + i < buffs.size(); ++i) {
    if (!Buffs[i]) continue;
    const Shared<UserBuff>& buff = buffs[start + i];
    Buffs[i]->Set(BUFF_INFO::Get(buff->ID)).SetDesc(buff->ToOptionString(c->GetAddBuffValue(), "\n"));
  }
}
