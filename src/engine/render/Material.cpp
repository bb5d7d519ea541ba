/*
 * Maps shader names from content and code to the few known shaders, and gives access by name to a
 * material's colour and grey amount. One table serves both ways of naming a shader, but an unknown
 * name is only logged by SetShader, while the codec rejects the content.
 */
#include "engine/render/Material.h"

namespace {

constexpr std::string_view ColorProperty = "_Color";
constexpr std::string_view GrayscaleProperty = "_GrayscaleAmount";

constexpr std::pair<std::string_view, Shader> ShaderNames[] = {
    {"Default", Shader::Default},        {"Additive", Shader::Additive},
    {"UI/Grayscale", Shader::Grayscale}, {"Unlit/Transparent Colored (OnlyColor)", Shader::OnlyColor},
    {"UI/Color", Shader::OnlyColor},
};

// Names must match exactly, case included; two names lead to OnlyColor.
std::optional<Shader> FindShader(std::string_view name) {
  for (const auto& [known, shader] : ShaderNames) {
    if (known == name) return shader;
  }
  return std::nullopt;
}

}  // namespace

void Material::SetShader(std::string_view name) {
  const std::optional<::Shader> found = FindShader(name);
  if (!found) Log::Error("There is no shader named {0}", name);
  Shader = found.value_or(Shader);
}

bool Material::HasProperty(std::string_view name) const {
  // The colour belongs to every shader, the grey amount to Grayscale alone, so SetFloat takes
  // effect only after that shader is set.
  return name == ColorProperty || (name == GrayscaleProperty && Shader == ::Shader::Grayscale);
}

void Material::SetFloat(std::string_view name, float value) {
  if (name == GrayscaleProperty && HasProperty(name)) GrayscaleAmount = value;
}

void Material::SetColor(std::string_view name, Rgba value) {
  if (name == ColorProperty) Color = value;
}

Rgba Material::GetColor(std::string_view name) const { return name == ColorProperty ? Color : Rgba::White; }

void Codec<Shared<Material>>::Read(Shared<Material>& material, const Json& json, const ReadContext&) {
  const std::optional<Shader> shader = FindShader(json.AsText());
  // Reject must not return, since the next line reads the shader unchecked.
  if (!shader) json.Reject(Format("there is no shader named {0}", json.AsText()));
  material = MakeShared<Material>(*shader);
}
