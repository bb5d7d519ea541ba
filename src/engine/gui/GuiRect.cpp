/*
 * Places rectangles against their parents and settles layouts. Shape holds anchors, pivot,
 * position and size delta; Place turns it, with the parent's box, into the node's position and
 * Box, then goes down to the inner rectangles. Code may also move the node directly, so PlacedAt
 * remembers the last position known and a difference is adopted into Shape. MarkLayoutStale flags
 * a rectangle and those above it; RebuildStaleLayout follows the flags down to the outermost
 * rectangle that fits its content or has a layout, and arranges its x axis, then its y axis.
 */
#include "engine/gui/GuiRect.h"

#include "engine/core/Alignment.h"
#include "engine/gui/GuiGraphic.h"
#include "engine/gui/GuiLayout.h"
#include "engine/render/DrawList.h"

REGISTER_COMPONENT(GuiRect);

namespace {

PerRun<ActiveList<GuiRect>> Enabled;
PerRun<int> Rebuilds;

// The lower anchor in xy and the upper one in zw.
Vec4 AnchorsOf(GuiAnchor anchor) {
  const auto stepsPast = [anchor](GuiAnchor first) {
    // Half for each enumerator past the first: FillLeft gives 0, the next 0.5, the one after 1.
    return 0.5f * static_cast<float>(static_cast<int>(anchor) - static_cast<int>(first));
  };
  if (anchor == GuiAnchor::Fill) return {0, 0, 1, 1};
  // The groups are tested from the highest down, since each test has only a lower limit.
  if (anchor >= GuiAnchor::FillLeft) return {stepsPast(GuiAnchor::FillLeft), 0, stepsPast(GuiAnchor::FillLeft), 1};
  if (anchor >= GuiAnchor::FillBottom) {
    return {0, stepsPast(GuiAnchor::FillBottom), 1, stepsPast(GuiAnchor::FillBottom)};
  }
  const Vec2 point = FractionOf(static_cast<Alignment>(anchor));
  return {point, point};
}

// The nearest rectangles below a node, looking through nodes that have none.
template <class Visit>
void ForEachInner(const SceneNode& node, Among among, const Visit& visit) {
  for (SceneNode* child : node.PeekChildren()) {
    if (among == Among::Active && !child->IsActiveSelf()) continue;
    if (const Ref<GuiRect> rect = child->Get<GuiRect>()) {
      visit(*rect);
    } else {
      ForEachInner(*child, among, visit);
    }
  }
}

Ref<GuiLayout> LayoutOf(const SceneNode& node) {
  const Ref<GuiLayout> layout = node.Get<GuiLayout>();
  return layout && layout->IsComponentEnabled() ? layout : nullptr;
}

}  // namespace

void GuiRect::Describe(Schema<GuiRect>& schema) {
  schema.Inherit<Component>();
  schema.Field("Anchor", &GuiRect::GivenAnchor);
  schema.Field("Anchors", &GuiRect::GivenAnchors);
  schema.Field("Pivot", &GuiRect::GivenPivot);
  schema.Field("Size", &GuiRect::GivenSize);
  schema.Field("At", &GuiRect::GivenAt);
  schema.Field("Margin", &GuiRect::GivenMargin);
  FIELDS(Fit, MinSize, MaxSize, Grow, Floating);
}

void GuiRect::WhenLoaded() {
  const bool isSized = GivenSize || Fit == GuiFit::Both;
  const Vec4 anchors =
      GivenAnchors.value_or(AnchorsOf(GivenAnchor.value_or(isSized ? GuiAnchor::Center : GuiAnchor::Fill)));
  Shape = {.AnchorMin = {anchors.x, anchors.y}, .AnchorMax = {anchors.z, anchors.w}};
  for (const int axis : {0, 1}) {
    const float low = GivenMargin.Low()[axis], high = GivenMargin.High()[axis], anchor = Shape.AnchorMin[axis];
    const bool stretches = anchor != Shape.AnchorMax[axis];
    const float pivot = GivenPivot ? (*GivenPivot)[axis] : stretches || GivenAnchors ? 0.5f : anchor;
    const float share = stretches ? pivot : anchor;
    Shape.Pivot[axis] = pivot;
    Shape.OwnSize[axis] = GivenSize.value_or(Vec2(0))[axis];
    Shape.SizeDelta[axis] = stretches ? -low - high : Shape.OwnSize[axis];
    // Makes the margins come out: stretched with pivot 0.5 and margins of 10 and 20, the delta is
    // -30 and the position 5 - 10 = -5, so in a parent of 100 the box runs from 10 to 80.
    Shape.Position[axis] = GivenAt[axis] + low * (1 - share) - high * share;
  }
  // Without this, Place would take the node's own position for a move and adopt it over the one
  // just worked out.
  PlacedAt = GetNode().LocalPosition();
  Place(ParentBounds());
}

