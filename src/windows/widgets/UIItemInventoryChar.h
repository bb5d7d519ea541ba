/*
 * Declares a component whose set-up takes one TeamChar and whose refreshes are split by what
 * changed, so a caller can redraw the level, the avatar or the slot of a single item without
 * setting the whole panel again.
 */
#pragma once

#include "data/Enums.h"
#include "engine/core/OrderedMap.h"

class GuiImage;
class GuiLabel;
class TeamChar;
class UIChar;
class UIItemSlot;
class UserChar;
class UserItemData;

// The character panel of the inventory: the portrait, level and experience, and the eight equipment slots.
class UIItemInventoryChar : public Component {
 public:
  static void Describe(Schema<UIItemInventoryChar>& schema);

  void Set(Ref<TeamChar> teamChar);
  void UpdateLevel();
  void UpdateSlots();
  void UpdateSlot(Shared<UserItemData> item);
  void UpdateAvatar();
  Shared<UserItemData> GetUserItem(eItemSubType itemSubType) const;

  Ref<UIChar> Char;
  Ref<UIItemSlot> SlotHead, SlotBody, SlotArmor, SlotBackpack, SlotGloves, SlotShoes, SlotSkin, SlotShield;
  Ref<GuiLabel> Level;
  Ref<GuiImage> Exp;
  Ref<GuiLabel> ExpText;
  Ref<TeamChar> MyChar;
  Shared<UserChar> Data;
  // Finds a slot by item sub-type, where the fields above name each one.
  OrderedMap<eItemSubType, Ref<UIItemSlot>> DicSlot;

 private:
  void InitSlots();
};
