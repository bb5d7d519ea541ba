/*
 * Fills a scroll area with pooled cells and decides which data rows they show. InitList makes the
 * cells: for all rows, for a run of them from a start row, or, in a windowed grid, for the rows
 * near the view. In a windowed grid, scrolling leads to FollowScroll, which moves the first row,
 * turns the rows left out into padding and binds the same cells to other rows. The data stays in
 * the derived class and is reached through RowCount, Cells, SetCells and BindCell.
 */
#include "ui/framework/UIWindowView.h"

#include "data/common/SpriteInfo.h"
#include "engine/gui/GuiImage.h"
#include "engine/gui/GuiLayout.h"
#include "engine/gui/GuiScroll.h"
#include "foundation/Extension.Collections.h"
#include "foundation/ObjectPool.h"

void UIWindowView::Describe(Schema<UIWindowView>& schema) {
  schema.Inherit<UIWindow>();
  FIELDS(NoList, NoListImg, SortPos, ScrollView, ExtraBuffer, OnlyVisibleRows);
}

Ref<GuiScroll> UIWindowView::scrollRect() { return Util::GetComponentInChildren(this, ScrollView); }
Ref<SceneNode> UIWindowView::ItemNode() { return scrollRect()->Content->NodeRef(); }
Ref<GuiLayout> UIWindowView::layoutGroup() { return scrollRect()->GetNode().GetBelow<GuiLayout>(Among::All); }
bool UIWindowView::IsVertical() { return scrollRect()->Vertical; }
bool UIWindowView::IsHorizontal() { return scrollRect()->Horizontal; }

// Picks the part of `size` along the scrolling axis; vertical wins if both are on, and `neither`
// is returned if both are off.
float UIWindowView::Along(Vec2 size, float neither) {
  return IsVertical() ? size.y : IsHorizontal() ? size.x : neither;
}
float UIWindowView::viewSize() { return Along(scrollRect()->Viewport()->Size(), 0); }
float UIWindowView::itemTotalSize() { return Along(scrollRect()->Content->Size(), 0); }

// Measured once and kept, with -1 for not yet known. A grid states its cell size; for other
// layouts a sample cell is made, measured and destroyed at once, so that it does not stay among
// the real ones.
float UIWindowView::CellSize() {
  if (_cellSize != -1) return _cellSize;
  if (const auto grid = layoutGroup().As<GuiGrid>()) return _cellSize = Along(grid->CellSize, -1);
  const Ref<BaseLayoutItem> sample = MakeCell(0);
  _cellSize = Along(sample->MyRect()->Size(), -1);
  sample->GetNode().DestroyNow();
  return _cellSize;
}

float UIWindowView::Spacing() {
  const auto stack = layoutGroup().As<GuiStack>();
  return stack ? stack->Spacing : 0;
}

Ref<BaseLayoutItem> UIWindowView::MakeCell(int number) {
  const auto cell = ObjectPool::SpawnInstantiate<BaseLayoutItem>(CellName());
  if (!cell) throw std::runtime_error(Format("the pool has no {0}", CellName()));
  cell->GetNode().SetParent(ItemNode(), Keep::Local);
  cell->Number = number;
  return cell;
}

namespace {

// Rows kept above the first one in view, and beyond the last.
constexpr int RowsAbove = 2, RowsBelow = 4;

}  // namespace

bool UIWindowView::IsWindowed() { return OnlyVisibleRows && IsVertical() && layoutGroup().As<GuiGrid>(); }

int UIWindowView::GridColumns() {
  const auto grid = layoutGroup().As<GuiGrid>();
  if (grid->Columns > 0) return grid->Columns;
  const float room = scrollRect()->Viewport()->Size().x - GridPadding.Left - GridPadding.Right;
  // n cells need n widths but only n - 1 gaps, hence the one spacing added to the room. With room
  // 430, cells of 100 and gaps of 10 it is 440.01 / 110, so 4 columns; the 0.01 keeps a rounding
  // error from making that 3.
  return std::max(1, Math::FloorToInt((room + grid->Spacing.x + 0.01f) / (grid->CellSize.x + grid->Spacing.x)));
}

