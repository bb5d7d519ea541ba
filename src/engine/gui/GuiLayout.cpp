/*
 * Measures and places child rectangles in stacks and grids. GuiRect calls Measure when a size
 * follows the content and Arrange when placing, the x axis before the y axis. Both take the
 * children from Items, and Arrange gives each a start and a size through Put, whose call to
 * GuiRect::Assign also arranges what is inside the child. Refresh marks the rectangle stale when a
 * setting changes.
 */
#include "engine/gui/GuiLayout.h"

REGISTER_COMPONENT(GuiRow);
REGISTER_COMPONENT(GuiColumn);
REGISTER_COMPONENT(GuiGrid);

void GuiLayout::Describe(Schema<GuiLayout>& schema) {
  schema.Inherit<GuiElement>();
  FIELDS(Padding, Align);
}

std::vector<Ref<GuiRect>> GuiLayout::Items() const {
  std::vector<Ref<GuiRect>> items;
  for (SceneNode* child : GetNode().PeekChildren()) {
    if (!child->IsActiveSelf()) continue;
    // A child that lacks a rectangle is given one, so plain nodes are laid out too.
    if (const Ref<GuiRect> rect = child->GetOrAdd<GuiRect>(); !rect->Floating) items.push_back(rect);
  }
  return items;
}

float GuiLayout::Room(int axis) const { return (Rect()->LastBounds().Size() - Padding.Total())[axis]; }

float GuiLayout::Lead(int axis, float length) const {
  const Vec2 align = FractionOf(Align);
  // Vertical alignment counts from the bottom but the lead from the top. Centred, a length of 100
  // in a room of 300 leads by 100; one of 400 leads by -50 and sticks out at both ends.
  return (Room(axis) - length) * (axis == 0 ? align.x : 1 - align.y);
}

void GuiLayout::Put(GuiRect& item, int axis, float offset, float size) const {
  const Rect2 box = Rect()->LastBounds();
  // Assign wants the lower edge: with the box's top at 50, padding 8, offset 10 and size 20 it is
  // 12.
  item.Assign(axis, axis == 0 ? box.x + Padding.Left + offset : box.Top() - Padding.Top - offset - size, size);
}

void GuiLayout::Refresh() {
  const std::tuple settings(Padding, Align, OwnSettings());
  if (std::exchange(LastSettings, settings) != settings) Rect()->MarkLayoutStale();
}

void GuiStack::Describe(Schema<GuiStack>& schema) {
  schema.Inherit<GuiLayout>();
  FIELDS(Spacing, Stretch);
}

float GuiStack::Measure(int axis) {
  const auto items = Items();
  float length = axis == Along && !items.empty() ? Spacing * static_cast<float>(items.size() - 1) : 0;
  for (const Ref<GuiRect>& item : items) {
    length = axis == Along ? length + item->WantedSize(axis) : std::max(length, item->WantedSize(axis));
  }
  return length + Padding.Total()[axis];
}

void GuiStack::Arrange(int axis) {
  const auto items = Items();
  if (axis != Along) {
    for (const Ref<GuiRect>& item : items) {
      float size = Stretch ? Room(axis) : item->WantedSize(axis);
      // A text too long for a column wraps instead of sticking out.
      if (axis == 0 && item->FollowsContent(axis)) size = std::min(size, Room(axis));
      Put(*item, axis, Lead(axis, size), size);
    }
    return;
  }

  // Starts one gap short, since every item adds one. Items of 50, a growing one and 30 with
  // spacing 10 make 100, which leaves the growing one 100 of a room of 200.
  float fixed = -Spacing, shares = 0;
  for (const Ref<GuiRect>& item : items) {
    fixed += Spacing + (item->Grow > 0 ? 0 : item->WantedSize(axis));
    shares += item->Grow;
  }
  const float spare = std::max(Room(axis) - fixed, 0.0f);
  float offset = shares > 0 ? 0 : Lead(axis, fixed);
  for (const Ref<GuiRect>& item : items) {
    const float size = item->Grow > 0 ? spare * item->Grow / shares : item->WantedSize(axis);
    Put(*item, axis, offset, size);
    offset += size + Spacing;
  }
}

void GuiGrid::Describe(Schema<GuiGrid>& schema) {
  schema.Inherit<GuiLayout>();
  FIELDS(CellSize, Spacing, Columns, Rows);
}

GuiLayout::Settings GuiGrid::OwnSettings() const {
  return {CellSize.x, CellSize.y, Spacing.x, Spacing.y, static_cast<float>(Columns), static_cast<float>(Rows)};
}

Vec2i GuiGrid::Cells(int count) const {
  const auto linesOf = [count](int each) { return (count + each - 1) / each; };
  if (Rows > 0) return {linesOf(Rows), Rows};
  // The last cell needs no gap, so one is added to the room: cells of 96 with gaps of 10 in 400
  // give 410 / 106, so 3. The 0.01 absorbs rounding.
  const int fitting = Math::FloorToInt((Room(0) + Spacing.x + 0.01f) / (CellSize.x + Spacing.x));
  const int columns = Columns > 0 ? Columns : Math::Clamp(fitting, 1, INT16_MAX);
  return {columns, linesOf(columns)};
}

float GuiGrid::Span(int axis, int cells) const {
  return std::max((CellSize + Spacing)[axis] * static_cast<float>(cells) - Spacing[axis], 0.0f);
}

float GuiGrid::Measure(int axis) {
  return Span(axis, Cells(static_cast<int>(Items().size()))[axis]) + Padding.Total()[axis];
}

void GuiGrid::Arrange(int axis) {
  const auto items = Items();
  const int count = static_cast<int>(items.size());
  const Vec2i cells = Cells(count);
  const float lead = Lead(axis, Span(axis, cells[axis]));
  for (int i = 0; i < count; ++i) {
    // Item 4 goes to column 2, row 0 with two rows, and to column 1, row 1 with three columns.
    const Vec2 cell = Rows > 0 ? Vec2(i / cells.y, i % cells.y) : Vec2(i % cells.x, i / cells.x);
    Put(*items[i], axis, lead + (cell * (CellSize + Spacing))[axis], CellSize[axis]);
  }
}
