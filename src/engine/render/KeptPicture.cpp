#include "engine/render/KeptPicture.h"

#include <cstring>

#include "engine/render/Gpu.h"
#include "engine/render/RenderTexture.h"

namespace {

// Two, so that a part kept over another, such as a bar on a kept card, has a texture where its place is free.
constexpr int TextureCount = 2;

struct Pictures {
  Shared<RenderTexture> Textures[TextureCount];
  std::vector<KeptPicture*> Holders;   // those with a place in one
  std::vector<KeptPicture*> Promised;  // those to be painted before the list is sent
  int Painted = 0;
};
PerRun<Pictures> shared;
int generation = 0;  // of the shared textures, which a new size or a new run makes anew

// The view's square from (-1, -1) to (1, 1), as the renderer places an overlay's.
Affine Placing(const Rect2& view) { return {{view.width / 2, 0}, {0, view.height / 2}, view.Center()}; }

// Makes both anew when the view's size has changed.
void SizeTextures(Vec2 size) {
  const Vec2i pixels = glm::max(Vec2i(size), 1);
  if (shared->Textures[0] && Vec2i(shared->Textures[0]->Size()) == pixels) return;
  for (Shared<RenderTexture>& texture : shared->Textures) {
    texture = MakeShared<RenderTexture>("Kept pictures", pixels.x, pixels.y);
    // A texel a pixel on whole pixels: the nearest texel is the one the filter would weigh whole, and costs less.
    texture->Filter = TextureFilter::Nearest;
  }
  ++generation;
}

// The whole pixels that the list's triangles cover within their clips and its view; none for a list that reads a render
// texture, whose pixels change unseen.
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
  min = glm::max(glm::floor(min), list.View().Min());
  max = glm::min(glm::ceil(max), list.View().Max());
  if (!(min.x < max.x && min.y < max.y)) return std::nullopt;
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
              std::memcmp(vertices.data(), lastVertices.data(), vertices.size_bytes()) == 0 &&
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
}

bool KeptPicture::DrawInto(DrawList& outer) {
  steadyFrames = IsAsBefore() ? steadyFrames + 1 : 0;
  if (!IsOn || steadyFrames == 0 || content.Batches().empty()) {
    Forget();
    return false;
  }
  if (!place && steadyFrames < Steady) return false;
  const Rect2 view = content.View();
  SizeTextures(view.Size());
  if (sharedGeneration != generation) Forget();
  if (!place) {
    const std::optional<Rect2> wanted = Covered(content);
    if (!wanted) return false;
    const auto isFree = [&](int candidate) {
      return std::ranges::none_of(shared->Holders, [&](const KeptPicture* other) {
        return other->layer == candidate && other->place->Overlaps(*wanted);
      });
    };
    layer = 0;
    while (layer < TextureCount && !isFree(layer)) ++layer;
    if (layer == TextureCount) return false;
    place = wanted;
    sharedGeneration = generation;
    shared->Holders.push_back(this);
    shared->Promised.push_back(this);
  }
  // Texture coordinates start at the top left, and the list's pixels at the bottom left.
  const RenderTexture& texture = *shared->Textures[layer];
  const Vec2 size = texture.Size();
  const UvRect uv{{(place->x - view.x) / size.x, 1 - (place->Top() - view.y) / size.y},
                  {(place->Right() - view.x) / size.x, 1 - (place->y - view.y) / size.y}};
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
  for (int layer = 0; layer < TextureCount; ++layer) {
    bool isTarget = false;
    for (const KeptPicture* picture : shared->Promised) {
      if (picture->layer != layer) continue;
      if (!std::exchange(isTarget, true)) Gpu::SetTarget(&*shared->Textures[layer]);
      const Affine view = Placing(picture->content.View());
      Gpu::Clear(Rgba::Clear, *picture->place, view);
      Gpu::Draw(picture->content, view);
      ++shared->Painted;
    }
  }
  shared->Promised.clear();
}

int KeptPicture::PaintCount() { return shared->Painted; }

bool KeptPicture::IsOn = true;
