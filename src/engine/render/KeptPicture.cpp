#include "engine/render/KeptPicture.h"

#include <cstring>

#include "engine/render/Gpu.h"
#include "engine/render/RenderTexture.h"

namespace {

struct Pictures {
  Shared<RenderTexture> Texture;
  std::vector<KeptPicture*> Holders;   // those with room in it
  std::vector<KeptPicture*> Promised;  // those to be painted before the list is sent
  int Painted = 0;
};
PerRun<Pictures> shared;
int generation = 0;  // of the shared texture, which a new size or a new run makes anew

// The view's square from (-1, -1) to (1, 1), as the renderer places an overlay's.
Affine Placing(const Rect2& view) { return {{view.width / 2, 0}, {0, view.height / 2}, view.Center()}; }

// As wide as the view and half as high: the HUD's still parts cover far less than half the screen, and grow with it.
const RenderTexture& SizedTexture(Vec2 view) {
  const Vec2i pixels = glm::max(Vec2i(Math::CeilToInt(view.x), Math::CeilToInt(view.y / 2)), 1);
  Shared<RenderTexture>& texture = shared->Texture;
  if (!texture || Vec2i(texture->Size()) != pixels) {
    texture = MakeShared<RenderTexture>("Kept pictures", pixels.x, pixels.y);
    // A texel a pixel on whole pixels: the nearest texel is the one the filter would weigh whole, and costs less.
    texture->Filter = TextureFilter::Nearest;
    ++generation;
  }
  return *texture;
}

// The lowest, then leftmost, free room of this size in the shared texture: at its corner, or beside or above another's.
std::optional<Rect2> FindRoom(Vec2 size, Vec2 within) {
  std::vector<Vec2> corners{{0, 0}};
  for (const KeptPicture* other : shared->Holders) {
    corners.push_back({other->Room()->Right(), other->Room()->y});
    corners.push_back({other->Room()->x, other->Room()->Top()});
  }
  std::ranges::sort(corners, [](Vec2 a, Vec2 b) { return a.y != b.y ? a.y < b.y : a.x < b.x; });
  for (const Vec2& corner : corners) {
    const Rect2 room(corner.x, corner.y, size.x, size.y);
    if (room.Right() <= within.x && room.Top() <= within.y &&
        std::ranges::none_of(shared->Holders,
                             [&](const KeptPicture* other) { return other->Room()->Overlaps(room); })) {
      return room;
    }
  }
  return std::nullopt;
}

// The whole pixels that the list's triangles cover within their clips; none for a list that reads a render texture,
// whose pixels change unseen, or that passes the edge of its view.
std::optional<Rect2> Covered(const DrawList& list) {
  Vec2 min(Math::Infinity), max(-Math::Infinity);
  for (const DrawList::Batch& batch : list.Batches()) {
    if (dynamic_cast<const RenderTexture*>(batch.Texture)) return std::nullopt;
    Vec2 low(Math::Infinity), high(-Math::Infinity);
    for (const uint32_t index : list.Indices().subspan(batch.FirstIndex, batch.IndexCount)) {
      low = glm::min(low, list.Vertices()[index].Position);
      high = glm::max(high, list.Vertices()[index].Position);
    }
    if (batch.Clip) {
      low = glm::max(low, batch.Clip->Min());
      high = glm::min(high, batch.Clip->Max());
    }
    if (!(low.x < high.x && low.y < high.y)) continue;
    min = glm::min(min, low);
    max = glm::max(max, high);
  }
  min = glm::floor(min);
  max = glm::ceil(max);
  // What passes the view's edge would be painted past its room too.
  const Rect2& view = list.View();
  if (!(min.x < max.x && min.y < max.y) || min.x < view.x || min.y < view.y || max.x > view.Right() ||
      max.y > view.Top()) {
    return std::nullopt;
  }
  return Rect2::Between(min, max);
}

}  // namespace

KeptPicture::~KeptPicture() { Forget(); }

DrawList& KeptPicture::Begin(const DrawList& outer) {
  content.BeginWithin(outer);
  return content;
}

bool KeptPicture::IsAsBefore() {
  const std::span<const Vertex> vertices = content.Vertices();
  const std::span<const uint32_t> indices = content.Indices();
  const std::span<const DrawList::Batch> batches = content.Batches();
  bool same = vertices.size() == lastVertices.size() && indices.size() == lastIndices.size() &&
              batches.size() == lastBatches.size() &&
              (vertices.empty() || std::memcmp(vertices.data(), lastVertices.data(), vertices.size_bytes()) == 0) &&
              std::ranges::equal(indices, lastIndices);
  std::vector<BatchKey> keys;
  keys.reserve(batches.size());
  for (const DrawList::Batch& batch : batches) {
    keys.push_back({batch.Texture, batch.Texture->Revision(), batch.Shader, batch.GrayscaleAmount, batch.Clip,
                    batch.IsOpaque, batch.IsUntinted, batch.IsOnFirstLevel, batch.FirstIndex, batch.IndexCount});
  }
  same = same && keys == lastBatches;
  if (!same) {
    lastVertices.assign(vertices.begin(), vertices.end());
    lastIndices.assign(indices.begin(), indices.end());
    lastBatches = std::move(keys);
  }
  return same;
}

void KeptPicture::Forget() {
  std::erase(shared->Holders, this);
  std::erase(shared->Promised, this);
  place.reset();
  room.reset();
}

bool KeptPicture::DrawInto(DrawList& outer) {
  steadyFrames = IsAsBefore() ? steadyFrames + 1 : 0;
  if (!IsOn || steadyFrames == 0 || content.Batches().empty()) {
    Forget();
    return false;
  }
  if (!place && steadyFrames < Steady) return false;
  const RenderTexture& texture = SizedTexture(content.View().Size());
  if (sharedGeneration != generation) Forget();
  if (!place) {
    place = Covered(content);
    if (place) room = FindRoom(place->Size(), texture.Size());
    if (!room) {
      Forget();
      return false;
    }
    sharedGeneration = generation;
    shared->Holders.push_back(this);
    shared->Promised.push_back(this);
  }
  // Texture coordinates start at the top left, and the room's pixels at the bottom left.
  const Vec2 size = texture.Size();
  const UvRect uv{{room->x / size.x, 1 - room->Top() / size.y}, {room->Right() / size.x, 1 - room->y / size.y}};
  outer.SetMaterial(nullptr);
  outer.AddRect(texture, {}, *place, uv, Rgba::White);
  return true;
}

void KeptPicture::PaintPromised() {
  if (shared->Promised.empty()) return;
  std::vector<const Texture*> textures;
  for (const KeptPicture* picture : shared->Promised) {
    for (const DrawList::Batch& batch : picture->content.Batches()) textures.push_back(batch.Texture);
  }
  Texture::DecodeAll(textures);
  Gpu::SetTarget(&*shared->Texture);
  for (const KeptPicture* picture : shared->Promised) {
    // The texture, moved by whole pixels so that the picture's place on the screen falls on its room.
    const Affine view = Placing(Rect2::Between(picture->place->Min() - picture->room->Min(),
                                               picture->place->Min() - picture->room->Min() + shared->Texture->Size()));
    Gpu::Clear(Rgba::Clear, *picture->place, view);
    Gpu::Draw(picture->content, view);
    ++shared->Painted;
  }
  shared->Promised.clear();
}

int KeptPicture::PaintCount() { return shared->Painted; }

bool KeptPicture::IsOn = true;
