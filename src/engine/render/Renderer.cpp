#include "engine/render/Renderer.h"

#include <cstring>

#include "engine/render/Camera.h"
#include "engine/render/Gpu.h"
#include "engine/render/HidingMask.h"
#include "engine/render/KeptPicture.h"
#include "engine/render/PaintOrder.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Screen.h"
#include "engine/render/ScreenOverlay.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SpriteView.h"
#include "engine/scene/Guard.h"
#include "engine/system/Display.h"

namespace {

constexpr int BlurShrink = 4;
constexpr Rect2 WholeTarget{-1, -1, 2, 2};

struct Workspace {
  DrawList List;
  std::vector<DrawList> Overlays;  // one for each, in painting order
  size_t OverlayCount = 0;
  bool HasLookedAhead = false;
  PaintOrder Order;
  Shared<RenderTexture> Offscreen;
  Shared<RenderTexture> Blurred[2];
  int DrawCalls = 0;
  int DrawnFrame = -1;      // the clock's frame that was drawn last
  uint32_t GroupEpoch = 1;  // counts the changes of sorting groups
  bool IsCheckingRecords = false;
  int StaleRecords = 0;
};
PerRun<Workspace> workspace;

const RenderTexture& Sized(Shared<RenderTexture>& texture, Vec2i size) {
  size = glm::max(size, 1);
  if (!texture || Vec2i(texture->Size()) != size) texture = MakeShared<RenderTexture>("Screen", size.x, size.y);
  return *texture;
}

void DrawOverlay(ScreenOverlay& overlay, DrawList& list) {
  list.Begin(Rect2::Between({}, Screen::Size()), 1);
  Guard(&overlay, "DrawOverlay", [&] { overlay.DrawOverlay(list); });
}

// The first frame of a scene decodes its pages, and so the overlays', which are filled before any view is drawn, are
// decoded along with the first that are.
void LookAhead(std::vector<const Texture*>& textures) {
  if (std::exchange(workspace->HasLookedAhead, true)) return;
  for (size_t i = 0; i < workspace->OverlayCount; ++i) {
    for (const DrawList::Batch& batch : workspace->Overlays[i].Batches()) textures.push_back(batch.Texture);
  }
}

void Submit(const Affine& view, Gpu::Blend blend = Gpu::Blend::Over) {
  workspace->DrawCalls += static_cast<int>(workspace->List.Batches().size());
  std::vector<const Texture*> textures;
  for (const DrawList::Batch& batch : workspace->List.Batches()) textures.push_back(batch.Texture);
  LookAhead(textures);
  Texture::DecodeAll(textures);
  Gpu::Draw(workspace->List, view, blend);
}

// Rings of vertex colour round a clear middle, so that it costs nothing where it changes nothing.
void DrawVignette(const Camera& camera) {
  constexpr int Sectors = 32;
  constexpr std::pair<float, float> Rings[] = {
      {0.7f, 0}, {0.9f, 0.14f}, {1.15f, 0.52f}, {1.43f, 1}};  // radius, strength
  const auto corner = [&](int sector, size_t ring) {
    const auto [radius, strength] = Rings[ring];
    return Vertex{Math::DirectionAt(360.0f * sector / Sectors) * radius,
                  {},
                  Math::Blend(Rgba::White, camera.VignetteColor.WithAlpha(1), strength * camera.VignetteIntensity)};
  };
  workspace->List.Begin(WholeTarget, 1);
  for (size_t ring = 1; ring < std::size(Rings); ++ring) {
    for (int i = 0; i < Sectors; ++i) {
      workspace->List.AddQuad(Texture::White(),
                              {corner(i, ring - 1), corner(i, ring), corner(i + 1, ring), corner(i + 1, ring - 1)});
    }
  }
  Submit({}, Gpu::Blend::Multiply);
}

void DrawView(const Camera& camera) {
  Renderer::Collect(camera, workspace->List);
  Submit(camera.ViewPlacement());
  if (camera.VignetteIntensity > 0) DrawVignette(camera);
}

// The mean of four copies of `from`, each moved diagonally by this many texels.
void Smear(const RenderTexture& from, const RenderTexture& to, float texels) {
  Gpu::SetTarget(&to);
  workspace->List.Begin(WholeTarget, 1);
  float copies = 0;
  for (const Vec2& way : {Vec2(-1, -1), Vec2(1, -1), Vec2(1, 1), Vec2(-1, 1)}) {
    const Vec2 shift = way * texels / from.Size();
    workspace->List.AddRect(from, {}, WholeTarget, {shift, shift + 1.0f}, Rgba::White.WithAlpha(1 / ++copies));
  }
  Submit({});
}

// The world is drawn small in the first place, so a blurred frame is no dearer than a sharp one.
void DrawBlurred(const Camera& camera, const RenderTexture* screen) {
  const Vec2i size = Vec2i(Screen::Size()) / BlurShrink;
  const RenderTexture &first = Sized(workspace->Blurred[0], size), &second = Sized(workspace->Blurred[1], size);
  Gpu::SetTarget(&first);
  Gpu::Clear(camera.Background.WithAlpha(1));
  DrawView(camera);
  Smear(first, second, 1.5f);
  Smear(second, first, 2.0f / 3);
  Gpu::SetTarget(screen);
  workspace->List.Begin(WholeTarget, 1);
  workspace->List.AddRect(first, {}, WholeTarget, {}, Rgba::White);
  Submit({}, Gpu::Blend::Replace);
}

// Visits the drawables in painting order, asking the processor for each one's data some steps ahead: a drawable and its
// sprite lie apart in memory, and the renderer's threads have just been through the caches. The drawable's first five
// lines (a sprite view's fields reach past 256 bytes) are asked for first, as its sprite is found through them. One
// drawn from its record reads nothing of either.
template <class Visit>
void DrawAhead(std::span<const PaintOrder::Placed> items, const Visit& visit) {
  constexpr size_t Ahead = 8;
  for (size_t i = 0; i < items.size(); ++i) {
    if (i + 2 * Ahead < items.size() && !items[i + 2 * Ahead].Record) {
      const auto* far = reinterpret_cast<const char*>(items[i + 2 * Ahead].Target);
      for (int line = 0; line < 5; ++line) __builtin_prefetch(far + 64 * line);
    }
    if (i + Ahead < items.size() && !items[i + Ahead].Record) items[i + Ahead].Target->Prefetch();
    visit(items[i]);
  }
}

template <class T, class Rank>
std::vector<T*> Ranked(ActiveList<T>& active, Rank rank) {
  std::vector<T*> ranked;
  active.ForEach([&ranked](T& item) { ranked.push_back(&item); });
  std::ranges::stable_sort(ranked, {}, rank);
  return ranked;
}

// The overlays are filled before any view is drawn, so that the pictures that they keep are painted into their texture
// before the screen's draws, not between them: a software renderer finishes all that it was sent for a target before
// it turns to another.
void FillOverlays() {
  const std::vector<ScreenOverlay*> overlays = Ranked(Renderer::Overlays(), &ScreenOverlay::OverlayOrder);
  if (workspace->Overlays.size() < overlays.size()) workspace->Overlays.resize(overlays.size());
  workspace->OverlayCount = overlays.size();
  for (size_t i = 0; i < overlays.size(); ++i) DrawOverlay(*overlays[i], workspace->Overlays[i]);
  KeptPicture::PaintPromised();
}

void DrawOverlays(const RenderTexture* screen) {
  workspace->HasLookedAhead = true;
  const Rect2 pixels = Rect2::Between({}, Screen::Size());
  Gpu::SetTarget(screen);
  for (size_t i = 0; i < workspace->OverlayCount; ++i) {
    const DrawList& list = workspace->Overlays[i];
    workspace->DrawCalls += static_cast<int>(list.Batches().size());
    std::vector<const Texture*> textures;
    for (const DrawList::Batch& batch : list.Batches()) textures.push_back(batch.Texture);
    Texture::DecodeAll(textures);
    Gpu::Draw(list, {{pixels.width / 2, 0}, {0, pixels.height / 2}, pixels.Center()});
  }
}

void DrawEverything(const RenderTexture* screen) {
  workspace->DrawCalls = 0;
  workspace->HasLookedAhead = false;
  FillOverlays();
  const std::vector<Camera*> cameras = Ranked(Renderer::Cameras(), &Camera::Depth);
  for (Camera* camera : cameras) {
    if (camera->Target && camera->TakeTargetFrame()) Renderer::DrawToTarget(*camera);
  }
  Gpu::SetTarget(screen);
  Gpu::Clear(Rgba::Black);
  for (const Camera* camera : cameras) {
    if (camera->Target) continue;
    if (camera->Blur) {
      DrawBlurred(*camera, screen);
    } else {
      if (camera->Clears) Gpu::Clear(camera->Background.WithAlpha(1));
      DrawView(*camera);
    }
  }
  DrawOverlays(screen);
}

bool InGroup(const SceneNode& node) {
  for (const SceneNode* above = &node; above; above = above->PeekParent()) {
    if (above->HoldsSortingGroup()) return true;
  }
  return false;
}

// Makes the records afresh from the drawable and its node.
void MakeRecord(const Drawable& drawable, DrawRecord& record, DrawnRecord& drawn) {
  record = {};
  drawn = {};
  record.IsFresh = true;
  record.SideLeftAsMade = false;
  const SceneNode& node = drawable.GetNode();
  const Mat4& world = node.WorldMatrix();
  record.IsKept = drawable.Keep(record, drawn, Affine(world));
  if (!record.IsKept) return;
  record.Layer = node.Layer();
  record.Z = world[3].z;
  record.InGroup = InGroup(node);
  record.GroupEpoch = workspace->GroupEpoch;
}

// Bit for bit, so that a NaN matches itself and -0 does not match 0: a record holds exactly what it was made from.
// The types compared have no padding (see IsSame below).
template <class T>
bool SameBits(const T& a, const T& b) {
  return !std::memcmp(&a, &b, sizeof(T));  // NOLINT(bugprone-suspicious-memory-comparison): the bits are the point
}

bool IsSame(const DrawRecord& a, const DrawRecord& b) {
  return a.IsKept == b.IsKept && a.InGroup == b.InGroup && a.Layer == b.Layer && SameBits(a.Z, b.Z) &&
         SameBits(a.Bounds, b.Bounds) && a.SortingLayerId == b.SortingLayerId && a.SortingOrder == b.SortingOrder &&
         a.Material == b.Material;
}

bool IsSame(const DrawnRecord& a, const DrawnRecord& b) {
  static_assert(sizeof(DrawList::SpriteQuad) == 4 * sizeof(Vertex) + sizeof(Rect2) + sizeof(float));
  return a.Material == b.Material && a.ColorOverride == b.ColorOverride && a.Texture == b.Texture &&
         a.IsOpaque == b.IsOpaque && a.DrawsNothing == b.DrawsNothing && (a.DrawsNothing || SameBits(a.Quad, b.Quad));
}

// Brings a kept record up to date, and while records are checked, counts it when it differs from one made afresh.
void Refresh(Drawable& drawable, DrawRecord& record, DrawnRecord& drawn) {
  if (record.IsFresh && record.IsKept && !static_cast<const SpriteView&>(drawable).IsAsKept(record)) {
    record.IsFresh = false;
  }
  if (!record.IsFresh) return MakeRecord(drawable, record, drawn);
  if (record.IsKept && record.GroupEpoch != workspace->GroupEpoch) {
    record.InGroup = InGroup(drawable.GetNode());
    record.GroupEpoch = workspace->GroupEpoch;
  }
  // One that keeps no record is drawn from the drawable itself, so it is never stale.
  if (!workspace->IsCheckingRecords || !record.IsKept) return;
  DrawRecord fresh;
  DrawnRecord freshDrawn;
  MakeRecord(drawable, fresh, freshDrawn);
  if (IsSame(fresh, record) && IsSame(freshDrawn, drawn)) return;
  ++workspace->StaleRecords;
  Log::Error("the kept record of {0} was stale", drawable.DebugName());
  record = fresh;
  drawn = std::move(freshDrawn);
}

// The sorting layer that places a drawable among the others: that of its outermost sorting group, if it is in one.
int PaintingLayer(const SceneNode& node, int own) {
  static const ComponentType& groupType = ComponentTypeOf<SortingGroup>();
  int layer = own;
  for (const SceneNode* at = &node; at; at = at->PeekParent()) {
    if (!at->HoldsSortingGroup()) continue;
    for (Component* part : at->PeekComponents()) {
      if (&part->GetComponentType() != &groupType || !part->IsActiveAndEnabled()) continue;
      layer = static_cast<const SortingGroup&>(*part).SortingLayerId;
      break;
    }
  }
  return layer;
}

// A sprite whose page nothing has needed yet, painted over by the camera's cover: drawing it would load the page for
// pixels that the cover replaces. Once the page is on the card it is drawn as before, unseen.
bool IsHiddenUnloaded(const Camera& camera, const Drawable& drawable, const DrawRecord& record,
                      const DrawnRecord& drawn) {
  if (!camera.Covers || !drawn.Texture || !drawn.Texture->IsOnlyAFile()) return false;
  const int layer = record.InGroup ? PaintingLayer(drawable.GetNode(), record.SortingLayerId) : record.SortingLayerId;
  return layer < camera.CoverLayer && camera.Covers(record.Bounds);
}

}  // namespace

