#pragma once

#include "engine/gui/GuiInsets.h"

class GuiCanvas;
class GuiClip;
class GuiControl;
class GuiGraphic;
class GuiGroup;
class GuiKept;

// Where a rectangle holds on to its parent. The nine points also set the pivot; the Fill ones stretch.
NAMED_ENUM(GuiAnchor, BottomLeft, Bottom, BottomRight, Left, Center, Right, TopLeft, Top, TopRight, FillBottom,
           FillWidth, FillTop, FillLeft, FillHeight, FillRight, Fill);
// The sides that follow the content: a label's text, an image's sprite, a layout's children.
NAMED_ENUM(GuiFit, None, Width, Height, Both);

// The rectangle of a widget, in canvas units with y up. The node's origin is the pivot. The anchors are fractions of
// the parent's rectangle; the anchored position leads from them to the pivot, and the size delta is what the size
// exceeds their distance by. Moving the node and setting the anchored position are two ways to do the same.
// A widget whose template gives it no rectangle gets one that fills its parent. docs/ui.md has the template fields.
class GuiRect final : public Component {
 public:
  static constexpr Vec2 ReferenceSize{1280, 720};

  static void Describe(Schema<GuiRect>& schema);

  // As laid out, measured from the pivot.
  Rect2 Bounds();
  Vec2 Size() { return Bounds().Size(); }
  // The upright rectangle around it, in screen pixels.
  Rect2 ScreenBounds();
  // The nearest one above; empty for the outermost.
  Ref<GuiRect> ParentRect() const;

  Vec2 AnchoredPosition();
  void SetAnchoredPosition(Vec2 position);
  Vec2 SizeDelta() const { return Shape.SizeDelta; }
  void SetSizeDelta(Vec2 delta);
  // The laid-out size, whatever the anchors.
  void SetSize(Vec2 size);
  Vec2 Pivot() const { return Shape.Pivot; }
  void SetPivot(Vec2 pivot);
  Vec2 AnchorMin() const { return Shape.AnchorMin; }
  Vec2 AnchorMax() const { return Shape.AnchorMax; }
  void SetAnchors(Vec2 min, Vec2 max);
  // From the lower anchor to the lower left corner, and from the upper anchor to the upper right one.
  Vec2 OffsetMin();
  void SetOffsets(Vec2 min, Vec2 max);
  void SetOffsetMax(Vec2 offset) { SetOffsets(OffsetMin(), offset); }
  void FillParent();

  // Runs the layouts and fits at and below it now, even while it is hidden. Otherwise that happens before drawing.
  void RebuildLayout();
  // The same, only where something has changed.
  void RebuildStaleLayout();
  void MarkLayoutStale();
  // How many rebuilds there have been since start-up.
  static int RebuildCount();

  // For layouts. An axis is 0 for x and 1 for y.
  bool Fits(int axis) const { return (static_cast<int>(Fit) >> axis) & 1; }
  bool FollowsContent(int axis) const { return Fits(axis) || Shape.OwnSize[axis] <= 0; }
  float WantedSize(int axis);
  // Puts its low edge at `start` in the parent's space, then arranges what is inside.
  void Assign(int axis, float start, float size);

  GuiFit Fit = GuiFit::None;
  Vec2 MinSize{0};  // these two bound a fitted size
  Vec2 MaxSize{Math::Infinity};
  float Grow = 0;         // its share of the room left over in a row or column
  bool Floating = false;  // the parent's layout leaves it alone

  // What the enabled widgets of this node have announced, so that drawing and hit tests need not search.
  struct Parts {
    Ref<GuiCanvas> Canvas;
    Ref<GuiClip> Clip;
    Ref<GuiControl> Control;
    Ref<GuiGraphic> Graphic;
    Ref<GuiGroup> Group;
    Ref<GuiKept> Kept;
    Rgba Tint;  // of everything at and below it
  } Live;
  // Bounds as of the last layout pass.
  const Rect2& LastBounds() const { return Box; }
  // For that pass: takes over what was done to the nodes directly.
  static void FollowNodes();

  void WhenLoaded() override;
  void WhenCopied(const Component& source) override;
  void WhenEnabled() override;
  void WhenDisabled() override;
  void WhenParentChanged() override;
  void WhenChildrenChanged() override;

 private:
  struct Geometry {
    Vec2 AnchorMin{0}, AnchorMax{1}, Pivot{0.5f};
    Vec2 Position{0}, SizeDelta{0};
    Vec2 OwnSize{0};  // what it was given before a layout stretched it; 0 where it has none
  };

  Rect2 ParentBounds() const;
  Vec2 AnchorPoint(const Rect2& parent) const;
  void AdoptNodePosition(const Rect2& parent);
  void Reshape(const std::function<void()>& change);
  void Place(const Rect2& parent);
  bool AffectsLayout() const;
  float ContentSize(int axis);
  void Resize(int axis, float size);
  void Arrange(int axis);
  void ArrangeInside(int axis);

  // As written in a template.
  std::optional<GuiAnchor> GivenAnchor;
  std::optional<Vec4> GivenAnchors;
  std::optional<Vec2> GivenPivot, GivenSize;
  Vec2 GivenAt{0};
  GuiInsets GivenMargin;

  Geometry Shape;
  Rect2 Box;
  Vec2 PlacedAt{0};  // where it last put its node
  bool IsStale = true;
  ActiveSlot Slot;
};
