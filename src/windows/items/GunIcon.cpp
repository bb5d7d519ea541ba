/*
 * Shows an item as a gun built from layers that share colour and material. Set first hides the
 * layers, then brings back the gun layer alone, and only for a known item with a resource. Moving
 * goes through Body, apart from the layers.
 */
#include "windows/items/GunIcon.h"

#include "data/items/ItemInfo.h"
#include "engine/gui/GuiImage.h"
#include "engine/gui/GuiRect.h"

REGISTER_COMPONENT(GunIcon);

void GunIcon::Describe(Schema<GunIcon>& schema) { FIELDS(Body, Gun, Mag, Grip, Stock, Laser, Light, Sight, Muzzle); }

// The layers keep the pictures of the template; only the gun itself is shown again.
void GunIcon::Set(const std::string& itemID) {
  // Hiding comes first, so an unknown item leaves nothing on show instead of the previous gun.
  for (const Ref<GuiRawImage>& layer : Layers()) {
    if (layer) layer->GetNode().SetActive(false);
  }
  const auto row = ITEM_INFO::Get(itemID);
  if (row && !row->Resource.empty() && Gun) Gun->GetNode().SetActive(true);
}

void GunIcon::SetPos(Vec3 position) {
  if (!Body) return;
  // A mirrored parent would turn a move to the right into one to the left, so x is negated: under
  // a world scale of -1, (30, 5) is set as (-30, 5). A scale of 0 counts as mirrored too.
  const bool mirrored = Body->GetNode().WorldScale().x <= 0;
  Body->SetAnchoredPosition({mirrored ? -position.x : position.x, position.y});
}

void GunIcon::SetPos(Shared<const WeaponInfo>) {}

void GunIcon::SetColor(Rgba color) {
  for (const Ref<GuiRawImage>& layer : Layers()) {
    if (layer) layer->Color = color;
  }
}

void GunIcon::SetMaterial(Shared<Material> material) {
  for (const Ref<GuiRawImage>& layer : Layers()) {
    if (layer) layer->Material = material;
  }
}
