#include "engine/render/DrawList.h"

#include "engine/render/SpriteDef.h"

namespace {

constexpr uint16_t QuadTriangles[] = {0, 1, 2, 0, 2, 3};
constexpr Color32 NoTint{255, 255, 255, 255};
constexpr float LongestMitre = 3;  // in half widths
constexpr int MostTilesAcross = 1024;
// How many batches back a draw may join one of its own kind. Far enough for a crowd of figures, each with its name and
// bars, and few enough that filling stays linear.
constexpr size_t FarthestJoin = 24;
// Triangles that share no more than this fraction of a pixel count as apart: tiles that meet along an edge.
constexpr float Touching = 0.01f;
// A plain fill larger than this, in pixels, keeps a batch of its own rather than sampling a blank patch among the
// sprites: a software rasteriser pays for a texel at every pixel, and for one more draw call far less.
constexpr float LargestSampledFill = 128 * 128;
// A texel this many pixels across or more is drawn from the full picture, never from a mipmap: with the shaders' bias
// of -0.75 the nearest mipmap is the first level down to 2^-1.25 pixels (0.42).
constexpr float FirstLevelTexel = 0.45f;

Rect2 Intersection(const Rect2& a, const Rect2& b) {
  const Vec2 min = glm::max(a.Min(), b.Min());
  return Rect2::Between(min, glm::max(min, glm::min(a.Max(), b.Max())));
}

Vertex Between(const Vertex& a, const Vertex& b, float t) {
  const auto channel = [t](uint8_t from, uint8_t to) {
    return static_cast<uint8_t>(std::lround(Math::Blend<float>(from, to, t)));
  };
  const Color32 color(channel(a.Color.r, b.Color.r), channel(a.Color.g, b.Color.g), channel(a.Color.b, b.Color.b),
                      channel(a.Color.a, b.Color.a));
  return {Math::Blend(a.Position, b.Position, t), Math::Blend(a.Uv, b.Uv, t), color};
}

// The part of a convex polygon to the left of the line through `origin`.
std::vector<Vertex> LeftOf(const std::vector<Vertex>& polygon, Vec2 origin, Vec2 direction) {
  std::vector<Vertex> kept;
  for (size_t i = 0; i < polygon.size(); ++i) {
    const Vertex &from = polygon[i], &to = polygon[(i + 1) % polygon.size()];
    const float fromSide = Math::Cross(direction, from.Position - origin),
                toSide = Math::Cross(direction, to.Position - origin);
    if (fromSide > 0) kept.push_back(from);
    if ((fromSide > 0) != (toSide > 0)) kept.push_back(Between(from, to, fromSide / (fromSide - toSide)));
  }
  return kept;
}

// The four cuts of a nine-slice along one axis. Borders that do not fit shrink together.
std::array<float, 4> Cuts(float from, float length, float low, float high) {
  const float fit = low + high > std::abs(length) ? length / (low + high) : Math::Sign(length);
  return {from, from + low * fit, from + length - high * fit, from + length};
}

// Where the trimmed picture lies when the sprite's frame is stretched over `frame`.
Rect2 TrimmedWithin(const SpriteDef& sprite, const Rect2& frame) {
  const Vec2 scale = frame.Size() / sprite.UntrimmedBounds.Size();
  const Vec2 min = frame.Min() + (sprite.Bounds.Min() - sprite.UntrimmedBounds.Min()) * scale;
  return Rect2::Between(min, min + sprite.Bounds.Size() * scale);
}

// The same for any number of corners.
Rect2 AroundAll(std::span<const Vertex> corners) {
  Vec2 min = corners[0].Position, max = min;
  for (const Vertex& corner : corners) {
    min = glm::min(min, corner.Position);
    max = glm::max(max, corner.Position);
  }
  return Rect2::Between(min, max);
}

Rect2 Around(const std::array<Vertex, 4>& corners) {
  const Vec2 min =
      glm::min(glm::min(corners[0].Position, corners[1].Position), glm::min(corners[2].Position, corners[3].Position));
  const Vec2 max =
      glm::max(glm::max(corners[0].Position, corners[1].Position), glm::max(corners[2].Position, corners[3].Position));
  return Rect2::Between(min, max);
}

float Area(const Rect2& rect) { return rect.width * rect.height; }

// Whether a hole cuts anything: one flattened to a line cuts nothing.
bool HoleCuts(const std::optional<DrawList::Corners>& hole) {
  return hole && Math::Cross((*hole)[1] - (*hole)[0], (*hole)[3] - (*hole)[0]) != 0;
}

}  // namespace