// The rows above and below the cells become padding of the grid, so that it keeps the length of all its rows.
void UIWindowView::PlaceWindow(int firstRow) {
  const auto grid = layoutGroup().As<GuiGrid>();
  const int columns = GridColumns();
  const int rows = (RowCount() + columns - 1) / columns;
  FirstRow = Math::Clamp(firstRow, 0, std::max(0, rows - WindowRows));
  const float pitch = grid->CellSize.y + grid->Spacing.y;
  // Starts from the grid's own padding each time, or the added rows would pile up. For 100 items
  // in 4 columns there are 25 rows; with 12 held from row 10 and a pitch of 110, the top gains
  // 1100, the bottom 3 * 110 = 330, and the first cell shows item 40.
  GuiInsets padding = GridPadding;
  padding.Top += static_cast<float>(FirstRow) * pitch;
  padding.Bottom += static_cast<float>(std::max(0, rows - FirstRow - WindowRows)) * pitch;
  grid->Padding = padding;
  DataStartIndex = FirstRow * columns;
}

// The last rows of a grid may leave cells over.
void UIWindowView::PrepareListItemWithIndex(Ref<BaseLayoutItem> cell, int index) {
  const bool shown = index < RowCount();
  cell->GetNode().SetActive(shown);
  if (shown) BindCell(cell, index);
}

void UIWindowView::FollowScroll() {
  if (!IsWindowed() || WindowRows == 0 || Cells().empty()) return;
  const auto grid = layoutGroup().As<GuiGrid>();
  const float pitch = grid->CellSize.y + grid->Spacing.y;
  const float offset = GetDragAmount() * moveSize() - GridPadding.Top;
  // With a pitch of 110 and an offset of 990, row 9 is the first in view and row 7 the first held.
  // Pulling past the top gives a negative offset, which ends at row 0.
  const int first = std::max(0, Math::FloorToInt(offset / pitch) - RowsAbove);
  const int before = FirstRow;
  PlaceWindow(first);
  // Most scrolling stays within the same row, and then no cell needs binding again.
  if (FirstRow == before) return;
  // By their places in the list, which a cell moved to the end (a used-up stack) has changed.
  for (int number = 0; const auto& cell : Cells()) {
    cell->Number = number++;
    PrepareListItemWithIndex(cell, DataStartIndex + cell->Number);
  }
  scrollRect()->Content->RebuildLayout();
}

