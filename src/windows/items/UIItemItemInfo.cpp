/*
 * Fills the item info body with an ordinary item, a weapon or a shop service. Both SetData
 * overloads and SetShop clear the previous state through ResetUI. Set then looks up the item row,
 * opens one of the two panels, hands it to UpdateItem or UpdateWeapon, and finishes with
 * UpdateTitle. The SetCompare that takes an item sets a second weapon against the one already
 * loaded, so it has to follow a SetData that found a weapon row.
 */
#include "windows/items/UIItemItemInfo.h"

#include "data/items/ItemInfo.h"
#include "data/shop/ShopItemInfo.h"
#include "data/texts/TextData.h"
#include "data/weapons/WeaponInfo.h"
#include "engine/gui/GuiLabel.h"
#include "engine/gui/GuiRect.h"
#include "foundation/Extension.Gui.h"
#include "foundation/Extension.Text.h"
#include "foundation/GameColor.h"
#include "foundation/Util.Scene.h"
#include "player/GameUtil.Items.h"
#include "player/GameUtil.Story.h"
#include "player/inventory/UserItemData.h"
#include "player/squad/UserChar.h"
#include "windows/items/UIItemCompareBar.h"
#include "windows/items/UIItemIcon.h"
#include "windows/items/UIItemSlot.h"
#include "windows/items/UIItemWeapon.h"

REGISTER_COMPONENT(UIItemItemInfo);

namespace {

// Heights given to Body when it is bound; SetShop uses the item height, since a service is shown
// in the item panel.
constexpr float ItemHeight = 412, WeaponHeight = 534;
// The mastery bar is full at this level, so level 4 is drawn as 4 of 10.
constexpr float MaxMasteryLevel = 10;

// A title with its value, written as the player's language writes numbers.
std::string StatTitle(std::string_view key, FormatArg value) {
  return GameUtil::ConvertCulture(STRING::GetFormat(key, value));
}

// The values that the bars compare; a fire rate is shown as shots a second, so that more is better.
struct WeaponStats {
  float Damage, FireRate, Control, Range;
};

// FireRate is an interval between shots, so it is inverted: 0.125 becomes 8 shots a second. An
// interval of 0 gives 0 instead of a division by zero. Quality changes only the damage here, and
// the weapon must not be null.
WeaponStats StatsOf(const Shared<const WeaponInfo>& weapon, int quality) {
  return {static_cast<float>(WEAPON_INFO::GetDamage(weapon, quality)), weapon->FireRate != 0 ? 1 / weapon->FireRate : 0,
          weapon->Control, static_cast<float>(weapon->Range)};
}

// The full length of the fire rate bar, inverted in the same way as in StatsOf so that both are in
// shots a second.
float FastestFireRate() {
  const float interval = WEAPON_INFO::HigherFireRate();
  return interval != 0 ? 1 / interval : 0;
}

// Mastery belongs to a character and a weapon's MasteryID, not to the single weapon; without
// either one the level is 0.
int MasteryLevel(const Shared<UserChar>& member, const Shared<const WeaponInfo>& weapon) {
  return member && weapon ? member->GetWMLevel(weapon->MasteryID) : 0;
}

}  // namespace

void UIItemItemInfo::Describe(Schema<UIItemItemInfo>& schema) {
  FIELDS(Body, InfoItem, InfoWeapon, Title, SubTitle, ItemIcon, ItemDesc, Weapon, BulletCount, CompareDamage,
         CompareFireRate, CompareControl, CompareRange, CompareWeaponLv);
}

// Hides both panels and drops the rows, but leaves the label texts alone; the next successful fill
// overwrites them.
void UIItemItemInfo::ResetUI() {
  Util::SetActive(InfoItem, false);
  Util::SetActive(InfoWeapon, false);
  ItemData = nullptr;
  WeaponData = nullptr;
  UserData = nullptr;
  StackCount = 0;
  Quality = 0;
}

