/*
 * Poses a bare humanoid rig with a weapon, using only sprites and clips. The constructor sets up
 * the rig, its skin and an aim bone. Arm fills the weapon slots, picks the clip folder and starts
 * the clips, and AimAt turns the body and moves the aim bone.
 */
#include "support/Mannequin.h"

#include "data/items/ItemInfo.h"
#include "data/weapons/WeaponInfo.h"
#include "engine/render/SpriteSheet.h"
#include "foundation/Extension.Skeleton.h"

namespace {

constexpr float AxisHeight = 0.65f;

// The slot's attachment has the slot's own name; only the picture on it is swapped for one from
// the "Weapons" sheet.
void Show(Ref<SkeletonView> view, const std::string& slot, const std::string& sprite) {
  Extension::SetSlot(view, slot, slot);
  Extension::ChangeAttachmentUV(view, slot, SpriteSheet::Load("Weapons"), sprite);
}

void FitParts(Ref<SkeletonView> view, const WeaponInfo& gun, const std::string& hand, bool tuned) {
  const auto fit = [&](const char* slot, const char* bone, Vec2 at, const std::string& base, bool takesIt,
                       const std::vector<std::string>& tunings) {
    // The hand bone follows the animation, while the part's bone beneath it is overridden, so the
    // position set next is the one that holds.
    const auto node = Extension::SpawnBone(
        view, hand + "_" + bone, Extension::SpawnBone(view, hand, {}, FollowMode::Follow), FollowMode::Override);
    // Mirrors x and applies the rig's own scale of 0.25: an offset of (8, 4) becomes (-2, 1).
    if (node) node->SetLocalPosition(Vec3(-at.x, at.y, 0) * 0.25f);
    Show(view, Format("arms_{0}_{1}", Strings::Lower(hand), slot), tuned && takesIt ? tunings.at(0) : base);
  };
  fit("mag", "mag", gun.TuningMagPos, gun.BaseMag, gun.TuningMag, gun.MagTuning);
  fit("stock", "stock", gun.TuningStockPos, gun.BaseStock, gun.TuningStock, gun.StockTuning);
  fit("grip", "grip", gun.TuningGripPos, "", gun.TuningGrip, gun.GripTuning);
  fit("laser", "laser", gun.TuningLaserPos, "", gun.TuningLaser, gun.LaserTuning);
  fit("light", "light", gun.TuningLightPos, "", gun.TuningLight, gun.LightTuning);
  fit("sight", "optic", gun.TuningSightPos, "", gun.TuningSight, gun.SightTuning);
  fit("muzzle", "silencer", gun.TuningMuzzlePos, gun.BaseFlashHider, gun.TuningSuppressor, gun.SuppressorTuning);
}

// Returns the first gun whose item has this sprite. Guns without an item row are passed over.
Shared<const WeaponInfo> GunDrawnAs(const std::string& sprite) {
  for (const auto& gun : WEAPON_INFO::All()) {
    const auto item = WEAPON_INFO::GetItemInfo(gun);
    if (item && item->Resource == sprite) return gun;
  }
  throw std::invalid_argument("no gun is drawn as " + sprite);
}

}  // namespace

Mannequin::Mannequin(Vec2 position, const std::string& body, const std::string& head) {
  View = SceneNode::Create("Mannequin")->Add<SkeletonView>();
  View->GetNode().SetPosition(ToVec3(position));
  View->SetRig(Rig::Load("Anims/Humanoid"), {}, 0.25f);
  Extension::SetMixSkin(View, {head, body});
  Aim = Extension::SpawnBone(View, "aim", View->SpawnRoot(), FollowMode::Override);
}

void Mannequin::Arm(const std::string& weapon, bool tuned) {
  if (weapon.empty()) {
    Category = "sv";
  } else if (weapon == "Knife") {
    Category = "Knife";
    for (const char* slot : {"arms_knife_l", "arms_knife_r"}) Show(View, slot, weapon);
  } else if (weapon == "RL") {
    Category = "RL_Gun";
    Show(View, "arms_rl", weapon);
  } else if (weapon == "Shield") {
    // The pistol is armed first, then the category is replaced, so the clips started at the end of
    // this call are those for the shield.
    Arm("HG", tuned);
    Category = "1H_Gun";
    Show(View, "arms_shield", weapon);
  } else {
    const auto gun = GunDrawnAs(weapon);
    // Cuts off the prefix: size counts the closing zero, so 5 - 1 = 4 characters go and "Gun_1H"
    // leaves "1H".
    const std::string hand = EnumName(gun->WeaponHandType).substr(std::size("Gun_") - 1);
    Category = hand == "1H" ? "1HP_Gun" : hand + "_Gun";
    Show(View, "arms_" + Strings::Lower(hand), weapon);
    FitParts(View, *gun, hand, tuned);
    // The two left hand slots exclude each other: a "UH" gun fills hand_uh, the others hand_l.
    Extension::SetSlot(View, "hand_l", hand == "UH" ? "" : "hand_l");
    Extension::SetSlot(View, "hand_uh", hand == "UH" ? "hand_uh" : "");
  }
  Extension::Play(View, "common/Idle", 0, true);
  Extension::Play(View, Category + "/Aim", 1, true);
}

void Mannequin::AimAt(float degrees) {
  const Vec2 direction = Math::DirectionAt(degrees);
  View->SetScaleX(direction.x > 0 ? -1 : 1);
  // Aims from a point 0.65 above the position: at the origin, a direction of (1, 0) puts the
  // target at (1, 0.65).
  Aim->SetPosition(View->GetNode().Position() + ToVec3(direction + Vec2(0, AxisHeight)));
}
