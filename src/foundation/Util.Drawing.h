#pragma once

#include "engine/render/Texture.h"
#include "engine/text/Font.h"
#include "foundation/Util.Scene.h"

class BoxTrigger;
class FramePlayer;
class LineView;
struct Material;
class RenderTexture;
class SpriteView;
class WorldText;

// Colours, materials and textures of things in the world. Each ignores a missing object.
namespace Util {

void SetColor(Ref<SpriteView> sprite, Rgba c);
void SetColor(Ref<LineView> line, Rgba c);
void SetAlpha(Ref<SpriteView> sprite, float a);
void SetAlpha(Ref<WorldText> text, float a);

// These three act on the materials of the drawables at and below the node.
void SetObjAlpha(AnyNode obj, float a);
void SetShader(AnyNode go, std::string_view shaderName);
void SetRenderQueue(AnyNode go, int renderQueue);

inline std::vector<Color32> CreateColorArray(int len, Color32 c) { return std::vector<Color32>(std::max(len, 0), c); }
Shared<Texture> CreateTexture(int w, int h, Color32 c, TextureWrap wrap, TextureFilter filter);
Shared<RenderTexture> CreateRenderTexture(std::string name, int w, int h, int depthBuffer);

// Of the current frame, with the sprite's scale.
Vec2 GetSpriteSize(Ref<SpriteView> sprite);
void UpdateSpriteBoxCollider(Ref<SpriteView> sprite, Ref<BoxTrigger> box);
// Of the clip that it is playing; 0 for none.
float GetSpriteAnimLength(Ref<FramePlayer> animator);

}  // namespace Util

namespace Extension {

void SetChildMaterial(AnyNode node, const Shared<Material>& material);
void SetAlpha(Ref<LineView> line, float a);
void SetWidth(Ref<LineView> line, float w);
// An opaque copy that later drawing does not change.
Shared<Texture> ToTexture2D(const Shared<RenderTexture>& source, std::string name);
// The text takes the font when it has another.
void SetFont(Ref<WorldText> text, Font font);

// Of their pixels, in whole kilobytes over 1024.
float GetMB(const Texture& texture);
float GetMB(std::span<const Shared<Texture>> textures);
void LogMemorySize(const Texture& texture);
void LogMemorySize(std::span<const Shared<Texture>> textures);

}  // namespace Extension