void GuiRect::WhenCopied(const Component& source) {
  const auto& original = static_cast<const GuiRect&>(source);
  Shape = original.Shape;
  // Copied together with the node's position, so a move of the original that was not yet adopted
  // is still seen in the copy.
  PlacedAt = original.PlacedAt;
  GetNode().SetLocalPosition(original.GetNode().LocalPosition());
  Place(ParentBounds());
}

void GuiRect::WhenEnabled() {
  if (GetNode().Layer() == Layers::Default) GetNode().SetLayer(Layers::Id("UI"));
  Enabled->Add(*this, Slot);
  Bounds();
  if (AffectsLayout()) MarkLayoutStale();
}

void GuiRect::WhenDisabled() {
  Enabled->Remove(Slot);
  if (AffectsLayout()) MarkLayoutStale();
}

void GuiRect::WhenParentChanged() {
  Bounds();
  MarkLayoutStale();
}

void GuiRect::WhenChildrenChanged() {
  if (LayoutOf(GetNode())) MarkLayoutStale();
}

void GuiRect::FollowNodes() {
  Enabled->ForEach([](GuiRect& rect) {
    if (Vec2(rect.GetNode().LocalPosition()) != rect.PlacedAt) rect.AdoptNodePosition(rect.ParentBounds());
  });
}

// Geometry

Ref<GuiRect> GuiRect::ParentRect() const {
  const SceneNode* parent = GetNode().PeekParent();
  return parent ? parent->GetAbove<GuiRect>() : nullptr;
}

Rect2 GuiRect::ParentBounds() const {
  const Ref<GuiRect> parent = ParentRect();
  return parent ? parent->Bounds() : Rect2::Around({0, 0}, ReferenceSize);
}

Vec2 GuiRect::AnchorPoint(const Rect2& parent) const {
  return parent.Min() + parent.Size() * (Shape.AnchorMin + (Shape.AnchorMax - Shape.AnchorMin) * Shape.Pivot);
}

void GuiRect::AdoptNodePosition(const Rect2& parent) {
  const Vec2 position = GetNode().LocalPosition();
  if (position != PlacedAt) Shape.Position = position - AnchorPoint(parent);
  PlacedAt = position;
}

void GuiRect::Place(const Rect2& parent) {
  AdoptNodePosition(parent);
  SceneNode& node = GetNode();
  const Vec2 position = AnchorPoint(parent) + Shape.Position;
  if (std::exchange(PlacedAt, position) != position) node.SetLocalPosition(ToVec3(position, node.LocalPosition().z));

  const Vec2 size = parent.Size() * (Shape.AnchorMax - Shape.AnchorMin) + Shape.SizeDelta;
  // Relative to the pivot, which is the node's origin: width 100 and pivot 0.5 give -50 to 50.
  const Rect2 box{-size.x * Shape.Pivot.x, -size.y * Shape.Pivot.y, size.x, size.y};
  // Inner rectangles take only this box from their parent, so an unchanged one ends the walk.
  if (std::exchange(Box, box) == box) return;
  if (AffectsLayout()) MarkLayoutStale();
  ForEachInner(node, Among::All, [&](GuiRect& inner) { inner.Place(box); });
}

void GuiRect::Reshape(const std::function<void()>& change) {
  const Rect2 parent = ParentBounds();
  // Adopting first keeps a pending move of the node from overwriting the change inside Place.
  AdoptNodePosition(parent);
  change();
  Place(parent);
}

Rect2 GuiRect::Bounds() {
  // ParentBounds calls Bounds in turn, so the whole chain above is brought up to date first.
  Place(ParentBounds());
  return Box;
}

Rect2 GuiRect::ScreenBounds() {
  const Rect2 bounds = Bounds();
  return Affine(GetNode().WorldMatrix()).Around(bounds);
}

Vec2 GuiRect::AnchoredPosition() {
  AdoptNodePosition(ParentBounds());
  return Shape.Position;
}

void GuiRect::SetAnchoredPosition(Vec2 position) {
  Reshape([&] { Shape.Position = position; });
}

void GuiRect::SetSizeDelta(Vec2 delta) {
  Reshape([&] { Shape.SizeDelta = Shape.OwnSize = delta; });
}