bool UIItemItemInfo::SetData(Shared<UserChar> userCharData, Shared<UserItemData> userData) {
  ResetUI();
  if (!userData) return false;
  // This has to come after ResetUI, which nulls it, and before Set, because UpdateWeapon and
  // UpdateTitle read it for the mounted parts and the wear.
  UserData = userData;
  return Set(std::move(userCharData), userData->ID, userData->Count(), userData->Quality());
}

// For an item known only by its ID. UserData stays null, so a weapon is shown without parts and
// the wear reads 100 %.
bool UIItemItemInfo::SetData(Shared<UserChar> userCharData, const std::string& itemID, int num, int quality) {
  ResetUI();
  return Set(std::move(userCharData), itemID, num, quality);
}

// Does no reset of its own: called directly, it could leave the other panel open or an older
// UserData in use. An unknown ID returns false before a panel is opened, though the character has
// been replaced by then.
bool UIItemItemInfo::Set(Shared<UserChar> userCharData, const std::string& itemID, int num, int quality) {
  UserCharData = std::move(userCharData);
  ItemData = ITEM_INFO::Get(itemID);
  if (!ItemData) return false;
  StackCount = num;
  Quality = quality;
  if (ItemData->ItemType != eItemType::Weapon) {
    Util::SetActive(InfoItem, true);
    if (Body) Extension::SetHeight(Body, ItemHeight);
    UpdateItem();
  } else {
    Util::SetActive(InfoWeapon, true);
    if (Body) Extension::SetHeight(Body, WeaponHeight);
    WeaponData = WEAPON_INFO::Get(itemID);
    // A weapon item without a weapon row still gets its panel and title and returns true; only the
    // gun and the bars are left unfilled.
    if (WeaponData) UpdateWeapon();
  }
  UpdateTitle();
  return true;
}

void UIItemItemInfo::UpdateItem() {
  if (ItemIcon) ItemIcon->Set(ItemData, StackCount, true, 70, 150);
  if (ItemDesc) ItemDesc->Text = ITEM_INFO::GetDesc(ItemData, Quality);
}

void UIItemItemInfo::UpdateTitle() {
  Title->Text = ITEM_INFO::GetName(ItemData, Quality, true);
  const std::string subType = GameUtil::GetItemSubTypeText(ItemData ? ItemData->ItemSubType : eItemSubType::None);
  // Items that do not wear show their kind alone.
  if (!ITEM_INFO::UseDurability(ItemData)) {
    SubTitle->Text = subType;
    return;
  }
  // Without an owned item the wear counts as full. The percentage is rounded up, so a rate of
  // 0.001 shows 1 and only a rate of 0 shows 0.
  const float rate = UserData ? UserData->DurabilityRate() : 1;
  const std::string durability =
      Extension::GetColorText(STRING::GetFormat("TXT_DURABILITY_PER", static_cast<int>(std::ceil(rate * 100))),
                              GameColor::GetDurability(rate, SubTitle->Color));
  SubTitle->Text = Format("{0} / {1}", subType, durability);
}

