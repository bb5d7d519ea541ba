/*
 * Hands out the texture rectangle of a glyph, drawing it on first demand and remembering it under
 * its key. A lookup that misses rasterises the glyph, reserves a place on the last page and writes
 * the pixels there. Blank glyphs are remembered too, without a page, so they are not rasterised
 * again.
 */
#include "engine/text/GlyphAtlas.h"

#include "engine/render/Texture.h"
#include "engine/text/Typeface.h"

namespace {

constexpr int PageSide = 1024;
constexpr size_t MaxPages = 4;
constexpr int Rim = 1;  // clear texels round each glyph, which give a scaled one its soft edge

PerRun<GlyphAtlas> Atlas;

}  // namespace

GlyphAtlas& GlyphAtlas::Inst() { return *Atlas; }

size_t GlyphAtlas::Hash::operator()(const Key& key) const {
  const uint64_t packed = uint64_t{key.Glyph} << 24 | key.Pixels << 16 | key.Outline << 8 | key.Shift;
  return std::hash<Typeface*>()(key.Face) ^ packed;
}

const GlyphAtlas::Picture& GlyphAtlas::Find(const Key& key) {
  // Clearing waits for the first lookup of a new frame, since pictures handed out earlier in a
  // frame point into these pages. Until then a fifth page or more may exist.
  if (std::exchange(LastFrame, Clock::Frame()) != Clock::Frame() && Pages.size() > MaxPages) {
    Pictures.clear();
    Pages.clear();
  }
  const auto found = Pictures.find(key);
  return found != Pictures.end() ? found->second : Pictures[key] = Add(key);
}

GlyphAtlas::Picture GlyphAtlas::Add(const Key& key) {
  constexpr float Step = 1.0f / StepsPerPixel;
  const Typeface::Bitmap bitmap = key.Face->Rasterise(key.Glyph, key.Pixels, key.Outline * Step, key.Shift * Step);
  if (bitmap.Coverage.empty()) return {};

  const Vec2i size = Vec2i(bitmap.Width, bitmap.Height) + 2 * Rim;
  const Vec2i corner = Reserve(size);
  Pages.back()->Write(corner.x + Rim, corner.y + Rim, bitmap.Width, bitmap.Height, bitmap.Coverage.data());
  const Vec2 bottomLeft(bitmap.Left - Rim, bitmap.Top - bitmap.Height - Rim);
  return {Pages.back().Get(),
          Rect2::Between(bottomLeft, bottomLeft + Vec2(size)),
          {Vec2(corner) / float{PageSide}, Vec2(corner + size) / float{PageSide}}};
}

Vec2i GlyphAtlas::Reserve(Vec2i size) {
  // A glyph that would overrun the right edge, such as one 30 wide at x 1000, starts a new shelf
  // past the tallest glyph of this one.
  if (Cursor.x + size.x > PageSide) Cursor = {0, Cursor.y + std::exchange(ShelfHeight, 0)};
  if (Pages.empty() || Cursor.y + size.y > PageSide) {
    Pages.push_back(MakeShared<Texture>(PageSide, PageSide, TextureFormat::Alpha));
    Cursor = {0, 0};
    ShelfHeight = 0;
  }
  ShelfHeight = std::max(ShelfHeight, size.y);
  return std::exchange(Cursor, Cursor + Vec2i(size.x, 0));
}
