/*
 * Converts between a sprite's world units, its art pixels and its place in the sheet's texture,
 * and resolves sprite names in content.
 */
#include "engine/render/SpriteDef.h"

#include "engine/render/SpriteSheet.h"

Vec2 SpriteDef::PixelSize() const { return glm::round(UntrimmedBounds.Size() * PixelsPerUnit); }

std::optional<Vec2> SpriteDef::FindAttachPoint(std::string_view name) const {
  const auto found = std::ranges::find(AttachPoints, name, &AttachPoint::Name);
  return found == AttachPoints.end() ? std::nullopt : std::optional(found->Position);
}

Vec2 SpriteDef::UvAt(Vec2 point) const {
  const Vec2 fraction = (point - Bounds.Min()) / Bounds.Size();
  // World y points up while v runs from TopLeft down, hence the flip: the bottom edge, fraction 0,
  // lands on BottomRight.
  return Uv.TopLeft + (Uv.BottomRight - Uv.TopLeft) * Vec2(fraction.x, 1 - fraction.y);
}

float SpriteDef::AlphaAt(Vec2 fraction) const {
  const Vec2 point = UntrimmedBounds.Min() + UntrimmedBounds.Size() * fraction;
  // The trimmed margin has no texels of its own; its coordinates would fall outside this sprite's
  // part of the sheet.
  if (!Bounds.Contains(point)) return 0;
  const Vec2i texel(UvAt(point) * Texture->Size());
  return Texture->PixelAt(texel.x, texel.y).a / 255.0f;
}

void Codec<Shared<const SpriteDef>>::Read(Shared<const SpriteDef>& sprite, const Json& json, const ReadContext&) {
  sprite = SpriteSheet::FindSprite(json.AsText());
  if (!sprite && !json.AsText().empty()) json.Reject(Format("there is no sprite {0}", json.AsText()));
}