namespace Renderer {

void DrawFrame() {
  workspace->DrawnFrame = Clock::Frame();
  if (!Display::HasWindow()) return DrawEverything(&Sized(workspace->Offscreen, Screen::Size()));
  DrawEverything(nullptr);
  Display::Present();
}

Bitmap Screenshot() {
  const RenderTexture& picture = Sized(workspace->Offscreen, Screen::Size());
  DrawEverything(&picture);
  return picture.ReadOpaque();
}

bool IsFrameDrawn() { return workspace->DrawnFrame == Clock::Frame(); }

int DrawCalls() { return workspace->DrawCalls; }

void Collect(const Camera& camera, DrawList& list) {
  const Rect2 view = camera.WorldView();
  const float cameraZ = camera.GetNode().Position().z;
  list.Begin(view, camera.PixelSize().y / (2 * camera.OrthographicSize));
  PaintOrder& order = workspace->Order;
  order.Clear();
  const auto cull = [&](Drawable& drawable) {
    const SceneNode& node = drawable.GetNode();
    if (!Layers::Holds(camera.LayerMask, node.Layer())) return;
    const Mat4& world = node.WorldMatrix();
    const float distance = world[3].z - cameraZ;
    if (distance < camera.NearClip || distance > camera.FarClip) return;
    const std::optional<Rect2> bounds = drawable.LocalBounds();
    const Affine placement(world);
    if (!bounds || placement.Around(*bounds).Overlaps(view)) order.Add(drawable, placement);
  };
  const auto cullKept = [&](Drawable& drawable, const DrawRecord& record, const DrawnRecord& drawn) {
    if (!Layers::Holds(camera.LayerMask, record.Layer)) return;
    const float distance = record.Z - cameraZ;
    if (distance < camera.NearClip || distance > camera.FarClip) return;
    if (record.Bounds.Overlaps(view) && !IsHiddenUnloaded(camera, drawable, record, drawn)) {
      order.Add(drawable, record, drawn);
    }
  };
  // A record's drawable is read only to see that its fields are unchanged; the others are culled from the drawable,
  // its node and its sprite, asked for ahead.
  using Entry = ActiveList<Drawable, DrawRecord, DrawnRecord>::Entry;
  Drawables().Walk([&](std::span<Entry> entries, auto drawn) {
    constexpr size_t Ahead = 8;
    for (size_t i = 0; i < entries.size(); ++i) {
      if (i + 4 * Ahead < entries.size()) {
        const auto* farther = reinterpret_cast<const char*>(&entries[i + 4 * Ahead]);
        __builtin_prefetch(farther);
        __builtin_prefetch(farther + 64);
      }
      if (i + 2 * Ahead < entries.size() && entries[i + 2 * Ahead].Item) {
        const auto* far = reinterpret_cast<const char*>(entries[i + 2 * Ahead].Item);
        for (int line = 1; line < 4; ++line) __builtin_prefetch(far + 64 * line);
        if (!entries[i + 2 * Ahead].Data.IsKept) {
          __builtin_prefetch(far);
          __builtin_prefetch(far + 256);
        }
      }
      if (i + Ahead < entries.size() && entries[i + Ahead].Item && !entries[i + Ahead].Data.IsKept) {
        entries[i + Ahead].Item->GetNode().Prefetch();
        entries[i + Ahead].Item->Prefetch();
      }
      Entry& entry = entries[i];
      if (!entry.Item) continue;
      Refresh(*entry.Item, entry.Data, drawn[i]);
      if (entry.Data.IsKept) {
        cullKept(*entry.Item, entry.Data, drawn[i]);
      } else {
        cull(*entry.Item);
      }
    }
  });
  // Only sorting runs between culling and drawing, and no Draw may change the scene, so each placement is still its
  // node's, and each record its drawable's.
  const auto draw = [&list](const PaintOrder::Placed& placed) {
    if (const DrawnRecord* record = placed.Record) {
      list.SetMaterial(record->Material.Get(), record->ColorOverride);
      list.SetHole(std::nullopt);
      if (!record->DrawsNothing) list.AddSpriteQuad(*record->Texture, record->Quad, record->IsOpaque);
      return;
    }
    Drawable& drawable = *placed.Target;
    list.SetMaterial(drawable.Material.Get(), drawable.ColorOverride);
    const HidingMask* mask = drawable.Mask.Get();
    list.SetHole(mask && mask->IsActiveAndEnabled() ? std::optional(mask->WorldCorners()) : std::nullopt);
    Guard(&drawable, "Draw", [&] { drawable.DrawPlaced(list, placed.Placement); });
  };
  DrawAhead(order.Sorted(), draw);
}

void SetCheckingRecords(bool on) { workspace->IsCheckingRecords = on; }

int StaleRecords() { return workspace->StaleRecords; }

void ForgetGroups() { ++workspace->GroupEpoch; }

void DrawToTarget(const Camera& camera) {
  Gpu::SetTarget(&*camera.Target);
  if (camera.Clears) Gpu::Clear(camera.Background);
  DrawView(camera);
}

ActiveList<Drawable, DrawRecord, DrawnRecord>& Drawables() {
  static ActiveList<Drawable, DrawRecord, DrawnRecord> list;
  return list;
}

ActiveList<Camera>& Cameras() {
  static ActiveList<Camera> list;
  return list;
}

ActiveList<ScreenOverlay>& Overlays() {
  static ActiveList<ScreenOverlay> list;
  return list;
}

}  // namespace Renderer
