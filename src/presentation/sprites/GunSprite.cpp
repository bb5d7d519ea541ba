/*
 * Dresses a gun sprite and its seven part sprites from the item and weapon tables. Set hides
 * everything, shows the gun, lists a sprite name for each slot and then shows the slots that have
 * one. PartSprites, the names, the orders and the places share one slot order, so a change to it
 * must be made in all of them.
 */
#include "presentation/sprites/GunSprite.h"

#include "data/items/ItemInfo.h"
#include "data/weapons/WeaponInfo.h"
#include "foundation/Util.Scene.h"
#include "player/GameUtil.Items.h"
#include "presentation/sprites/SpriteCollectionManager.h"

REGISTER_COMPONENT(GunSprite);

void GunSprite::Describe(Schema<GunSprite>& schema) { FIELDS(Gun, Mag, Grip, Stock, Laser, Light, Sight, Muzzle); }

void GunSprite::Set(const std::string& itemID, const std::vector<std::string>& parts, bool updatePos) {
  ResetGun(updatePos);
  SetSprite(Gun, ITEM_INFO::GetResource(itemID), 0);
  const auto weapon = WEAPON_INFO::Get(itemID);
  // An item without a weapon row shows just its own picture.
  if (!weapon) return;

  // Only magazine, stock and muzzle start with a part of the weapon's own; a slot whose name stays
  // empty stays hidden.
  std::array<std::string, 7> names = {weapon->BaseMag, weapon->BaseStock, "", "", "", "", weapon->BaseFlashHider};
  for (const std::string& id : parts) {
    const auto part = ITEM_INFO::Get(id);
    // An id with no item row gets -1, which the range check drops. Of two parts for one slot, the
    // later wins.
    const int slot = part ? static_cast<int>(GameUtil::GetSlot(part->ItemSubType)) : -1;
    if (slot >= 0 && slot < std::ssize(names)) names[slot] = WEAPON_INFO::GetTuningPart(weapon, part);
  }
  // Relative to the gun at 0: on an HG the light gets 2, above the parts at 1, and on other
  // weapons it goes behind the gun with magazine and grip.
  const int orders[] = {-1, 1, -1, 1, 1, weapon->WeaponType == eWeaponType::HG ? 2 : -1, 1};
  for (size_t slot = 0; slot < names.size(); ++slot) SetSprite(PartSprites()[slot], names[slot], orders[slot]);
  if (updatePos) SetPos(weapon);
}

void GunSprite::ResetGun(bool updatePos) {
  Util::SetActive(Gun, false);
  for (const auto& part : PartSprites()) {
    Util::SetActive(part, false);
    if (updatePos) Util::SetPos(part, {}, false);
  }
}

void GunSprite::SetSprite(Ref<SpriteView> sprite, std::string_view spriteName, int sortingOrder) {
  if (spriteName.empty()) return;
  Util::SetActive(sprite, true);
  SpriteCollectionExtension::SetSprite(sprite, "Weapons", spriteName);
  sprite->SortingOrder = sortingOrder;
}

void GunSprite::SetPos(const Shared<const WeaponInfo>& weaponData) {
  if (!weaponData) return;
  const WeaponInfo& row = *weaponData;
  const Vec2 places[] = {row.TuningMagPos,   row.TuningStockPos, row.TuningGripPos,  row.TuningSightPos,
                         row.TuningLaserPos, row.TuningLightPos, row.TuningMuzzlePos};
  for (size_t slot = 0; slot < std::size(places); ++slot)
    Util::SetPos(PartSprites()[slot], ToVec3(places[slot]), false);
}

void GunSprite::SetAlpha(float a) {
  Gun->Color.a = a;
  for (const auto& part : PartSprites()) part->Color.a = a;
}

void GunSprite::SetShadow() {
  for (const auto& sprite : GetNode().GetAllBelow<SpriteView>()) {
    sprite->Color = Rgba::Black.WithAlpha(0.3f);
    // Set gives orders from -1 to 2, so -10 puts the shadow beneath them.
    sprite->SortingOrder = -10;
  }
}
