/*
 * Draws the equipment on the skeleton. UpdateItem sends an item to the code for its type, which
 * mostly reads the equipment lists again rather than the item, so the lists must be up to date
 * before it is called. SetWeapon clears the gun slots, loads MainFireData and then redraws
 * sprites, parts, positions, laser, light and hands. Clothes ask LookOf, where a worn skin comes
 * before the item. The laser and the light are created when first needed and held in MyLaser and
 * MyLight.
 */
#include "combat/BaseChar.h"

#include "combat/body/CharCommonData.h"
#include "combat/body/LaserPoint.h"
#include "combat/body/LightPoint.h"
#include "combat/fire/FireData.h"
#include "data/items/ItemData.h"
#include "data/looks/SkeletonInfo.h"
#include "data/looks/SkinInfo.h"
#include "data/weapons/LaserPointInfo.h"
#include "data/weapons/MuzzleInfo.h"
#include "data/weapons/WeaponInfo.h"
#include "foundation/Extension.Skeleton.h"
#include "foundation/Util.Scene.h"
#include "player/GameUtil.Items.h"
#include "world/GameUtil.World.h"

namespace {

using Hand = eWeaponHandType;
using Point = eCharPointType;

constexpr std::string_view kWeapons = "Weapons";
constexpr float kQuarter = 0.25f;  // the unit of a weapon row's positions
constexpr float kUnderHandAimHeight = 0.6f;
constexpr float kLaserScale = 0.7f;

// Which column of a weapon's row places which point, for each way of holding it.
constexpr struct {
  Hand HeldAs;
  Point Placed;
  // A pointer to a member, so one table serves all weapons: UpdateWeaponAccPos reads the column
  // from the row of the weapon in hand.
  Vec2 WeaponInfo::* Column;
} kMounts[] = {
    {Hand::Gun_2H, Point::Shell1, &WeaponInfo::ShellPos},
    {Hand::Gun_2H, Point::Mag_2H, &WeaponInfo::TuningMagPos},
    {Hand::Gun_2H, Point::Grip_2H, &WeaponInfo::TuningGripPos},
    {Hand::Gun_2H, Point::Stock_2H, &WeaponInfo::TuningStockPos},
    {Hand::Gun_2H, Point::Laser_2H, &WeaponInfo::TuningLaserPos},
    {Hand::Gun_2H, Point::Light_2H, &WeaponInfo::TuningLightPos},
    {Hand::Gun_2H, Point::Sight_2H, &WeaponInfo::TuningSightPos},
    {Hand::Gun_1H, Point::Shell2, &WeaponInfo::ShellPos},
    {Hand::Gun_1H, Point::Mag_1H, &WeaponInfo::TuningMagPos},
    {Hand::Gun_1H, Point::Grip_1H, &WeaponInfo::TuningGripPos},
    {Hand::Gun_1H, Point::Stock_1H, &WeaponInfo::TuningStockPos},
    {Hand::Gun_1H, Point::Laser_1H, &WeaponInfo::TuningLaserPos},
    {Hand::Gun_1H, Point::Light_1H, &WeaponInfo::TuningLightPos},
    {Hand::Gun_1H, Point::Sight_1H, &WeaponInfo::TuningSightPos},
    {Hand::Gun_UH, Point::Shell3, &WeaponInfo::ShellPos},
    {Hand::Gun_UH, Point::Mag_UH, &WeaponInfo::TuningMagPos},
    {Hand::Gun_UH, Point::Laser_UH, &WeaponInfo::TuningLaserPos},
    {Hand::Gun_UH, Point::Light_UH, &WeaponInfo::TuningLightPos},
    {Hand::Gun_UH, Point::Shoot3, &WeaponInfo::ShootPos},
};

Hand HandTypeOf(const BaseChar& c) {
  const auto weapon = c.MainWeaponData();
  return weapon ? weapon->WeaponHandType : Hand::None;
}

// What shows as that piece of clothing: a worn skin decides before the item, even on nothing.
std::string LookOf(const BaseChar& c, eItemType type, const std::string& bare = {}) {
  std::string skin, look;
  if (c.TryGetItemResource(eItemType::Skin, 0, skin) && SKIN_INFO::TryGet(skin, type, look)) return look;
  // The bare look is used only when nothing of the type is worn; an item whose resource is empty
  // gives an empty look.
  return c.TryGetItemResource(type, 0, look) ? look : bare;
}

}  // namespace