Affine Affine::Inverse() const {
  const float area = Math::Cross(X, Y);
  if (area == 0) return {{}, {}, {}};
  Affine inverse(Vec2(Y.y, -X.y) / area, Vec2(-Y.x, X.x) / area, {});
  inverse.Origin = -inverse(Origin);
  return inverse;
}

bool DrawList::Run::Overlaps(const Rect2& area) {
  for (size_t i = 0; i < PendingCount; ++i) Grow(Pending[i]);
  PendingCount = 0;
  for (size_t i = 0; i < AreaCount; ++i) {
    if (Rect2{X[i], Y[i], Width[i], Height[i]}.Overlaps(area)) return true;
  }
  return false;
}

void DrawList::Run::Take(const Rect2& area) {
  X[AreaCount] = area.x;
  Y[AreaCount] = area.y;
  Width[AreaCount] = area.width;
  Height[AreaCount] = area.height;
  ++AreaCount;
}

// When all the rectangles are taken, the new one joins the one that grows least for it: the first of the least, each
// growth reckoned as the area of the rectangle round both less the old one's.
void DrawList::Run::Grow(const Rect2& area) {
  const float right = area.Right(), top = area.Top();
  std::array<float, MostAreas> left, bottom, grownRight, grownTop, growths;
  for (size_t i = 0; i < MostAreas; ++i) {
    left[i] = std::min(X[i], area.x);
    bottom[i] = std::min(Y[i], area.y);
    grownRight[i] = std::max(X[i] + Width[i], right);
    grownTop[i] = std::max(Y[i] + Height[i], top);
    growths[i] = (grownRight[i] - left[i]) * (grownTop[i] - bottom[i]) - Width[i] * Height[i];
  }
  size_t best = 0;
  float leastGrowth = growths[0];
  for (size_t i = 1; i < MostAreas; ++i) {
    if (growths[i] < leastGrowth) {
      best = i;
      leastGrowth = growths[i];
    }
  }
  X[best] = left[best];
  Y[best] = bottom[best];
  Width[best] = grownRight[best] - left[best];
  Height[best] = grownTop[best] - bottom[best];
}

void DrawList::Begin(const Rect2& newView, float newPixelsPerUnit) {
  vertexCount = 0;
  indices.clear();
  batches.clear();
  isJoined = true;
  clips.clear();
  hole.reset();
  view = newView;
  pixelsPerUnit = newPixelsPerUnit;
  SetMaterial(nullptr);
}

void DrawList::BeginWithin(const DrawList& outer) {
  Begin(outer.view, outer.pixelsPerUnit);
  if (!outer.clips.empty()) clips.push_back(outer.clips.back());
}

void DrawList::SetMaterial(const Material* material, std::optional<Rgba> newTint) {
  shader = material ? material->Shader : Shader::Default;
  grayscaleAmount = shader == Shader::Grayscale ? material->GrayscaleAmount : 0;
  tint = newTint ? Color32(*newTint) : material ? Color32(material->Color) : NoTint;
}

void DrawList::SetShader(Shader newShader) { shader = newShader; }

void DrawList::PushClip(const Rect2& clip) { clips.push_back(Intersection(clip, clips.empty() ? clip : clips.back())); }

void DrawList::PopClip() {
  if (clips.empty()) throw std::logic_error("PopClip without PushClip");
  clips.pop_back();
}