void UIWindowView::InitList(int startIndex, bool forceMax, bool autoSortPos) {
  // With a view of 600 and cells of 100, a buffer of 10 gives 6 + 10 + 3 = 19 cells. An empty list
  // takes the first branch, so no sample cell is made just to measure it.
  PoolSize = forceMax || RowCount() == 0 ? RowCount() : std::min(RowCount(), ViewItemCount() + ExtraBuffer + 3);
  // Near the end the start moves back so that every cell has a row: 19 cells for 50 rows start at
  // row 31 at the latest.
  DataStartIndex = Math::Clamp(startIndex, 0, RowCount() - PoolSize);
  // Zero keeps FollowScroll idle for a list that is not windowed.
  WindowRows = 0;
  if (IsWindowed()) {
    const auto grid = layoutGroup().As<GuiGrid>();
    // Read only the first time; later the grid's padding also holds the rows that PlaceWindow
    // added. GridColumns needs it, so it comes before that call.
    if (!std::exchange(HasGridPadding, true)) GridPadding = grid->Padding;
    const int columns = GridColumns();
    // One row more than fits, as a scrolled view can cut a row at both ends. A view of 600 with a
    // pitch of 110 gives 6 + 1 = 7, so 13 rows are held.
    const int inView = Math::CeilToInt(viewSize() / (grid->CellSize.y + grid->Spacing.y)) + 1;
    WindowRows = inView + RowsAbove + RowsBelow;
    PoolSize = std::min(RowCount(), WindowRows * columns);
    PlaceWindow(startIndex / columns);
  }
  for (const auto& old : Cells()) {
    // Out of the layout now, but alive until the frame ends: its own click may be what led here.
    if (!old) continue;
    old->GetNode().SetActive(false);
    old->GetNode().SetParent({});
    old->GetNode().Destroy();
  }
  std::vector<Ref<BaseLayoutItem>> cells;
  for (int i = 0; i < PoolSize; ++i) cells.push_back(MakeCell(i));
  // The new list is stored before any cell is bound, so that code run by a cell's Init does not
  // meet the destroyed cells.
  SetCells(cells);
  for (const auto& cell : cells) {
    PrepareListItemWithIndex(cell, DataStartIndex + cell->Number);
    cell->SetAction({this, &UIWindowView::OnItemAction});
  }
  // itemTotalSize is right only after the layout has been rebuilt, and the choice of pivot below
  // depends on it. The position is set again after the pivot.
  scrollRect()->Content->RebuildLayout();
  ResetPosition();
  InitSortPos(!autoSortPos ? SortPos : itemTotalSize() < viewSize() ? eSortPos::Center : eSortPos::First);
  SetDragAmount(0);
  UpdateNoList();
}

void UIWindowView::InitSortPos(eSortPos sortPos) {
  scrollRect()->Content->SetPivot(sortPos == eSortPos::Center ? Vec2(0.5f)
                                  : IsVertical()              ? Vec2(0.5f, 1)
                                                              : Vec2(0, 0.5f));
}

void UIWindowView::UpdateNoList() {
  if (!NoList) return;
  SPRITE_INFO::SetSprite(NoList->GetBelow<GuiImage>(Among::All), NoListImg, true);
  NoList->SetActive(RowCount() == 0);
}

Ref<BaseLayoutItem> UIWindowView::CellOf(int index) const {
  // Looks for the row's index, not the cell's Number; empty when no cell holds that row now.
  return Extension::FindFirst(Cells(), [index](const auto& cell) { return cell && cell->Index == index; });
}

void UIWindowView::UpdateItemAll() {
  for (const auto& cell : Cells()) cell->UpdateItem();
}

void UIWindowView::UpdateAllItemIndex() {
  // Counts on from the row of the first cell, which is 0 when the list holds all its rows.
  for (int index = DataStartIndex; const auto& cell : Cells()) cell->ResetIndex(index++);
  UpdateItemAll();
  UpdateWin();
}

void UIWindowView::SetDragAmount(float rate) {
  // The scroll area counts its vertical position from the bottom, so rate 0, the top, becomes 1.
  if (IsVertical()) scrollRect()->SetVerticalPosition(1 - rate);
  if (IsHorizontal()) scrollRect()->SetHorizontalPosition(rate);
  // The rows shown follow at once, not a frame later.
  FollowScroll();
}

float UIWindowView::GetDragAmount() {
  return Along({scrollRect()->HorizontalPosition(), 1 - scrollRect()->VerticalPosition()}, 0);
}

void UIWindowView::MoveIndex(int index) {
  // Row 5 with cells of 100, a spacing of 10 and 1100 to scroll gives 550 / 1100 = 0.5. The cap at
  // 1 stops the last rows at the end, and ShouldMove avoids a division by zero when everything
  // fits.
  SetDragAmount(ShouldMove() ? std::min(static_cast<float>(index) * (CellSize() + Spacing()) / moveSize(), 1.0f) : 1);
  if (const auto cell = CellOf(index)) cell->Finded();
}

void UIWindowView::Find(int index) {
  InitList(index, false, false);
  if (const auto cell = CellOf(index)) cell->Finded();
}

void UIWindowView::StopDrag() { scrollRect()->StopMovement(); }
