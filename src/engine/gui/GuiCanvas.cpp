/*
 * Lays out, paints and hit-tests the widgets of all enabled canvases. Once a frame, at the first
 * AfterFrame or DrawOverlay, the canvases are fitted to the screen, the elements refreshed, stale
 * layouts rebuilt and the elements settled. Paint and CollectHits then walk the same tree in the
 * same order, handing tint and touch rules down in Inherited. Each canvas walks only its own part,
 * as ForEachShown stops at a rectangle that has a canvas.
 */
#include "engine/gui/GuiCanvas.h"

#include "engine/gui/GuiClip.h"
#include "engine/gui/GuiControl.h"
#include "engine/gui/GuiGraphic.h"
#include "engine/gui/GuiGroup.h"
#include "engine/gui/GuiKept.h"
#include "engine/gui/GuiTouches.h"
#include "engine/render/Screen.h"

REGISTER_COMPONENT(GuiCanvas);

namespace {

PerRun<std::vector<Ref<GuiCanvas>>> Canvases;  // in the order in which they were enabled
PerRun<int> UpdatedOnFrame(-1);

// The Live entries of clips and controls are not cleared when those are disabled, so what is read
// from them has to pass this test.
template <class T>
T* IfEnabled(const Ref<T>& part) {
  return part && part->IsActiveAndEnabled() ? part.Get() : nullptr;
}

// What a widget takes over from the nodes above it.
struct Inherited {
  void Add(const GuiRect& rect) {
    Tint = Tint * rect.Live.Tint;
    if (const GuiGroup* group = IfEnabled(rect.Live.Group)) {
      Tint.a *= Math::Clamp01(group->Alpha);
      TakesTouches = TakesTouches && group->BlocksTouches;
    }
  }

  // A nested canvas starts its own walk, so it must gather first what the rectangles over it would
  // have handed down.
  static Inherited Above(const GuiRect& rect) {
    Inherited inherited;
    for (Ref<GuiRect> above = rect.ParentRect(); above; above = above->ParentRect()) inherited.Add(*above);
    return inherited;
  }

  Rgba Tint;
  bool TakesTouches = true;
};

// The rectangles of one canvas directly below a node, in painting order.
template <class Visit>
void ForEachShown(const SceneNode& node, const Visit& visit) {
  for (const SceneNode* child : node.PeekChildren()) {
    if (!child->IsActiveSelf()) continue;
    // A node without a rectangle is looked through, and its children count as if they hung
    // directly below.
    if (const Ref<GuiRect> rect = child->Get<GuiRect>(); !rect) {
      ForEachShown(*child, visit);
    } else if (!rect->Live.Canvas) {
      visit(*rect);
    }
  }
}

// What is painted into a kept picture is painted as it is, kept pictures below it included.
void Paint(DrawList& list, const GuiRect& rect, Inherited inherited, Rect2 view, bool mayKeep = true) {
  constexpr float Overhang = 64;  // pixels by which an outline or a long text may pass its rectangle
  // The inner call paints this same rectangle with mayKeep off, which also stops it from coming
  // back here. If the picture cannot be drawn, painting goes on directly below.
  if (GuiKept* kept = IfEnabled(rect.Live.Kept); kept && mayKeep && KeptPicture::IsOn) {
    Paint(kept->Picture.Begin(list), rect, inherited, view, false);
    if (kept->Picture.DrawInto(list)) return;
  }
  inherited.Add(rect);
  // Tints multiply downwards, so nothing below could show either.
  if (inherited.Tint.a <= 0) return;
  const Affine place(rect.GetNode().WorldMatrix());
  const Rect2 onScreen = place.Around(rect.LastBounds());

  GuiGraphic* graphic = IfEnabled(rect.Live.Graphic);
  // Only this graphic is skipped when out of view; its children may lie elsewhere and are still
  // visited.
  if (graphic && view.Overlaps(onScreen.Grown(Overhang))) {
    Rgba tint = inherited.Tint * graphic->StateTint;
    tint.a *= graphic->RenderAlpha;
    list.SetMaterial(graphic->Material.Get());
    if (tint.a * graphic->Color.a > 0) graphic->Draw(list, place, rect.LastBounds(), tint);
  }

  const bool clips = IfEnabled(rect.Live.Clip);
  // Pushed after the node's own graphic is drawn, so the clip cuts only the descendants.
  if (clips) list.PushClip(onScreen);
  ForEachShown(rect.GetNode(),
               [&](const GuiRect& inner) { Paint(list, inner, inherited, clips ? onScreen : view, mayKeep); });
  if (clips) list.PopClip();
}

// Back to front.
void CollectHits(const GuiRect& rect, Vec2 point, Inherited inherited, std::vector<Ref<SceneNode>>& hits) {
  inherited.Add(rect);
  // A group that lets touches through takes its whole branch out, and nothing below can undo that.
  if (!inherited.TakesTouches) return;
  const GuiGraphic* graphic = IfEnabled(rect.Live.Graphic);
  const GuiControl* control = IfEnabled(rect.Live.Control);
  const bool isTarget = control || (graphic && graphic->IsTarget);
  const bool clips = IfEnabled(rect.Live.Clip);
  if (isTarget || clips) {
    SceneNode& node = rect.GetNode();
    const Vec3 scale = node.WorldScale();
    const Vec2 local = node.PointToLocal(ToVec3(point));
    const Rect2& box = rect.LastBounds();
    // With a zero scale the point has no usable local position. Leaving here drops the descendants
    // too, which is how a clip hides them from touches.
    if (scale.x == 0 || scale.y == 0 || (clips && !box.Contains(local))) return;
    // With a Reach of 10, a box from 0 to 100 takes touches from -10 up to 110.
    const bool inside = box.Grown(control ? control->Reach : 0).Contains(local);
    // A graphic on the same node has its say even for a control, so a touch on a part that is not
    // solid falls through.
    if (isTarget && inside && (!graphic || graphic->IsSolidAt(local, box))) hits.push_back(&node);
  }
  ForEachShown(rect.GetNode(), [&](const GuiRect& inner) { CollectHits(inner, point, inherited, hits); });
}

}  // namespace