// Additive colours are ordinary premultiplied ones that cover nothing.
Shader DrawList::Program() const { return shader == Shader::Additive ? Shader::Default : shader; }

// Of its own texture: looked at before anything is reckoned for the search further back, which would find it too.
bool DrawList::JoinsLast(const Texture& texture, bool opaque) const {
  if (batches.empty()) return false;
  const Batch& last = batches.back();
  return last.Texture == &texture && last.Shader == Program() && last.GrayscaleAmount == grayscaleAmount &&
         (clips.empty() ? !last.Clip : last.Clip == clips.back()) && (opaque || !last.IsOpaque);
}

// The nearest batch of the same kind that nothing since overlaps, or a new one. Small plain fills also join a batch
// whose texture has a blank, and an opaque draw may join one that blends (which changes nothing), but not the reverse.
size_t DrawList::BatchFor(const Texture& texture, const Rect2& bounds, bool opaque) {
  const Shader program = Program();
  const std::optional<Rect2> clip = clips.empty() ? std::nullopt : std::optional(clips.back());
  const bool mayUseBlank =
      &texture == &Texture::White() && Area(bounds) * pixelsPerUnit * pixelsPerUnit <= LargestSampledFill;
  std::optional<Rect2> core;  // reckoned only when a batch does not fit
  for (size_t back = 1; back <= std::min(batches.size(), FarthestJoin); ++back) {
    const size_t i = batches.size() - back;
    const Batch& batch = batches[i];
    if ((batch.Texture == &texture || (mayUseBlank && batch.Texture->BlankUv)) && batch.Shader == program &&
        batch.GrayscaleAmount == grayscaleAmount && batch.Clip == clip && (opaque || !batch.IsOpaque)) {
      return i;
    }
    if (!core) core = bounds.Grown(-Touching / pixelsPerUnit);
    if (runs[i].Overlaps(*core)) break;
  }
  batches.push_back({&texture, program, grayscaleAmount, clip, opaque});
  if (runs.size() < batches.size()) runs.emplace_back();
  runs[batches.size() - 1].Clear();
  return batches.size() - 1;
}

// One batch, the most usual in a frame of sprites, is read from its run as it is.
void DrawList::Join() const {
  if (isJoined) return;
  isJoined = true;
  if (batches.size() == 1) return;
  indices.clear();
  for (size_t i = 0; i < batches.size(); ++i) {
    batches[i].FirstIndex = static_cast<uint32_t>(indices.size());
    const auto run = runs[i].Indices.begin();
    indices.insert(indices.end(), run, run + batches[i].IndexCount);
  }
}

std::span<const uint32_t> DrawList::Indices() const {
  Join();
  if (batches.size() == 1) return {runs[0].Indices.data(), batches[0].IndexCount};
  return indices;
}

std::span<const DrawList::Batch> DrawList::Batches() const {
  Join();
  return batches;
}

Color32 DrawList::Shade(Color32 color) const {
  if (tint != NoTint) {
    color = {Color32::Times(color.r, tint.r), Color32::Times(color.g, tint.g), Color32::Times(color.b, tint.b),
             Color32::Times(color.a, tint.a)};
  }
  if (color.a != 255) color = color.Premultiplied();
  if (shader == Shader::Additive) color.a = 0;
  return color;
}

// Room for this many more, grown by half at a time: the list is refilled every frame, so it soon needs no more.
template <class T>
T* Room(std::vector<T>& items, size_t used, size_t more) {
  if (items.size() < used + more) items.resize(std::max(used + more, items.size() + items.size() / 2));
  return items.data() + used;
}

