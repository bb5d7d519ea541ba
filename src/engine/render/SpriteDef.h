#pragma once

#include "engine/Core.h"
#include "engine/render/DrawList.h"
#include "engine/render/Texture.h"

// One picture of a sprite sheet. Lengths are world units from the pivot with y up, and are the same in the 1x and 2x
// variants. Sprites are never turned in their sheet.
struct SpriteDef {
  static constexpr float PixelsPerUnit = 100;

  struct AttachPoint {
    std::string Name;
    Vec2 Position;
  };
  struct Borders {
    float Left = 0, Bottom = 0, Right = 0, Top = 0;
  };

  // The size it was drawn at, in pixels of the art: a widget's native size.
  Vec2 PixelSize() const;
  std::optional<Vec2> FindAttachPoint(std::string_view name) const;
  // The texture coordinate of a point of Bounds.
  Vec2 UvAt(Vec2 point) const;
  // The coverage, 0 to 1, at a fraction of the untrimmed frame from its bottom left: for hit tests by shape.
  float AlphaAt(Vec2 fraction) const;

  std::string Name;
  std::string SheetName;
  Shared<::Texture> Texture;
  UvRect Uv;              // of Bounds
  Rect2 Bounds;           // what is left once the transparent margin is trimmed
  Rect2 UntrimmedBounds;  // the frame that the artist gave it
  Vec2 TexelSize{0.01f};  // world units for each texel
  Borders Border;         // nine-slice, in pixels of the art; such a sprite is never trimmed
  bool IsOpaque = false;  // every texel of Bounds covers fully, so it may be painted without blending
  std::vector<AttachPoint> AttachPoints;
  std::vector<std::vector<Vec2>> Colliders;  // closed outlines, which may be concave
};

// Content names a sprite as "<sheet>/<sprite>"; "" is none.
template <>
struct Codec<Shared<const SpriteDef>> {
  static void Read(Shared<const SpriteDef>& sprite, const Json& json, const ReadContext& context);
};