void BaseChar::UpdateItem(Shared<ItemData> item) {
  switch (item ? item->Type() : eItemType::None) {
    case eItemType::Weapon:
      return SetWeapon(item);
    case eItemType::Shield:
      return SetShield(item);
    case eItemType::TuningParts:
      return SetPart(item);
    case eItemType::Head:
      return UpdateHead();
    case eItemType::Armor:
      return UpdateArmor();
    case eItemType::Gloves:
      return UpdateGloves();
    case eItemType::Shoes:
      return UpdateShoes();
    case eItemType::Backpack:
      return UpdateBackpack();
    case eItemType::Skin:
      // A skin can change several pieces at once, so each is redrawn; the fall-through adds body
      // and head.
      UpdateArmor();
      UpdateBackpack();
      UpdateGloves();
      UpdateShoes();
      [[fallthrough]];
    case eItemType::Body:
      UpdateSkin();
      return UpdateHead();
    default:
      return;
  }
}

void BaseChar::ResetItemAnim(Shared<ItemData> item, bool update) {
  const eItemType type = item->Type();
  const bool isMain = item->IsMain(CurWeaponSlot());
  // Relies on the order of eItemType: everything from Head to Skin is redrawn from the lists.
  // UnequipItem has already removed the item, so what appears is what remains.
  if (type >= eItemType::Head && type <= eItemType::Skin) return UpdateItem(item);
  // The parts are listed by weapon slot, so they have to leave with the weapon or the next one in
  // that slot would inherit them.
  if (type == eItemType::Weapon) DelParts(item->Slot());
  // Both weapon slots' shields are drawn in one place, which belongs to the slot in hand.
  if (type == eItemType::Shield ? isMain : update) ResetAnimSprite(item, isMain, Hand::None);
}

void BaseChar::SetAnimSprite(Shared<ItemData> item, bool isMain) {
  if (!item) return;
  const std::string_view collection = GameUtil::UseWeaponResources(item->Type()) ? kWeapons : "";
  for (const eSlotType slot : ITEM_INFO::GetSlotType(item->Data, isMain, Hand::None)) {
    SetAnimSprite(slot, ITEM_INFO::GetResource(item->Data), collection);
  }
}

void BaseChar::ResetAnimSprite(Shared<ItemData> item, bool isMain, eWeaponHandType handType) {
  for (const eSlotType slot : ITEM_INFO::GetSlotType(item->Data, isMain, handType)) ResetAnimSprite(slot);
}

// ---- Weapons ----

void BaseChar::SetWeapon(Shared<ItemData> item) {
  // A weapon for the other slot stays in the list only; it is neither drawn nor loaded until
  // SwapWeapon makes its slot the current one.
  if (!item || !item->IsMain(CurWeaponSlot())) return;
  // Must come before the new sprites are set. The new weapon may be held differently and use other
  // slots, and the old gun would stay visible in its own.
  ResetBodyWeapon();
  MainFireData->Set(item, GetMagazine());
  SetAnimSprite(item, true);
  UpdateWeaponParts(item);
  UpdateLaserPoint();
  UpdateLightPoint();
  UpdateHand();
}

void BaseChar::ResetBodyWeapon() {
  using enum eSlotType;
  // Covers every way of holding a weapon, so nobody needs to know which one was in hand before.
  for (const eSlotType slot :
       {Gun_1H, Gun_1H_Mag, Gun_1H_Grip,  Gun_1H_Stock, Gun_1H_Laser, Gun_1H_Light, Gun_1H_Sight, Gun_1H_Muzzle,
        Gun_2H, Gun_2H_Mag, Gun_2H_Grip,  Gun_2H_Stock, Gun_2H_Laser, Gun_2H_Light, Gun_2H_Sight, Gun_2H_Muzzle,
        Gun_UH, Gun_UH_Mag, Gun_UH_Laser, Gun_UH_Light, Gun_RL,       Knife_R,      Knife_L}) {
    ResetAnimSprite(slot);
  }
}

