#pragma once

#include <unordered_map>

#include "engine/render/DrawList.h"

class Typeface;

// The pictures of the glyphs in use, each drawn for the size at which it is shown. When it grows too large it starts
// afresh, between two frames.
class GlyphAtlas {
 public:
  static constexpr int StepsPerPixel = 4;

  struct Key {
    Typeface* Face = nullptr;
    uint32_t Glyph = 0;
    uint8_t Pixels = 0;   // to the em
    uint8_t Outline = 0;  // these two in steps
    uint8_t Shift = 0;

    bool operator==(const Key&) const = default;
  };

  struct Picture {
    const Texture* Page = nullptr;  // null for a blank
    Rect2 Bounds;                   // pixels from the pen
    UvRect Uv;
  };

  static GlyphAtlas& Inst();
  // Valid for this frame.
  const Picture& Find(const Key& key);

 private:
  struct Hash {
    size_t operator()(const Key& key) const;
  };

  Picture Add(const Key& key);
  Vec2i Reserve(Vec2i size);

  std::unordered_map<Key, Picture, Hash> Pictures;
  std::vector<Shared<Texture>> Pages;
  Vec2i Cursor;  // the last page is filled shelf by shelf
  int ShelfHeight = 0;
  int LastFrame = -1;
};
