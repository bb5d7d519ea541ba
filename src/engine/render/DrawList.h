#pragma once

#include <array>
#include <span>

#include "engine/Core.h"
#include "engine/render/Color32.h"
#include "engine/render/Material.h"

class Texture;
struct SpriteDef;

// A placement in the plane: what is left of a node's 3D transform when it is seen along z.
struct Affine {
  Affine() = default;
  Affine(Vec2 x, Vec2 y, Vec2 origin) : X(x), Y(y), Origin(origin) {}
  explicit Affine(const Mat4& m) : X(m[0]), Y(m[1]), Origin(m[3]) {}

  Vec2 operator()(Vec2 point) const { return X * point.x + Y * point.y + Origin; }
  Affine operator*(const Affine& inner) const {
    return {X * inner.X.x + Y * inner.X.y, X * inner.Y.x + Y * inner.Y.y, (*this)(inner.Origin)};
  }
  // All zero for one that flattens the plane.
  Affine Inverse() const;
  // The upright rectangle around a placed one. Inline, as culling asks it of every drawable.
  Rect2 Around(const Rect2& local) const {
    return Rect2::Around((*this)(local.Center()), glm::abs(X * local.width) + glm::abs(Y * local.height));
  }

  Vec2 X{1, 0};
  Vec2 Y{0, 1};
  Vec2 Origin{0, 0};
};

struct Vertex {
  Vec2 Position;  // world units for a camera, pixels from the bottom left for an overlay
  Vec2 Uv;
  Color32 Color;  // plain alpha
};

// The texture coordinates of a quad's top left and bottom right corners.
struct UvRect {
  Vec2 TopLeft{0, 0};
  Vec2 BottomRight{1, 1};
};

// The triangles of one camera or overlay in painting order. Runs that share texture, shader and clip become one draw
// call, and so may those further apart, when nothing added between them overlaps the later one: painting it earlier
// then changes no pixel. Filling a list needs no graphics card. Textures must outlive the frame.
class DrawList {
 public:
  using Corners = std::array<Vec2, 4>;  // bottom left, bottom right, top right, top left

  struct Batch {
    const ::Texture* Texture = nullptr;
    ::Shader Shader = ::Shader::Default;
    float GrayscaleAmount = 0;
    std::optional<Rect2> Clip;
    // Covers fully wherever it draws, so it may be painted without blending: a software rasteriser then need not read
    // what is behind. Ground is the most of a frame's pixels.
    bool IsOpaque = false;
    // Every corner is full white, so each pixel is its texel as it is: a software rasteriser then carries no colour to
    // each pixel, nor multiplies by it.
    bool IsUntinted = true;
    // Every texel of it covers half a pixel or more, where the shaders' bias always picks the full picture over its
    // mipmaps: so it is sampled from the full picture alone, which a software rasteriser does for far less than
    // choosing a mipmap at every pixel. Figures, the HUD and the ground at the screen's usual scale.
    bool IsOnFirstLevel = true;
    uint32_t FirstIndex = 0;
    uint32_t IndexCount = 0;
  };

  // Empties the list for a target that shows `view` at this many pixels a unit.
  void Begin(const Rect2& view, float pixelsPerUnit);
  // Empties the list for what would otherwise be added to `outer` from now on: of its view, scale and clip.
  void BeginWithin(const DrawList& outer);
  const Rect2& View() const { return view; }
  float PixelsPerUnit() const { return pixelsPerUnit; }

  // Holds for what is added from now on; null is the default material. The tint replaces the material's "_Color".
  // Before a Drawable's Draw its own material and colour override are already set.
  void SetMaterial(const Material* material, std::optional<Rgba> tint = {});
  void SetShader(Shader shader);

  // Clips nest; they are upright rectangles in the list's own coordinates.
  void PushClip(const Rect2& clip);
  void PopClip();
  // Cuts a parallelogram out of what is added from now on.
  void SetHole(std::optional<Corners> corners) { hole = corners; }

  void AddQuad(const Texture& texture, const std::array<Vertex, 4>& corners);

  // A quad of a sprite, reckoned apart from any list: its corners before shading, the rectangle round them, and the
  // world units across one texel on its shorter side.
  struct SpriteQuad {
    std::array<Vertex, 4> Corners;
    Rect2 Bounds;
    float TexelUnits = 0;
  };
  // The quad that AddSprite(sprite, place, color) adds.
  static SpriteQuad QuadOf(const SpriteDef& sprite, const Affine& place, Rgba color);
  // The quad that AddSprite(sprite, place, local, color, borderScale) adds, unless it adds the nine of a nine-slice.
  static std::optional<SpriteQuad> QuadOf(const SpriteDef& sprite, const Affine& place, const Rect2& local, Rgba color,
                                          float borderScale);
  // Adds such a quad of a sprite in that texture, as AddSprite does; `opaque` is the sprite's IsOpaque.
  void AddSpriteQuad(const Texture& texture, const SpriteQuad& quad, bool opaque);
  void AddRect(const Texture& texture, const Affine& place, const Rect2& local, const UvRect& uv, Rgba color);
  // The sprite at its own size in world units, with its pivot at the origin of `place`.
  void AddSprite(const SpriteDef& sprite, const Affine& place, Rgba color);
  // The sprite's untrimmed frame stretched over `local`. With a border scale above 0 the nine-slice borders keep their
  // size, at that many local units for each pixel of the art.
  void AddSprite(const SpriteDef& sprite, const Affine& place, const Rect2& local, Rgba color, float borderScale = 0);
  // The sprite repeated from the bottom left of `local`, each tile this large.
  void AddTiled(const SpriteDef& sprite, const Affine& place, const Rect2& local, Vec2 tileSize, Rgba color);
  void AddTriangles(const Texture& texture, std::span<const Vertex> corners, std::span<const uint16_t> triangles);