void BaseChar::SetShield(Shared<ItemData> item) {
  // A shield put into slot 1 while slot 0 is in hand must not be shown, so the shield of slot 0 is
  // drawn instead. If there is none, the sprite is emptied.
  if (item && !item->IsMain(CurWeaponSlot())) item = GetItem(eItemType::Shield, CurWeaponSlot());
  SetAnimSprite(eSlotType::Shield, item ? ITEM_INFO::GetResource(item->Data) : "", kWeapons);
}

void BaseChar::SetPart(Shared<ItemData> item) {
  // The part names its weapon by key. If that weapon is not equipped the lookup gives null, and
  // the overload does nothing.
  if (item) SetAnimSprite(item, GetItem(item->OwnerItem()));
}

void BaseChar::UpdateWeaponParts(Shared<ItemData> weapon) {
  for (const Shared<ItemData>& part : GetParts(weapon->Slot())) SetAnimSprite(part, weapon);
  for (const eTuningPartSlot slot : {eTuningPartSlot::Mag, eTuningPartSlot::Stock, eTuningPartSlot::Muzzle}) {
    // Only these three places fall back to a base part here; an empty grip, laser, light or sight
    // place stays as ResetBodyWeapon left it.
    if (!GetPart(slot, weapon->Slot())) SetBaseWeaponPart(weapon, slot);
  }
  UpdateWeaponAccPos();
}

void BaseChar::SetAnimSprite(Shared<ItemData> part, Shared<ItemData> weapon) {
  const auto row = part && weapon ? WEAPON_INFO::Get(weapon->ID) : nullptr;
  if (!row) return;
  const bool isMain = weapon->IsMain(CurWeaponSlot());
  // The sprite depends on the weapon's row as well as on the part, so one part can look different
  // on two weapons.
  const std::string sprite = WEAPON_INFO::GetTuningPart(row, part->Data);
  for (const eSlotType slot : ITEM_INFO::GetSlotType(part->Data, isMain, row->WeaponHandType)) {
    SetAnimSprite(slot, sprite, kWeapons);
  }
  // Only a muzzle on the weapon in hand may change MuzzleOffset; a part fitted to the other weapon
  // must not move the point of the current one.
  if (!isMain || GameUtil::GetSlot(part->SubType()) != eTuningPartSlot::Muzzle) return;
  MuzzleOffset = MUZZLE_INFO::GetOffset(sprite);
  UpdateMuzzlePos();
}

void BaseChar::SetBaseWeaponPart(Shared<ItemData> weapon, eTuningPartSlot partSlot) {
  if (!weapon) return;
  const bool isMain = weapon->IsMain(CurWeaponSlot());
  const std::string sprite = WEAPON_INFO::GetBasePart(weapon->ID, partSlot);
  eSlotType slot{};
  // False means that this way of holding has no slot for the part. The sprite is then skipped, but
  // a muzzle still sets its offset below.
  if (GameUtil::GetPartSlotType(eItemType::TuningParts, partSlot, isMain, ITEM_INFO::GetHandType(weapon->Data), slot)) {
    SetAnimSprite(slot, sprite, kWeapons);
  }
  if (!isMain || partSlot != eTuningPartSlot::Muzzle) return;
  MuzzleOffset = MUZZLE_INFO::GetOffset(sprite);
  UpdateMuzzlePos();
}

void BaseChar::UpdateWeaponAccPos() {
  const auto weapon = MainWeaponData();
  if (!weapon) return;
  for (const auto& [heldAs, point, column] : kMounts) {
    // Only the rows for the current way of holding apply; the points of the other ways keep their
    // old places.
    if (heldAs == weapon->WeaponHandType) SetAccPos(GetPoint(point, false), ToVec3((*weapon).*column * kQuarter));
  }
  // The muzzle point of the two ordinary grips is not in kMounts, because its column depends on
  // whether a muzzle is fitted.
  UpdateMuzzlePos();
}