template <size_t CornerCount, size_t IndexCount>
void DrawList::Append(const Texture& texture, std::span<const Vertex, CornerCount> corners,
                      std::span<const uint16_t, IndexCount> triangles, Rect2 bounds) {
  if (!clips.empty()) bounds = Intersection(bounds, clips.back());
  // Opaque: a sprite that covers fully, or a plain fill, in full colour and drawn as it is.
  const bool opaque =
      (isOpaqueSprite || &texture == &Texture::White()) && shader == Shader::Default &&
      std::ranges::all_of(corners, [this](const Vertex& corner) { return Shade(corner.Color).a == 255; });
  const size_t index = JoinsLast(texture, opaque) ? batches.size() - 1 : BatchFor(texture, bounds, opaque);
  Batch& batch = batches[index];
  Run& run = runs[index];
  if (texelPixels < FirstLevelTexel) batch.IsOnFirstLevel = false;
  texture.DrawnWithTexels(texelPixels);
  run.Cover(bounds);
  const auto first = static_cast<uint32_t>(vertexCount);
  Vertex* const added = Room(vertices, vertexCount, corners.size());
  vertexCount += corners.size();
  // Untinted and unfaded corners, the most of them, keep their colour as it is.
  const bool keepsWhole = tint == NoTint && shader != Shader::Additive;
  bool isUntinted = true;
  for (size_t i = 0; i < corners.size(); ++i) {
    Vertex& corner = added[i] = corners[i];
    if (!keepsWhole || corner.Color.a != 255) corner.Color = Shade(corner.Color);
    isUntinted = isUntinted && corner.Color == NoTint;
  }
  if (!isUntinted) batch.IsUntinted = false;
  // A plain fill in another texture's batch samples its blank alone.
  if (batch.Texture != &texture) {
    for (size_t i = 0; i < corners.size(); ++i) added[i].Uv = *batch.Texture->BlankUv;
  }
  uint32_t* const into = Room(run.Indices, batch.IndexCount, triangles.size());
  batch.IndexCount += triangles.size();
  for (size_t i = 0; i < triangles.size(); ++i) into[i] = first + triangles[i];
  isJoined = false;
}

// Each edge of the hole in turn slices off the piece that lies outside it.
void DrawList::AppendAroundHole(const Texture& texture, std::vector<Vertex> polygon) {
  const Corners& corners = *hole;
  const float turn = Math::Sign(Math::Cross(corners[1] - corners[0], corners[3] - corners[0]));
  for (size_t i = 0; i < corners.size(); ++i) {
    const Vec2 along = (corners[(i + 1) % corners.size()] - corners[i]) * turn;
    const std::vector<Vertex> outside = LeftOf(polygon, corners[i], -along);
    std::vector<uint16_t> fan;
    for (size_t k = 2; k < outside.size(); ++k) {
      fan.insert(fan.end(), {0, static_cast<uint16_t>(k - 1), static_cast<uint16_t>(k)});
    }
    if (!fan.empty()) {
      Append(texture, std::span<const Vertex>(outside), std::span<const uint16_t>(fan), AroundAll(outside));
    }
    polygon = LeftOf(polygon, corners[i], along);
  }
}

void DrawList::AddTriangles(const Texture& texture, std::span<const Vertex> corners,
                            std::span<const uint16_t> triangles) {
  if (triangles.empty()) return;
  if (!HoleCuts(hole)) return Append(texture, corners, triangles, AroundAll(corners));
  for (size_t i = 0; i + 2 < triangles.size(); i += 3) {
    AppendAroundHole(texture, {corners[triangles[i]], corners[triangles[i + 1]], corners[triangles[i + 2]]});
  }
}

void DrawList::AddQuad(const Texture& texture, const std::array<Vertex, 4>& corners) {
  AddQuadWithin(texture, corners, Around(corners));
}

void DrawList::AddQuadWithin(const Texture& texture, const std::array<Vertex, 4>& corners, const Rect2& bounds) {
  // Every fragment costs, so a quad that is invisible or outside the view is dropped here.
  if ((corners[0].Color.a | corners[1].Color.a | corners[2].Color.a | corners[3].Color.a) == 0) return;
  if (!bounds.Overlaps(clips.empty() ? view : clips.back())) return;
  // A quad where no hole cuts, the most of them, is added by a fill of its own size, with the bounds that it came
  // with: the first of the least and of the most corners, as the fill for any number finds them.
  if (HoleCuts(hole)) return AddTriangles(texture, corners, QuadTriangles);
  Append(texture, std::span<const Vertex, 4>(corners), std::span<const uint16_t, 6>(QuadTriangles), bounds);
}

