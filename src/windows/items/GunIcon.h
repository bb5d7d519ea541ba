/*
 * Declares the layered gun icon, whose part pictures are handled as one group for hiding, tinting
 * and material, while a separate rectangle carries the position.
 */
#pragma once

#include "engine/Core.h"

class GuiRawImage;
class GuiRect;
struct Material;
struct WeaponInfo;

// A gun drawn as a stack of pictures, one a part.
class GunIcon : public Component {
 public:
  static void Describe(Schema<GunIcon>& schema);

  void Set(const std::string& itemID);
  void SetPos(Vec3 position);
  void SetPos(Shared<const WeaponInfo> weaponData);
  void SetColor(Rgba color);
  void SetMaterial(Shared<Material> material);

  Ref<GuiRect> Body;
  Ref<GuiRawImage> Gun, Mag, Grip, Stock, Laser, Light, Sight, Muzzle;

 private:
  // Unassigned parts come back as empty references, so callers test each layer before using it.
  std::array<Ref<GuiRawImage>, 8> Layers() const { return {Gun, Mag, Grip, Stock, Laser, Light, Sight, Muzzle}; }
};