void BaseChar::UpdateMuzzlePos() {
  const Hand hand = HandTypeOf(*this);
  // Under-hand guns get their shooting point from kMounts. Passing this check also proves that
  // there is a weapon, which the next line relies on.
  if (hand != Hand::Gun_2H && hand != Hand::Gun_1H) return;
  const Vec2 pos = UseMuzzle() ? MainWeaponData()->TuningMuzzlePos : MainWeaponData()->ShootPos;
  SetAccPos(GetPoint(hand == Hand::Gun_2H ? Point::Muzzle_2H : Point::Muzzle_1H, false), ToVec3(pos * kQuarter));
}

void BaseChar::SetAccPos(Ref<SceneNode> acc, Vec3 pos) {
  // The x axis is mirrored: a column value of (2, 1), scaled by a quarter to (0.5, 0.25), is
  // placed at (-0.5, 0.25, 0).
  if (acc) acc->SetLocalPosition({-pos.x, pos.y, 0});
}

bool BaseChar::UseMuzzle() const {
  const auto weapon = MainWeaponData();
  // A flash hider built into the weapon counts as a muzzle, even with no part fitted.
  return GetPart(eTuningPartSlot::Muzzle, CurWeaponSlot()) || (weapon && !weapon->BaseFlashHider.empty());
}

void BaseChar::UpdateHand() {
  const bool underHand = HandTypeOf(*this) == Hand::Gun_UH;
  // The left hand has two drawings, of which exactly one is enabled; without a weapon it is the
  // ordinary one.
  EnableSlot(eSlotType::L_Hand, !underHand);
  EnableSlot(eSlotType::UH_Hand, underHand);
  const auto body = MainWeaponData() && CharCommonData ? SKELETON_INFO::Get(CharCommonData->SkeletonID) : nullptr;
  // The aim axis lies above the skeleton's own position: with a y of 1, an under-hand gun gives
  // 1.6, while other weapons use the skeleton's HeightAim.
  if (body) LoadAimAxis(body->Pos.y + (underHand ? kUnderHandAimHeight : body->HeightAim));
}

// ---- Clothes ----

void BaseChar::UpdateSkin() {
  const std::string body = LookOf(*this, eItemType::Body, DefaultSkin());
  if (!Anim || (Anim->Skin() && Anim->Skin()->Name == body)) return;
  std::string skin;
  const std::string head = TryGetItemResource(eItemType::Skin, 0, skin) ? SKIN_INFO::GetHead(skin) : "";
  const std::string suffix = GetGenderResource(true);
  // A head that comes from a skin gets the gender suffix, like the body; the default head is used
  // as it stands.
  Extension::SetMixSkin(Anim, MySkin, {head.empty() ? DefaultSkinHead() : head + suffix, body + suffix});
}

void BaseChar::UpdateHead() {
  const std::string helmet = LookOf(*this, eItemType::Head);
  SetSlot(eSlotType::Helmet, helmet);
  // Helmet and bare head use separate head slots, so an empty helmet look has to switch back to
  // the normal one.
  SetHeadStyle(!helmet.empty());
  UpdateHeadScope();
}

void BaseChar::UpdateHeadScope() { SetHeadScope(GameUtil::EnabledNightGear()); }

void BaseChar::SetHeadScope(bool on) {
  const std::string helmet = LookOf(*this, eItemType::Head);
  if (helmet.empty()) return SetSlot(eSlotType::Scope_Off, {});
  // The two scope states have their own slots and sprites: a helmet look of "helm" becomes
  // "helm_on" or "helm_off".
  SetSlot(on ? eSlotType::Scope_On : eSlotType::Scope_Off, helmet + (on ? "_on" : "_off"));
}

void BaseChar::SetHeadStyle(bool isHelmet) {
  EnableSlot(eSlotType::Head_Helmet, isHelmet);
  EnableSlot(eSlotType::Head_Normal, !isHelmet);
}

void BaseChar::UpdateArmor() { SetSlot(eSlotType::Gear, LookOf(*this, eItemType::Armor) + GetGenderResource(true)); }

void BaseChar::UpdateBackpack() { SetSlot(eSlotType::Backpack, LookOf(*this, eItemType::Backpack)); }

