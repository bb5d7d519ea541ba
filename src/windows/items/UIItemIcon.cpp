/*
 * Draws item icons with a grade frame, a count and a name as fallback, and builds two variants on
 * them: one that reports taps with its item, and one that sets the amount owned against the amount
 * needed. Both remember their item on Set, because the tap handlers read it later. The variants
 * share the base drawing and differ in how they treat an unknown item.
 */
#include "windows/items/UIItemIcon.h"

#include "data/common/SpriteInfo.h"
#include "data/items/ItemInfo.h"
#include "data/items/RewardItemData.h"
#include "engine/gui/GuiImage.h"
#include "engine/gui/GuiLabel.h"
#include "foundation/GameColor.h"
#include "foundation/Util.Scene.h"
#include "player/GameUtil.Inventory.h"

REGISTER_COMPONENT(UIItemIcon);
REGISTER_COMPONENT(UIItemCount);
REGISTER_COMPONENT(UIItemMaterial);

namespace {

// Parts other than rounds show their grade in a frame.
bool HasGradeFrame(const Shared<const ItemInfo>& row) {
  return ITEM_INFO::IsTuningParts(row) && !ITEM_INFO::IsBullet(row);
}

}  // namespace

void UIItemIcon::Describe(Schema<UIItemIcon>& schema) { FIELDS(Icon, Grade, Count, Name, MinCount); }

void UIItemIcon::Set(Shared<const ItemInfo> itemData, int count, bool nativeSize, float min, float max) {
  if (!itemData) return;
  if (Icon) {
    Util::SetActive(Icon, true);
    // Hidden first, since a reused icon may still show the name of an earlier item.
    Util::SetActive(Name, false);
    const bool found =
        SPRITE_INFO::SetSprite(Icon, itemData->Icon.empty() ? "NoImage" : itemData->Icon, nativeSize, min, max);
    // The placeholder is no picture of the item, so its name goes with it.
    if ((!found || itemData->Icon.empty()) && Name) {
      Util::SetActive(Name, true);
      Name->Text = ITEM_INFO::GetName(itemData, 0, true);
    }
  }
  if (Grade) {
    Util::SetActive(Grade, false);
    if (HasGradeFrame(itemData)) {
      Util::SetActive(Grade, true);
      Grade->Color = GameColor::GetGrade(itemData->ItemGrade, true);
    }
  }
  // The count needs a stackable item and must exceed MinCount: with MinCount 1, a stack of 1 shows
  // nothing and a stack of 2 shows "2". Otherwise the text is emptied, which clears an earlier
  // count.
  if (Count) Count->Text = count > MinCount && itemData->StackMax > 1 ? std::to_string(count) : std::string();
}

void UIItemIcon::Set(const std::string& itemID, int count, bool nativeSize, float min, float max) {
  // An unknown id leaves the icon as it was; callers that need it blank use SetEmpty.
  if (const auto row = ITEM_INFO::Get(itemID)) Set(row, count, nativeSize, min, max);
}

void UIItemIcon::SetOnlyIcon(const std::string& icon) {
  // Clears the count, frame and name of an earlier item, as a bare sprite has none of them.
  SetEmpty();
  Util::SetActive(Icon, true);
  SPRITE_INFO::SetSprite(Icon, icon);
}

void UIItemIcon::SetEmpty() {
  if (Count) Count->Text.clear();
  Util::SetActive(Icon, false);
  Util::SetActive(Grade, false);
  Util::SetActive(Name, false);
}

void UIItemCount::Describe(Schema<UIItemCount>& schema) {
  schema.Inherit<UIItemIcon>();
  OPERATIONS(OnClick);
}

void UIItemCount::Set(const std::string& itemID, int itemCount, int itemQuality,
                      ::Callback<std::string, int, int> callbackClick) {
  ItemID = itemID;
  ItemCount = itemCount;
  ItemQuality = itemQuality;
  CallbackClick = std::move(callbackClick);
  if (const auto row = ITEM_INFO::Get(itemID)) {
    UIItemIcon::Set(row, itemCount, false, 0, 0);
  } else {
    // Emptied here because the base class would keep the previous item's picture under the new id.
    SetEmpty();
  }
}

void UIItemCount::Set(const RewardItemData& reward, ::Callback<std::string, int, int> callbackClick) {
  Set(reward.ID, reward.Count, reward.Quality, std::move(callbackClick));
}

void UIItemCount::OnClick() { CallbackClick(ItemID, ItemCount, ItemQuality); }

void UIItemMaterial::Describe(Schema<UIItemMaterial>& schema) {
  schema.Inherit<UIItemIcon>();
  OPERATIONS(OnItemInfo);
}

void UIItemMaterial::Set(const std::string& itemID, int cur, int need) {
  ItemID = itemID;
  Num = need;
  Complete = cur >= need;
  const auto row = ITEM_INFO::Get(itemID);
  // Complete is already set by now, so it holds even for an unknown item, whose picture and
  // visibility stay unchanged.
  if (!row) return;
  GetNode().SetActive(true);
  // A count of 0 is passed because the label is written below as owned and needed, such as "3/5",
  // and greyed while there are too few.
  UIItemIcon::Set(row, 0, true, 42, 60);
  if (Count) {
    Count->Text = Format("{0}/{1}", cur, need);
    Count->Color = Complete ? Rgba::White : Rgba::FromHex(0x7F7F7F);
  }
}

// The details open with the needed amount, not the amount owned.
void UIItemMaterial::OnItemInfo() { GameUtil::ShowItemInfo(ItemID, Num, 0, false, true, true); }