void UIItemItemInfo::UpdateWeapon() {
  int magazine = 0;
  if (UserData) {
    // The weapon has to be set before the next two statements, because they read the magazine's
    // grade and the option bonus from the slots it fills.
    if (Weapon) Weapon->Set(UserData);
    // -1 stands for no magazine part, whether the slot is unbound or empty; the weapon without an
    // owned item passes the same value below.
    const int grade = Weapon && Weapon->Slot_Mag ? Weapon->Slot_Mag->TuningPartsGrade() : -1;
    magazine =
        WEAPON_INFO::GetMagazine(WeaponData, grade) + (Weapon ? Weapon->GetValue<int>(eOptionType::Magazine) : 0);
  } else {
    if (Weapon) Weapon->Set(WeaponData, {});
    magazine = WEAPON_INFO::GetMagazine(WeaponData, -1);
  }
  if (BulletCount) BulletCount->Text = STRING::GetFormat("TXT_WEAPON_OPTION_AMMO", magazine);

  // Only the titles cut damage and range to whole numbers; the bars get the float values. Each
  // maximum comes from the same unit as its value.
  const WeaponStats stats = StatsOf(WeaponData, Quality);
  const int mastery = MasteryLevel(UserCharData, WeaponData);
  SetCompare(CompareDamage, StatTitle("TXT_WEAPON_OPTION_DAMAGE", static_cast<int>(stats.Damage)), stats.Damage,
             static_cast<float>(WEAPON_INFO::HigherDamage()));
  SetCompare(CompareFireRate, StatTitle("TXT_WEAPON_OPTION_FIRERATE", stats.FireRate), stats.FireRate,
             FastestFireRate());
  SetCompare(CompareControl, StatTitle("TXT_WEAPON_OPTION_CONTROL", stats.Control), stats.Control,
             WEAPON_INFO::HigherControl());
  SetCompare(CompareRange, StatTitle("TXT_WEAPON_OPTION_RANGE", static_cast<int>(stats.Range)), stats.Range,
             WEAPON_INFO::HigherRange());
  SetCompare(CompareWeaponLv, StatTitle("TXT_WEAPON_OPTION_MASTERY", mastery), static_cast<float>(mastery),
             MaxMasteryLevel);
}

// Puts the loaded weapon's value first and the other weapon's second in each bar, using the given
// quality for the other one. If the other item is no weapon, or none is loaded here, the bars stay
// as they are, but the character is replaced all the same.
void UIItemItemInfo::SetCompare(Shared<UserChar> userCharData, Shared<const ItemInfo> itemData, int quality) {
  UserCharData = std::move(userCharData);
  const auto other = ITEM_INFO::IsWeapon(itemData) ? WEAPON_INFO::Get(itemData->ItemID) : nullptr;
  if (!WeaponData || !other) return;
  const WeaponStats cur = StatsOf(WeaponData, Quality), then = StatsOf(other, quality);
  const auto compare = [](const Ref<UIItemCompareBar>& bar, float a, float b, float max) {
    if (bar) bar->SetCompare(a, b, max);
  };
  compare(CompareDamage, cur.Damage, then.Damage, static_cast<float>(WEAPON_INFO::HigherDamage()));
  compare(CompareFireRate, cur.FireRate, then.FireRate, FastestFireRate());
  compare(CompareControl, cur.Control, then.Control, WEAPON_INFO::HigherControl());
  compare(CompareRange, cur.Range, then.Range, WEAPON_INFO::HigherRange());
  // The character may differ from the one UpdateWeapon used, so the mastery title is written
  // again. The other four titles do not depend on the character and are kept.
  const int mastery = MasteryLevel(UserCharData, WeaponData);
  if (CompareWeaponLv) {
    CompareWeaponLv->SetTitle(StatTitle("TXT_WEAPON_OPTION_MASTERY", mastery));
    CompareWeaponLv->SetCompare(static_cast<float>(mastery), static_cast<float>(MasteryLevel(UserCharData, other)),
                                MaxMasteryLevel);
  }
}

// Draws a single value against its maximum; a bar that is not bound is skipped.
void UIItemItemInfo::SetCompare(Ref<UIItemCompareBar> compareBar, const std::string& title, float cur, float max) {
  if (!compareBar) return;
  compareBar->SetTitle(title);
  compareBar->SetBar(cur, max);
}

// A service has no item row, so ItemData and WeaponData stay null after the reset and a later
// comparison does nothing. A null service leaves both panels hidden.
void UIItemItemInfo::SetShop(Shared<const ShopItemInfo> shopItemData) {
  ResetUI();
  if (!shopItemData) return;
  Title->Text = STRING::Get(shopItemData->Name);
  SubTitle->Text = STRING::Get("TXT_ITEMTYPE_SERVICE");
  if (ItemDesc) ItemDesc->Text = STRING::Get(shopItemData->DECS);
  Util::SetActive(InfoItem, true);
  if (Body) Extension::SetHeight(Body, ItemHeight);
  if (ItemIcon) ItemIcon->SetOnlyIcon(shopItemData->Icon);
}