  struct RibbonPoint {
    Vec2 Position;
    float Width;
    Rgba Color;
  };
  // A band through the points with mitred joints, the texture stretched along it: lines and trails.
  void AddRibbon(const Texture& texture, std::span<const RibbonPoint> points, bool closed = false, UvRect uv = {});

  // Colours here are premultiplied.
  std::span<const Vertex> Vertices() const { return {vertices.data(), vertexCount}; }
  std::span<const uint32_t> Indices() const;
  std::span<const Batch> Batches() const;

 private:
  // A batch's triangles while the list is filled, and a few rectangles that together cover them: rows of ground
  // tiles, or figures far apart, are not taken for one block that covers everything between them. The rectangles are
  // kept a field at a time, so that the growths of all of them are reckoned together. Once all are taken, what a
  // batch adds waits in a list of its own and is folded in, in the order added, only when a later draw asks whether
  // anything overlaps: most batches are never searched past, the last of a frame least of all.
  struct Run {
    static constexpr size_t MostAreas = 8;

    bool Overlaps(const Rect2& area);
    void Cover(const Rect2& area) {
      if (AreaCount < MostAreas) return Take(area);
      if (Pending.size() == PendingCount) Pending.resize(std::max<size_t>(16, Pending.size() * 3 / 2));
      Pending[PendingCount++] = area;
    }
    void Clear() {
      AreaCount = 0;
      PendingCount = 0;
    }

    std::array<float, MostAreas> X, Y, Width, Height;
    size_t AreaCount = 0;
    std::vector<uint32_t> Indices;  // the first of them, as many as its batch counts; kept from frame to frame

   private:
    void Take(const Rect2& area);
    void Grow(const Rect2& area);

    std::vector<Rect2> Pending;  // the first PendingCount of them; kept from frame to frame
    size_t PendingCount = 0;
  };

  // The shader that a batch is drawn with, for what is added now.
  Shader Program() const;
  // Whether a draw joins the batch before it, as the most of a frame's draws do.
  bool JoinsLast(const Texture& texture, bool opaque) const;
  // The batch further back that a draw joins, or a new one.
  size_t BatchFor(const Texture& texture, const Rect2& bounds, bool opaque);
  void Join() const;
  Color32 Shade(Color32 color) const;
  static float TexelUnits(const SpriteDef& sprite, const Affine& place, float stretchX, float stretchY);
  float TexelPixels(const SpriteDef& sprite, const Affine& place, float stretchX, float stretchY) const {
    return TexelUnits(sprite, place, stretchX, stretchY) * pixelsPerUnit;
  }
  static std::array<Vertex, 4> RectCorners(const Affine& place, const Rect2& local, const UvRect& uv, Rgba color);
  void AddQuadWithin(const Texture& texture, const std::array<Vertex, 4>& corners, const Rect2& bounds);
  // Of a fixed number of corners and indices, or of any.
  // `bounds` is the rectangle round the corners.
  template <size_t CornerCount, size_t IndexCount>
  void Append(const Texture& texture, std::span<const Vertex, CornerCount> corners,
              std::span<const uint16_t, IndexCount> triangles, Rect2 bounds);
  void AppendAroundHole(const Texture& texture, std::vector<Vertex> polygon);

  std::vector<Vertex> vertices;  // the first vertexCount of them; kept from frame to frame, for their room
  size_t vertexCount = 0;
  // The runs end to end, made when they are first read; a single run is read as it is.
  mutable std::vector<uint32_t> indices;
  mutable std::vector<Batch> batches;
  std::vector<Run> runs;  // one for each batch, and spare ones
  mutable bool isJoined = true;
  std::vector<Rect2> clips;
  std::optional<Corners> hole;
  Rect2 view;
  float pixelsPerUnit = 1;
  Shader shader = Shader::Default;
  float grayscaleAmount = 0;
  Color32 tint{255, 255, 255, 255};
  bool isOpaqueSprite = false;  // while an opaque sprite is added
  float texelPixels = 0;        // while a sprite is added: the pixels across its texel, on the shorter side
};