std::array<Vertex, 4> DrawList::RectCorners(const Affine& place, const Rect2& local, const UvRect& uv, Rgba color) {
  // White, the most usual colour, without reckoning its bytes.
  const Color32 bytes = color == Rgba::White ? NoTint : Color32(color);
  const Vec2 origin = place(local.Min()), across = place.X * local.width, up = place.Y * local.height;
  return {{{origin, {uv.TopLeft.x, uv.BottomRight.y}, bytes},
           {origin + across, uv.BottomRight, bytes},
           {origin + across + up, {uv.BottomRight.x, uv.TopLeft.y}, bytes},
           {origin + up, uv.TopLeft, bytes}}};
}

void DrawList::AddRect(const Texture& texture, const Affine& place, const Rect2& local, const UvRect& uv, Rgba color) {
  AddQuad(texture, RectCorners(place, local, uv, color));
}

// The world units across one of the sprite's texels, on its shorter side, when it is stretched by this much in its own
// units and then placed.
float DrawList::TexelUnits(const SpriteDef& sprite, const Affine& place, float stretchX, float stretchY) {
  return glm::min(glm::length(place.X) * std::abs(stretchX) * sprite.TexelSize.x,
                  glm::length(place.Y) * std::abs(stretchY) * sprite.TexelSize.y);
}

DrawList::SpriteQuad DrawList::QuadOf(const SpriteDef& sprite, const Affine& place, Rgba color) {
  SpriteQuad quad{RectCorners(place, sprite.Bounds, sprite.Uv, color), {}, TexelUnits(sprite, place, 1, 1)};
  quad.Bounds = Around(quad.Corners);
  return quad;
}

std::optional<DrawList::SpriteQuad> DrawList::QuadOf(const SpriteDef& sprite, const Affine& place, const Rect2& local,
                                                     Rgba color, float borderScale) {
  const auto [left, bottom, right, top] = sprite.Border;
  if (borderScale > 0 && left + bottom + right + top != 0) return std::nullopt;
  SpriteQuad quad{RectCorners(place, TrimmedWithin(sprite, local), sprite.Uv, color),
                  {},
                  TexelUnits(sprite, place, local.width / sprite.UntrimmedBounds.width,
                             local.height / sprite.UntrimmedBounds.height)};
  quad.Bounds = Around(quad.Corners);
  return quad;
}

void DrawList::AddSpriteQuad(const Texture& texture, const SpriteQuad& quad, bool opaque) {
  isOpaqueSprite = opaque;
  texelPixels = quad.TexelUnits * pixelsPerUnit;
  AddQuadWithin(texture, quad.Corners, quad.Bounds);
  isOpaqueSprite = false;
  texelPixels = 0;
}

void DrawList::AddSprite(const SpriteDef& sprite, const Affine& place, Rgba color) {
  AddSpriteQuad(*sprite.Texture, QuadOf(sprite, place, color), sprite.IsOpaque);
}

