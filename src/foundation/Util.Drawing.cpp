/*
 * Changes the look of sprites, lines, texts and other drawables, fits trigger boxes to sprites,
 * and creates, copies and measures textures. Material changes for a whole subtree go through
 * EditMaterials, which passes each drawable's material handle to a callback. The callback may edit
 * the material in place, which shows on every drawable sharing it, or put another one in its
 * place.
 */
#include "foundation/Util.Drawing.h"

#include "engine/anim/FramePlayer.h"
#include "engine/physics/TriggerShape.h"
#include "engine/render/LineView.h"
#include "engine/render/Material.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/SpriteView.h"
#include "engine/text/WorldText.h"

namespace {

// A drawable with the default material is given one of its own first.
void EditMaterials(AnyNode node, Among among, const std::function<void(Shared<Material>&)>& edit) {
  if (!node) return;
  for (const auto& drawable : node->GetAllBelow<Drawable>(among)) {
    // Without this the callbacks, which dereference the handle, would meet a null one.
    if (!drawable->Material) drawable->Material = MakeShared<Material>();
    edit(drawable->Material);
  }
}

}  // namespace

namespace Util {

void SetColor(Ref<SpriteView> sprite, Rgba c) {
  if (sprite) sprite->Color = c;
}

void SetColor(Ref<LineView> line, Rgba c) {
  if (line) line->StartColor = line->EndColor = c;
}

void SetAlpha(Ref<SpriteView> sprite, float a) {
  if (sprite) sprite->Color.a = a;
}

void SetAlpha(Ref<WorldText> text, float a) {
  if (text) text->Color.a = a;
}

void SetObjAlpha(AnyNode obj, float a) {
  // Skips inactive drawables, unlike the shader and render queue changes. The edit is in place, so
  // an inactive drawable that shares a material with an active one changes too.
  EditMaterials(obj, Among::Active, [a](auto& material) { material->Color.a = a; });
}

void SetShader(AnyNode go, std::string_view shaderName) {
  EditMaterials(go, Among::All, [shaderName](auto& material) { material->SetShader(shaderName); });
}

void SetRenderQueue(AnyNode go, int renderQueue) {
  EditMaterials(go, Among::All, [renderQueue](auto& material) {
    // The handle is pointed at a copy first, so drawables outside this subtree that share the old
    // material keep their queue. Afterwards drawables inside it no longer share one either.
    material = MakeShared<Material>(*material);
    material->RenderQueue = renderQueue;
  });
}

Shared<Texture> CreateTexture(int w, int h, Color32 c, TextureWrap wrap, TextureFilter filter) {
  const auto texture = MakeShared<Texture>(Bitmap(w, h, c));
  texture->Wrap = wrap;
  texture->Filter = filter;
  return texture;
}

Shared<RenderTexture> CreateRenderTexture(std::string name, int w, int h, int depthBuffer) {
  return MakeShared<RenderTexture>(std::move(name), w, h, depthBuffer);
}

Vec2 GetSpriteSize(Ref<SpriteView> sprite) {
  // The absolute value keeps a mirrored sprite's size positive: bounds of 2 by 1 at a scale of
  // -1.5 give 3 by 1.5.
  return sprite && sprite->Sprite() ? glm::abs(sprite->Sprite()->Bounds.Size() * sprite->Scale) : Vec2();
}

void UpdateSpriteBoxCollider(Ref<SpriteView> sprite, Ref<BoxTrigger> box) {
  if (!sprite || !sprite->Sprite() || !box) return;
  // The centre needs the sign that the size drops. A centre at x 0.5 with a signed scale of -2
  // belongs at -1, on the mirrored side.
  box->SetCenter(ToVec3(sprite->Sprite()->Bounds.Center() * sprite->SignedScale()));
  box->SetSize(ToVec3(GetSpriteSize(sprite), 0.2f));
}

float GetSpriteAnimLength(Ref<FramePlayer> animator) {
  const FramePlayer::Clip* clip = animator ? animator->CurrentClip() : nullptr;
  return clip ? clip->Length() : 0;
}

}  // namespace Util

namespace Extension {

void SetChildMaterial(AnyNode node, const Shared<Material>& material) {
  // All the drawables end up holding the same material object, so a later edit in place through
  // one of them shows on all.
  for (const auto& drawable : node->GetAllBelow<Drawable>(Among::All)) drawable->Material = material;
}

void SetAlpha(Ref<LineView> line, float a) { line->StartColor.a = line->EndColor.a = a; }
void SetWidth(Ref<LineView> line, float w) { line->StartWidth = line->EndWidth = w; }

void SetFont(Ref<WorldText> text, Font font) {
  // Assigns only on a real change, so setting the same font again leaves the text untouched.
  if (text && text->Font != font) text->Font = font;
}

namespace {

// The shift drops the incomplete kilobyte: 1,500,000 bytes are 1464 KB, which gives about 1.43.
float Megabytes(int64_t bytes) { return static_cast<float>(bytes >> 10) / 1024; }

}  // namespace

float GetMB(const Texture& texture) { return Megabytes(texture.MemoryBytes()); }

float GetMB(std::span<const Shared<Texture>> textures) {
  // Bytes are summed before converting, so the rounding down happens once and not for each
  // texture. A texture listed twice counts twice.
  int64_t bytes = 0;
  for (const Shared<Texture>& texture : textures) bytes += texture->MemoryBytes();
  return Megabytes(bytes);
}

void LogMemorySize(const Texture& texture) { Log::Info("Texture size: {0:0.00} MB", GetMB(texture)); }

void LogMemorySize(std::span<const Shared<Texture>> textures) {
  Log::Info("Textures size: {0:0.00} MB", GetMB(textures));
}

Shared<Texture> ToTexture2D(const Shared<RenderTexture>& source, std::string name) {
  const Shared<Texture> copy = source->Snapshot();
  copy->Name = std::move(name);
  return copy;
}

}  // namespace Extension