void BaseChar::UpdateGloves() {
  // CharCommonData must be set before this is called, as its gloves are read as the bare look even
  // when others are worn.
  if (const std::string gloves = LookOf(*this, eItemType::Gloves, CharCommonData->Gloves); !gloves.empty()) {
    SetAnimSprite(eSlotType::L_Hand, gloves + "_l", {});
    // The left glove goes into both left-hand slots, so UpdateHand can switch between them without
    // redrawing.
    SetAnimSprite(eSlotType::UH_Hand, gloves + "_l", {});
    SetAnimSprite(eSlotType::R_Hand, gloves + "_r", {});
    SetAnimSprite(eSlotType::R_Finger, gloves + "_f", {});
  }
  // Also needed when there is no glove look, to settle which left hand is visible.
  UpdateHand();
}

void BaseChar::UpdateShoes() {
  const std::string shoes = LookOf(*this, eItemType::Shoes, CharCommonData->Shoes);
  // With no look at all the feet keep the sprites they have.
  if (shoes.empty()) return;
  SetAnimSprite(eSlotType::L_Foot, shoes + "_l" + GetGenderResource(false), {});
  SetAnimSprite(eSlotType::R_Foot, shoes + "_r" + GetGenderResource(false), {});
}

// ---- The laser sight and the weapon light ----

Ref<SceneNode> BaseChar::GetLaserPoint() const {
  switch (HandTypeOf(*this)) {
    case Hand::Gun_1H:
      return GetPoint(Point::Laser_1H, true);
    case Hand::Gun_2H:
      return GetPoint(Point::Laser_2H, true);
    case Hand::Gun_UH:
      return GetPoint(Point::Laser_UH, true);
    default:
      // Held any other way, or with no weapon, there is no mounting point, and UpdateLaserPoint
      // then removes the laser.
      return {};
  }
}

void BaseChar::UpdateLaserPoint() {
  const Shared<ItemData> part = GetPart(eTuningPartSlot::Laser, CurWeaponSlot());
  // The part must be fitted, have an active laser and find a mounting point on the current gun. If
  // any of these fails, an existing laser is removed.
  if (!part || !part->Data->ActiveLaserSight || !GetLaserPoint()) return ResetLaserPoint();
  if (!MyLaser) {
    MyLaser = LaserPoint::Create(this);
    if (!MyLaser) return;
    MyLaser->GetNode().SetLayer(Layers::Default);
  }
  const auto row = LASER_POINT_INFO::Get(WEAPON_INFO::GetTuningPart(MainWeaponData(), part->Data));
  // An existing laser is reused, so it has to be hung on the current gun's point each time. The
  // local offset and scale follow, since they are relative to that parent.
  MyLaser->GetNode().SetParent(GetLaserPoint(), Keep::Local);
  MyLaser->GetNode().SetLocal(ToVec3(LASER_POINT_INFO::GetOffset(row)), {}, Vec3(kLaserScale));
  MyLaser->SetColor(row ? row->Color : Rgba::Black);
}

void BaseChar::ResetLaserPoint() {
  // The member is emptied before the laser is removed, so a repeated call does nothing and MyLaser
  // never refers to a removed one.
  if (const Ref<LaserPoint> laser = std::exchange(MyLaser, {})) laser->Remove();
}

void BaseChar::UpdateLightPoint() {
  const Shared<ItemData> part = GetPart(eTuningPartSlot::Light, CurWeaponSlot());
  // The light needs enabled night gear besides its part and mounting point, and it gives way to
  // active night vision.
  if (!part || !GetLightPoint() || !GameUtil::EnabledNightGear() || GameUtil::IsActiveNightVision()) {
    return ResetLightPoint();
  }
  if (!MyLight) MyLight = LightPoint::Create(this);
  if (!MyLight) return;
  MyLight->Owner = GetLightPoint();  // After a swap it is on another gun's bone.
  // LightValue is a percentage: 150 gives a size of 1.5.
  MyLight->SetSize(part->Data->LightValue * 0.01f);
}

void BaseChar::ResetLightPoint() {
  if (const Ref<LightPoint> light = std::exchange(MyLight, {})) light->Remove();
}

void BaseChar::UpdateShowPoint() {
  if (!MyLaser && !MyLight) return;
  // The two are only hidden with the weapon, not removed, so they return unchanged when it is
  // shown again.
  const bool shown = IsShowMainWeapon();
  Util::SetActive(MyLaser, shown);
  Util::SetActive(MyLight, shown);
}