void DrawList::AddSprite(const SpriteDef& sprite, const Affine& place, const Rect2& local, Rgba color,
                         float borderScale) {
  if (const std::optional<SpriteQuad> quad = QuadOf(sprite, place, local, color, borderScale)) {
    return AddSpriteQuad(*sprite.Texture, *quad, sprite.IsOpaque);
  }
  const auto [left, bottom, right, top] = sprite.Border;
  constexpr float Pixel = 1 / SpriteDef::PixelsPerUnit;
  const auto x = Cuts(local.x, local.width, left * borderScale, right * borderScale);
  const auto y = Cuts(local.y, local.height, bottom * borderScale, top * borderScale);
  const auto u = Cuts(sprite.Bounds.x, sprite.Bounds.width, left * Pixel, right * Pixel);
  const auto v = Cuts(sprite.Bounds.y, sprite.Bounds.height, bottom * Pixel, top * Pixel);
  std::array<Vertex, 16> grid;
  for (int i = 0; i < 16; ++i) grid[i] = {place({x[i % 4], y[i / 4]}), sprite.UvAt({u[i % 4], v[i / 4]}), color};
  // A slice with no texels across is only ever magnified.
  const auto stretch = [](const std::array<float, 4>& drawn, const std::array<float, 4>& art, int i) {
    return art[i] == art[i + 1] ? Math::Infinity : (drawn[i + 1] - drawn[i]) / (art[i + 1] - art[i]);
  };
  for (const int i : {0, 1, 2, 4, 5, 6, 8, 9, 10}) {
    if (x[i % 4] == x[i % 4 + 1] || y[i / 4] == y[i / 4 + 1]) continue;
    texelPixels = TexelPixels(sprite, place, stretch(x, u, i % 4), stretch(y, v, i / 4));
    AddQuad(*sprite.Texture, {grid[i], grid[i + 1], grid[i + 5], grid[i + 4]});
  }
  texelPixels = 0;
}

void DrawList::AddTiled(const SpriteDef& sprite, const Affine& place, const Rect2& local, Vec2 tileSize, Rgba color) {
  if (!(tileSize.x > 0 && tileSize.y > 0)) return;
  const Rect2 seen = Intersection(local, place.Inverse().Around(view));
  const auto tileAt = [&](Vec2 point) {
    const Vec2 tile = (point - local.Min()) / tileSize;
    return Vec2i(Math::FloorToInt(tile.x), Math::FloorToInt(tile.y));
  };
  const Vec2i first = tileAt(seen.Min());
  const Vec2i count = glm::min(tileAt(seen.Max()) - first, MostTilesAcross - 1) + 1;
  for (int i = 0; i < count.x * count.y; ++i) {
    const Vec2 tile(first + Vec2i(i % count.x, i / count.x));
    const Rect2 whole =
        TrimmedWithin(sprite, Rect2::Between(local.Min() + tile * tileSize, local.Min() + (tile + 1.0f) * tileSize));
    const Rect2 cut = Intersection(whole, local);
    if (cut.width <= 0 || cut.height <= 0) continue;
    const Vec2 reach = sprite.UvAt(sprite.Bounds.Min() + sprite.Bounds.Size() * cut.Size() / whole.Size());
    AddRect(*sprite.Texture, place, cut, {{sprite.Uv.TopLeft.x, reach.y}, {reach.x, sprite.Uv.BottomRight.y}}, color);
  }
}

void DrawList::AddRibbon(const Texture& texture, std::span<const RibbonPoint> points, bool closed, UvRect uv) {
  const int count = static_cast<int>(points.size());
  if (count < 2) return;
  const auto at = [&](int i) -> const RibbonPoint& {
    return points[closed ? (i + count) % count : std::clamp(i, 0, count - 1)];
  };
  const int segments = closed ? count : count - 1;
  Vertex lastLeft, lastRight;
  for (int i = 0; i <= segments; ++i) {
    const RibbonPoint& point = at(i);
    const Vec2 in = Math::Normalize(point.Position - at(i - 1).Position),
               out = Math::Normalize(at(i + 1).Position - point.Position);
    const Vec2 along = Math::Normalize(in + out);
    const float squeeze = std::max({glm::dot(along, in), glm::dot(along, out), 1 / LongestMitre});
    const Vec2 side = Vec2(-along.y, along.x) * (point.Width / 2 / squeeze);
    const float u = Math::Blend(uv.TopLeft.x, uv.BottomRight.x, static_cast<float>(i) / segments);
    const Vertex left{point.Position + side, {u, uv.TopLeft.y}, point.Color};
    const Vertex right{point.Position - side, {u, uv.BottomRight.y}, point.Color};
    if (i > 0) AddQuad(texture, {lastRight, right, left, lastLeft});
    lastLeft = left;
    lastRight = right;
  }
}