void GuiCanvas::Describe(Schema<GuiCanvas>& schema) {
  schema.Inherit<ScreenOverlay>();
  FIELDS(SortOrder);
  schema.Order(10000);
}

float GuiCanvas::ScreenScale() {
  // The smaller ratio lets both sides fit: for 1280 x 720 units, a 1920 x 1440 screen gives 1.5
  // and 2, so 1.5. The floor of 1 keeps the scale above zero.
  const Vec2 scale = glm::max(Screen::Size(), 1.0f) / GuiRect::ReferenceSize;
  return std::min(scale.x, scale.y);
}

void GuiCanvas::WhenEnabled() {
  ScreenOverlay::WhenEnabled();
  Rect()->Live.Canvas = this;
  Canvases->push_back(this);
  FitScreen();
  GuiTouches::Ensure();
}

void GuiCanvas::WhenDisabled() {
  ScreenOverlay::WhenDisabled();
  std::erase(*Canvases, Ref(this));
}

void GuiCanvas::WhenParentChanged() {
  // A disabled canvas that covered the screen must also give up that size when it moves into
  // another.
  if (CoversScreen || IsActiveAndEnabled()) FitScreen();
}

void GuiCanvas::FitScreen() {
  SceneNode& node = GetNode();
  const Ref<GuiRect> rect = Rect();
  // `covered` is the former role and CoversScreen the new one; the difference shows when a canvas
  // has just moved into another.
  const bool covered = std::exchange(CoversScreen, !node.PeekParent() || !node.PeekParent()->GetAbove<GuiCanvas>());
  if (CoversScreen) {
    const Vec3 scale(ScreenScale(), ScreenScale(), 1), middle = ToVec3(Screen::Size() * 0.5f);
    const Vec2 size = Screen::Size() / scale.x;
    // This runs in every layout pass, so a canvas that already fits is left untouched.
    if (covered && node.LocalScale() == scale && node.Position() == middle && rect->SizeDelta() == size) return;
    rect->SetAnchors(Vec2(0.5f), Vec2(0.5f));
    rect->SetPivot(Vec2(0.5f));
    rect->SetSizeDelta(size);
    node.SetLocalScale(scale);
    node.SetPosition(middle);
  } else if (covered) {
    node.SetLocalScale(Vec3(1));
    rect->FillParent();
  }
}

// The order matters: Refresh may change what the layout reads, and Settle needs the finished
// layout.
void GuiCanvas::UpdateLayouts() {
  for (const Ref<GuiCanvas>& canvas : *Canvases) canvas->FitScreen();
  GuiRect::FollowNodes();
  GuiElement::RefreshAll();
  // Walks a copy and tests each Ref, so the list may change during a rebuild.
  for (const Ref<GuiCanvas>& canvas : std::vector(*Canvases)) {
    if (canvas && canvas->CoversScreen) canvas->Rect()->RebuildStaleLayout();
  }
  GuiElement::SettleAll();
}

void GuiCanvas::UpdateLayoutsOnce() {
  // The frame is marked before the work starts, so a call from within that work does not start it
  // again.
  if (std::exchange(*UpdatedOnFrame, Clock::Frame()) != Clock::Frame()) UpdateLayouts();
}

void GuiCanvas::AfterFrame() { UpdateLayoutsOnce(); }

void GuiCanvas::DrawOverlay(DrawList& list) {
  UpdateLayoutsOnce();
  Paint(list, *Rect(), Inherited::Above(*Rect()), list.View());
  // Leaves no widget's material set for what is drawn next.
  list.SetMaterial(nullptr);
}

std::vector<Ref<SceneNode>> GuiCanvas::HitsAt(Vec2 point) {
  std::vector<Ref<GuiCanvas>> canvases = *Canvases;
  // Sorts a copy, since Canvases must keep the order of enabling; the stable sort uses that order
  // among equals.
  std::stable_sort(canvases.begin(), canvases.end(),
                   [](const auto& a, const auto& b) { return a->SortOrder < b->SortOrder; });
  std::vector<Ref<SceneNode>> hits;
  for (const Ref<GuiCanvas>& canvas : canvases) {
    CollectHits(*canvas->Rect(), point, Inherited::Above(*canvas->Rect()), hits);
  }
  // Collected back to front, as painted, but wanted front first.
  std::reverse(hits.begin(), hits.end());
  return hits;
}

Ref<GuiControl> GuiCanvas::ControlAt(Vec2 point) {
  const auto hits = HitsAt(point);
  // Only the front hit counts: a target graphic with no control at or above it hides the controls
  // behind it.
  return hits.empty() ? nullptr : GuiControl::AtOrAbove(hits.front());
}
