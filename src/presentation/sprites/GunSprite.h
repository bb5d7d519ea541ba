#pragma once

#include "engine/render/SpriteView.h"

struct WeaponInfo;

// The picture of a gun with its fitted parts, on the ground or in a window.
class GunSprite : public Component {
 public:
  static void Describe(Schema<GunSprite>& schema);

  // `parts` are item ids; one replaces the weapon's own part in its slot.
  void Set(const std::string& itemID, const std::vector<std::string>& parts, bool updatePos = true);
  void ResetGun(bool updatePos);
  void SetPos(const Shared<const WeaponInfo>& weaponData);
  void SetAlpha(float a);
  // Turns what is shown into its own drop shadow.
  void SetShadow();

  Ref<SpriteView> Gun, Mag, Grip, Stock, Laser, Light, Sight, Muzzle;

 private:
  static void SetSprite(Ref<SpriteView> sprite, std::string_view spriteName, int sortingOrder);
  // In the order of their slots.
  std::array<Ref<SpriteView>, 7> PartSprites() const { return {Mag, Stock, Grip, Sight, Laser, Light, Muzzle}; }
};
