/*
 * Passes values to a material if there is one; textures also have to pass a check of the name.
 */
#include "foundation/MaterialUtil.h"

namespace {

// Covers both reasons to ignore a texture call, a missing material and another name, so the setter
// and the getter cannot disagree.
bool HasTexture(const Shared<Material>& material, std::string_view name) { return material && name == "Main"; }

}  // namespace

namespace MaterialUtil {

void SetFloat(const Shared<Material>& material, std::string_view name, float value) {
  if (material) material->SetFloat(name, value);
}

void SetColor(const Shared<Material>& material, std::string_view name, Rgba value) {
  if (material) material->SetColor(name, value);
}

void SetTexture(const Shared<Material>& material, std::string_view name, Shared<Texture> texture) {
  if (HasTexture(material, name)) material->MainTexture = std::move(texture);
}

Shared<Texture> GetTexture2D(const Shared<Material>& material, std::string_view name) {
  return HasTexture(material, name) ? material->MainTexture : nullptr;
}

}  // namespace MaterialUtil