void GuiRect::SetSize(Vec2 size) {
  // The anchors' share is taken off: 100 wide in a parent of 400 with anchors 0 and 1 is a delta
  // of -300.
  SetSizeDelta(size - ParentBounds().Size() * (Shape.AnchorMax - Shape.AnchorMin));
  // SetSizeDelta has stored the delta as OwnSize, and WantedSize needs the real size.
  Shape.OwnSize = size;
}

void GuiRect::SetPivot(Vec2 pivot) {
  Reshape([&] { Shape.Pivot = pivot; });
}

void GuiRect::SetAnchors(Vec2 min, Vec2 max) {
  Reshape([&] {
    Shape.AnchorMin = min;
    Shape.AnchorMax = max;
  });
}

Vec2 GuiRect::OffsetMin() { return AnchoredPosition() - Shape.SizeDelta * Shape.Pivot; }

void GuiRect::SetOffsets(Vec2 min, Vec2 max) {
  SetSizeDelta(max - min);
  SetAnchoredPosition(min + Shape.SizeDelta * Shape.Pivot);
}

void GuiRect::FillParent() {
  Reshape([&] { Shape = {}; });
}

// Layout. All widths are settled before any height, since the height of a text depends on its width.

bool GuiRect::AffectsLayout() const {
  const SceneNode* parent = GetNode().PeekParent();
  return Fit != GuiFit::None || LayoutOf(GetNode()) || (parent && !Floating && LayoutOf(*parent));
}

void GuiRect::MarkLayoutStale() {
  for (Ref<GuiRect> rect = this; rect; rect = rect->ParentRect()) rect->IsStale = true;
}

int GuiRect::RebuildCount() { return *Rebuilds; }

void GuiRect::RebuildLayout() {
  ++*Rebuilds;
  Bounds();
  Arrange(0);
  Arrange(1);
}

void GuiRect::RebuildStaleLayout() {
  if (!IsStale) return;
  // Arranging covers the active rectangles below as well, so the descent ends here; ArrangeInside
  // clears their flags.
  if (Fit != GuiFit::None || LayoutOf(GetNode())) return RebuildLayout();
  ForEachInner(GetNode(), Among::Active, [](GuiRect& inner) { inner.RebuildStaleLayout(); });
  IsStale = false;
}

float GuiRect::ContentSize(int axis) {
  float size = 0;
  if (const Ref<GuiLayout> layout = LayoutOf(GetNode())) {
    size = layout->Measure(axis);
  } else if (const Ref<GuiGraphic> graphic = GetNode().Get<GuiGraphic>()) {
    size = graphic->PreferredSize()[axis];
  }
  return Math::Clamp(size, MinSize[axis], MaxSize[axis]);
}

// OwnSize rather than the delta, which Assign overwrites with the size that a layout gives.
float GuiRect::WantedSize(int axis) { return FollowsContent(axis) ? ContentSize(axis) : Shape.OwnSize[axis]; }

void GuiRect::Resize(int axis, float size) {
  Reshape(
      [&] { Shape.SizeDelta[axis] = size - ParentBounds().Size()[axis] * (Shape.AnchorMax - Shape.AnchorMin)[axis]; });
}

void GuiRect::Assign(int axis, float start, float size) {
  const Rect2 parent = ParentBounds();
  AdoptNodePosition(parent);
  Shape.AnchorMin[axis] = Shape.AnchorMax[axis] = static_cast<float>(axis);  // the top left corner
  Shape.SizeDelta[axis] = size;
  // Solves for the position that puts the lower edge at `start`: start 20, size 100 and pivot 0.5
  // put the pivot at 70, less the anchor point.
  Shape.Position[axis] = start + size * Shape.Pivot[axis] - AnchorPoint(parent)[axis];
  Place(parent);
  ArrangeInside(axis);
}

void GuiRect::Arrange(int axis) {
  if (Fits(axis)) Resize(axis, ContentSize(axis));
  ArrangeInside(axis);
}

void GuiRect::ArrangeInside(int axis) {
  const Ref<GuiLayout> layout = LayoutOf(GetNode());
  // The layout's items are arranged within this call, through Put and Assign, so the loop below
  // takes only the floating ones.
  if (layout) layout->Arrange(axis);
  ForEachInner(GetNode(), Among::Active, [&](GuiRect& inner) {
    if (!layout || inner.Floating) inner.Arrange(axis);
  });
  // Comes last, because placing the inner rectangles can mark this one stale again.
  IsStale = false;
}
