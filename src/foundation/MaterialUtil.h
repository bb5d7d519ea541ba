#pragma once

#include "engine/render/Material.h"

// Properties of a material that may be absent, or may lack them: both are ignored.
namespace MaterialUtil {

void SetFloat(const Shared<Material>& material, std::string_view name, float value);
void SetColor(const Shared<Material>& material, std::string_view name, Rgba value);
// A material has one texture, named "Main".
void SetTexture(const Shared<Material>& material, std::string_view name, Shared<Texture> texture);
Shared<Texture> GetTexture2D(const Shared<Material>& material, std::string_view name);

}  // namespace MaterialUtil
