#pragma once

#include "engine/Core.h"

class Texture;

// The ways of turning a texel and a vertex colour into a pixel. The names are those that Material takes.
enum class Shader : uint8_t {
  Default,    // "Default": texture times colour
  Additive,   // "Additive": the same, added to what is behind; shares batches with Default
  Grayscale,  // "UI/Grayscale": fades to grey by "_GrayscaleAmount"
  OnlyColor,  // "Unlit/Transparent Colored (OnlyColor)" and "UI/Color": the texture's shape in flat "_Color"
};

// A shader and the values of its properties. Every shader has "_Color", which multiplies the vertex colours. Copy a
// material to change it for one user only; no material at all draws as the default one.
struct Material {
  Material() = default;
  explicit Material(::Shader shader) : Shader(shader) {}
  explicit Material(std::string_view shaderName) { SetShader(shaderName); }

  // An unknown name is logged as an error and changes nothing.
  void SetShader(std::string_view name);

  bool HasProperty(std::string_view name) const;
  // A property that the shader lacks is ignored, and reads as 0 or white.
  void SetFloat(std::string_view name, float value);
  void SetColor(std::string_view name, Rgba value);
  Rgba GetColor(std::string_view name) const;

  ::Shader Shader = ::Shader::Default;
  Rgba Color{1, 1, 1, 1};
  float GrayscaleAmount = 0;
  int RenderQueue = 3000;       // among drawables of equal layer and order, the lower queue is drawn first
  Shared<Texture> MainTexture;  // for drawables with no picture of their own: lines and trails
};

// Content names a material by its shader. Copies of a template share it.
template <>
struct Codec<Shared<Material>> {
  static void Read(Shared<Material>& material, const Json& json, const ReadContext& context);
};
